#pragma once

#include "engine/game.hpp"

namespace lk {

/// Moves the scene track by the names of tapped clips.
class TapRouter {
public:
    explicit TapRouter(gamecontainer& game) : game_(game) {}

    std::string backFrame;  ///< where "downbtn" leads: the room of the last view
    std::string lastFrame;  ///< where "closeBtn" leads: the place from which the item close-up was opened

    void arm();
    void disarm();

    /// The label that a hotspot of this name leads to; nothing if the name is no hotspot's.
    static std::optional<std::string> destinationOf(const std::string& name);

private:
    /// Hears every tap on the scene track.
    void zoomFun(const std::string& name);
    void closeItemCloseUp();

    gamecontainer& game_;
};

}  // namespace lk
