#pragma once

#include "runtime/stage.hpp"

namespace lk {

/// Drives a clip with the children `track` and `thumb` as an upright scroll bar, until it is destroyed.
class ScrollBar final : public Pinned {
public:
    /// `scrolled` gets the position, from 0 at the top to 1. The wheel also works over `content`.
    ScrollBar(Module& module, Clip& bar, Clip& content, std::function<void(double)> scrolled);
    ~ScrollBar() override;

    /// Moves the thumb there, as the player would, and reports it at once.
    void scrollTo(double position);

private:
    void grab(bool byThumb);
    void letGo();
    void report();

    Module& module_;
    ClipPtr bar_;
    ClipPtr content_;
    ClipPtr thumb_;
    std::function<void(double)> scrolled_;
    Rect travel_;  ///< of the thumb's position
    double position_ = 0;
    bool held_ = false;
};

}  // namespace lk
