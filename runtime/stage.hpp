#pragma once

#include "runtime/module.hpp"

namespace lk {

/// The top of the display: takes time, pointer and focus from outside and hands them to the modules, one at a time.
class Stage final {
public:
    static constexpr Milliseconds frameTime = 1000.0 / 30;

    explicit Stage(const Services& services) : services_(services), now_(services.clock.now()) {}

    const Services& services() const { return services_; }
    const Milliseconds& now() const { return now_; }
    /// Shows a clip as the whole display.
    void show(Clip& root);

    // Time

    /// Runs all that has come due by the clock, in order.
    void update();
    /// When update() next has work: the present while a tween moves, nothing if it never has.
    std::optional<Milliseconds> nextDue() const;
    /// Whether a one-shot delay, a tween or a load is under way in any module.
    bool pending() const;
    DrawList drawList() const;

    // Input, in stage units

    void pointerMove(Point to);
    void pointerPress();
    void pointerRelease();
    void pointerLeave();
    void wheel(double notches);
    void focusChanged(bool gained);

    Point pointer() const { return pointer_; }
    /// The application has lost the focus, and the pause that this put up still stands: play time stands still.
    bool away = false;
    /// Presses so far, counting the one being handled; tells one touch from the next.
    long presses() const { return presses_; }
    Clip* targetAt(Point point) const;

    /// The clip follows the pointer, keeping its offset to it; `bounds` holds its position, in its parent's units.
    void startDrag(Clip& clip, std::optional<Rect> bounds = {});
    void stopDrag() { drag_.reset(); }

private:
    friend class Module;

    struct Drag {
        std::weak_ptr<Clip> clip;
        Point offset;
        std::optional<Rect> bounds;
    };

    Module* nextToRun() const;
    std::optional<Milliseconds> nextFrame() const;
    ClipPtr underPointer() const;
    void dispatch(On type, const ClipPtr& target, double wheel = 0);
    void followPointer();
    void finishEvent();

    Services services_;
    Milliseconds now_;
    long frame_ = 0;  ///< the last one that ran, counted from the clock's start
    std::vector<Module*> modules_;
    std::weak_ptr<Clip> root_;
    Point pointer_;
    bool pointerOnStage_ = false;
    std::weak_ptr<Clip> pressed_;
    long presses_ = 0;
    std::weak_ptr<Clip> hovered_;
    std::optional<Drag> drag_;
};

}  // namespace lk
