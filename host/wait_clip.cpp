#include "host/wait_clip.hpp"

#include "runtime/stage.hpp"

namespace lk {
namespace {

constexpr int warningEnds = 48;
constexpr int pauseFalls = 49;
constexpr int overlayPaused = 2;
constexpr Milliseconds quietFor = 1000;  // longer than the gaps within a code tapped in
/// A player who does not touch the screen at all is caught in nothing, but may be reading the warning.
constexpr Milliseconds idleFor = 30000;
constexpr Milliseconds watchEvery = 50;
constexpr const char* handlerName = "waitfun";

}  // namespace

WaitClip::WaitClip(Module& host) : host_(host) {
    Listeners& stage = host.stageListeners();
    stage.add(On::press, handlerName, [this](const Event&) { handDown_ = true; });
    for (const On event : {On::release, On::leave}) {
        stage.add(event, handlerName, [this](const Event&) {
            handDown_ = false;
            releasedAt_ = host_.stage().now();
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

bool WaitClip::quiet() const {
    return !handDown_ && releasedAt_ && host_.stage().now() - *releasedAt_ >= quietFor;
}

void WaitClip::warned(Clip& wait) {
    if (quiet()) return;
    wait.stop();
    held_ = wait.shared();
    heldSince_ = host_.stage().now();
    stopWatching();  // one watch at a time, whatever came before
    watching_ = host_.scheduler().every(watchEvery, [this] { watch(); });
}

void WaitClip::watch() {
    if (quiet() || (!handDown_ && host_.stage().now() - heldSince_ >= idleFor)) fall();
}

void WaitClip::fall() {
    stopWatching();
    if (const ClipPtr wait = std::exchange(held_, {})) wait->gotoAndPlay(pauseFalls);
}

void WaitClip::endWarning(Clip& clip) {
    stopWatching();
    held_.reset();
    clip.gotoAndStop(1);
}

void WaitClip::stopWatching() {
    if (watching_) host_.scheduler().cancel(*std::exchange(watching_, std::nullopt));
}

}  // namespace lk
