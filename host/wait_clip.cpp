#include "host/wait_clip.hpp"

#include "runtime/stage.hpp"

namespace lk {
namespace {

constexpr int warningEnds = 48;
constexpr int pauseFalls = 49;
constexpr int overlayPaused = 2;
constexpr Milliseconds quietFor = 400;
/// A player who does not touch the screen at all is caught in nothing, but may be reading the warning.
constexpr Milliseconds idleFor = 30000;
constexpr const char* handlerName = "waitfun";

}  // namespace

WaitClip::WaitClip(Module& host) : host_(host) {
    Listeners& stage = host.stageListeners();
    stage.add(On::press, handlerName, [this](const Event&) {
        handDown_ = true;
        cancelTimer();
    });
    for (const On event : {On::release, On::leave}) {
        stage.add(event, handlerName, [this](const Event&) {
            handDown_ = false;
            releasedAt_ = host_.stage().now();
            if (held_) waitForQuiet();
        });
    }
}

void WaitClip::construct(Clip& clip) {
    clip.setScript(1, [](Clip& wait) { wait.stop(); });
    // Only a release after the warning has begun tells that the hand is free.
    clip.setScript(2, [this](Clip&) { releasedAt_.reset(); });
    clip.setScript(warningEnds, [this](Clip& wait) { warned(wait); });
    clip.setScript(pauseFalls, [](Clip& wait) { (*wait.parent())["pauseMclip"].gotoAndStop(overlayPaused); });
    clip.setScript(pauseFalls + 1, [](Clip& wait) { wait.gotoAndStop(1); });
}

void WaitClip::warned(Clip& wait) {
    const Milliseconds now = host_.stage().now();
    if (!handDown_ && releasedAt_ && now - *releasedAt_ >= quietFor) return;
    wait.stop();
    held_ = wait.shared();
    heldSince_ = now;
    waitForQuiet();
}

void WaitClip::waitForQuiet() {
    cancelTimer();
    if (handDown_) return;
    const Milliseconds now = host_.stage().now();
    const Milliseconds idleLeft = *heldSince_ + idleFor - now;
    const Milliseconds quietLeft = releasedAt_ ? *releasedAt_ + quietFor - now : idleLeft;
    const Milliseconds left = std::min(idleLeft, quietLeft);
    if (left <= 0) return fall();
    timer_ = host_.scheduler().after(left, [this] { waitForQuiet(); });
}

void WaitClip::fall() {
    if (const ClipPtr wait = std::exchange(held_, {})) wait->gotoAndPlay(pauseFalls);
}

void WaitClip::cancelTimer() {
    if (timer_) host_.scheduler().cancel(*timer_);
    timer_.reset();
}

}  // namespace lk
