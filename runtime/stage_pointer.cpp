// The stage's pointer: targets, bubbling, hovering and dragging.

#include "runtime/stage.hpp"

namespace lk {

Clip* Stage::targetAt(Point point) const {
    const auto root = root_.lock();
    return root && stageRect.contains(point) ? root->targetAt(point) : nullptr;
}

ClipPtr Stage::underPointer() const {
    Clip* target = pointerOnStage_ ? targetAt(pointer_) : nullptr;
    return target != nullptr ? target->shared() : nullptr;
}

// The target hears the event first, then its ancestors up to the root, then the modules' stage
// listeners; without a target, only the last. The shared pointers keep the clips alive throughout,
// while handlers are held weakly, so one that is gone by its turn is skipped.
void Stage::dispatch(On type, const ClipPtr& target, double wheel) {
    // Who hears the event is settled before the first handler runs.
    std::vector<std::pair<ClipPtr, std::weak_ptr<Listeners::Handler>>> hearers;
    for (Clip* clip = target.get(); clip != nullptr; clip = clip->parent()) {
        for (const auto& handler : clip->listeners.of(type)) hearers.emplace_back(clip->shared(), handler);
    }
    for (Module* module : modules_) {
        for (const auto& handler : module->stageListeners().of(type)) hearers.emplace_back(nullptr, handler);
    }
    for (const auto& hearer : hearers) {
        const auto registered = hearer.second.lock();
        if (!registered) continue;
        const Listeners::Handler handler = *registered;  // a copy, since it may replace itself
        guarded(services_.log, [&] { handler({target.get(), hearer.first.get(), wheel}); });
    }
}

void Stage::followPointer() {
    // The pointer is converted into the parent's units each time, so the clip stays with it even
    // when the parent has moved.
    if (const auto dragged = drag_ ? drag_->clip.lock() : nullptr; dragged && dragged->onDisplay()) {
        const Point position = dragged->parent()->toStage().inverse().apply(pointer_) + drag_->offset;
        dragged->pose.position = drag_->bounds ? drag_->bounds->clamp(position) : position;
    }

    // Looked up after the drag, which may have changed what lies under the pointer.
    const ClipPtr target = underPointer();
    if (const ClipPtr left = hovered_.lock(); left != target) {
        hovered_ = target;
        if (left) dispatch(On::out, left);
        if (target) dispatch(On::over, target);
    }
    bool hand = false;
    for (const Clip* clip = target.get(); clip != nullptr; clip = clip->parent()) hand = hand || clip->handCursor;
    services_.device.showHandCursor(hand);
}

void Stage::pointerMove(Point to) {
    pointer_ = to;
    pointerOnStage_ = true;
    finishEvent();
}

void Stage::pointerPress() {
    ++presses_;
    const ClipPtr target = underPointer();
    pressed_ = target;
    dispatch(On::press, target);
    finishEvent();
}

void Stage::pointerRelease() {
    const ClipPtr target = underPointer();
    const ClipPtr pressed = std::exchange(pressed_, {}).lock();
    dispatch(On::release, target);
    // A tap needs press and release on the same clip, still under the pointer after the release
    // handlers. Pressing one button and letting go over another gives a release but no tap.
    if (target && target == pressed && target == underPointer()) dispatch(On::tap, target);
    finishEvent();
}

void Stage::pointerLeave() {
    // With the pointer off the stage nothing counts as under it, so finishEvent sends `out` to the
    // hovered clip. The press is forgotten, so coming back to release makes no tap.
    pointerOnStage_ = false;
    pressed_.reset();
    dispatch(On::leave, nullptr);
    finishEvent();
}

void Stage::wheel(double notches) {
    dispatch(On::wheel, underPointer(), notches);
    finishEvent();
}

void Stage::startDrag(Clip& clip, std::optional<Rect> bounds) {
    if (clip.parent() == nullptr) return;
    // A clip at (50, 20) with the pointer at (60, 25), in its parent's units, gets the offset
    // (-10, -5); the pointer at (100, 25) then puts it at (90, 20).
    drag_ = {clip.shared(), clip.pose.position - clip.parent()->toStage().inverse().apply(pointer_), bounds};
}

}  // namespace lk
