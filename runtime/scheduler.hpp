#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "runtime/clip.hpp"

namespace lk {

/// Where a tween takes a node; what is not given stays as it is.
struct Tween {
    Milliseconds duration = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Ease ease = Ease::out;
};

/// One module's timers and tweens. They end with it.
class Scheduler {
public:
    using Action = std::function<void()>;
    using TimerId = int;

    /// `now` is the stage's time, which stands still during a handler.
    Scheduler(const Milliseconds& now, Log& log) : now_(now), log_(log) {}

    TimerId after(Milliseconds delay, Action action);
    TimerId every(Milliseconds interval, Action action);
    void cancel(TimerId id);
    /// Takes over whatever values of the node an earlier tween still moves. An earlier tween left with nothing to move
    /// ends there, and hands its `done` on to this one, which runs it at its own end, before its own.
    void tween(Node& node, const Tween& tween, Action done = {});

    std::optional<Milliseconds> nextDue() const;
    void runNext();
    /// Puts the tweened nodes where they belong at the present time.
    void moveTweens();
    bool tweening() const { return !tweens_.empty(); }
    /// Whether a one-shot delay or a tween is under way.
    bool pending() const;

private:
    struct Timer {
        TimerId id;
        Milliseconds due;
        std::optional<Milliseconds> interval;
        Action action;
    };

    struct Motion {
        std::shared_ptr<Node> node;
        Tween goal;
        Pose from;
        Milliseconds start;
        TimerId end = 0;
        std::vector<Action> done;  ///< its own last, after those handed on to it
    };

    const Milliseconds& now_;
    Log& log_;
    std::list<Timer> timers_;
    std::list<Motion> tweens_;
    TimerId lastId_ = 0;
};

}  // namespace lk
