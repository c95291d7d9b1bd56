#include "runtime/scheduler.hpp"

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
    for (auto& earlier : tweens_) {
        if (earlier.node.get() != &node) continue;
        for (const auto value : {&Tween::x, &Tween::y, &Tween::scale, &Tween::rotation, &Tween::alpha}) {
            if (tween.*value) (earlier.goal.*value).reset();
        }
    }
    const auto motion = tweens_.insert(tweens_.end(), {node.shared_from_this(), tween, node.pose, now_});
    after(tween.duration, [this, motion, done = std::move(done)] {
        moveTweens();
        const auto alive = motion->node;
        tweens_.erase(motion);
        if (done) done();
    });
}

void Scheduler::moveTweens() {
    for (const auto& [node, goal, from, start] : tweens_) {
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
    const auto timer = std::ranges::min_element(timers_, {}, &Timer::due);
    const Action action = timer->action;  // a copy, since it may cancel its own timer
    if (timer->interval) {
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
