/*
 * Keeps timers and tweens in two lists, measured against a time that it reads by reference and
 * does not advance itself. A tween is a motion plus a one-shot timer that ends it, so runNext
 * finishes tweens as well as delays. moveTweens works each pose out afresh from where the tween
 * started, so calling it more often does no harm.
 */
#include "runtime/scheduler.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace lk {

Scheduler::TimerId Scheduler::after(Milliseconds delay, Action action) {
    timers_.push_back({++lastId_, now_ + delay, std::nullopt, std::move(action)});
    return lastId_;
}

Scheduler::TimerId Scheduler::every(Milliseconds interval, Action action) {
    timers_.push_back({++lastId_, now_ + interval, interval, std::move(action)});
    return lastId_;
}

void Scheduler::cancel(TimerId id) {
    timers_.remove_if([&](const Timer& timer) { return timer.id == id; });
}

void Scheduler::tween(Node& node, const Tween& tween, Action done) {
    constexpr std::array values{&Tween::x, &Tween::y, &Tween::scale, &Tween::rotation, &Tween::alpha};
    std::vector<Action> handedOn;
    for (auto earlier = tweens_.begin(); earlier != tweens_.end();) {
        if (earlier->node.get() != &node) {
            ++earlier;
            continue;
        }
        // If an earlier tween moves x and alpha and the new one x, the earlier keeps alpha and its
        // own end.
        for (const auto value : values) {
            if (tween.*value) (earlier->goal.*value).reset();
        }
        if (std::ranges::any_of(values, [&](const auto value) { return (earlier->goal.*value).has_value(); })) {
            ++earlier;
            continue;
        }
        // The timer's action holds an iterator to the motion, so the timer must go before the
        // motion does.
        cancel(earlier->end);
        std::ranges::move(earlier->done, std::back_inserter(handedOn));
        earlier = tweens_.erase(earlier);
    }
    if (done) handedOn.push_back(std::move(done));
    const auto motion =
        tweens_.insert(tweens_.end(), {node.shared_from_this(), tween, node.pose, now_, 0, std::move(handedOn)});
    motion->end = after(tween.duration, [this, motion] {
        moveTweens();
        // The handlers run once the motion is gone, so one that starts another tween on this node
        // does not meet it; the pointer keeps the node alive until they are done.
        const auto alive = motion->node;
        const std::vector<Action> done = std::move(motion->done);
        tweens_.erase(motion);
        for (const auto& each : done) {
            if (each) each();
        }
    });
}

void Scheduler::moveTweens() {
    for (const auto& [node, goal, from, start, end, done] : tweens_) {
        // A duration of 0 takes the first branch, which avoids dividing by it.
        const double t = now_ >= start + goal.duration ? 1 : eased(goal.ease, (now_ - start) / goal.duration);
        Pose& pose = node->pose;
        if (goal.x) pose.position.x = std::lerp(from.position.x, *goal.x, t);
        if (goal.y) pose.position.y = std::lerp(from.position.y, *goal.y, t);
        if (goal.scale) pose.scaleX = std::lerp(from.scaleX, *goal.scale, t);
        if (goal.scale) pose.scaleY = std::lerp(from.scaleY, *goal.scale, t);
        if (goal.rotation) pose.rotation = std::lerp(from.rotation, *goal.rotation, t);
        if (goal.alpha) pose.alpha = std::lerp(from.alpha, *goal.alpha, t);
    }
}

std::optional<Milliseconds> Scheduler::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return std::ranges::min_element(timers_, {}, &Timer::due)->due;
}

void Scheduler::runNext() {
    // Needs at least one timer; of several due at the same time, the first in the list runs.
    const auto timer = std::ranges::min_element(timers_, {}, &Timer::due);
    const Action action = timer->action;  // a copy, since it may cancel its own timer
    if (timer->interval) {
        // Counted from the last due time, not from now, so lateness does not add up: 300 with an
        // interval of 100 gives 400, even when run at 350.
        timer->due += *timer->interval;
    } else {
        timers_.erase(timer);
    }
    guarded(log_, action);
}

bool Scheduler::pending() const {
    return std::ranges::any_of(timers_, [](const Timer& timer) { return !timer.interval; });
}

}  // namespace lk
