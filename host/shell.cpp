/*
 * Connects the host's clips, timer and focus events to the device and the stage. The constructor
 * binds the clip classes, sets the root's script and registers the listeners, and shows the root
 * last. After that a tick each second counts running time towards the next pause warning, while
 * loss of focus pauses at once.
 */
#include "host/shell.hpp"

#include "host/link_buttons.hpp"
#include "runtime/stage.hpp"
#include "settings.hpp"

namespace lk {
namespace {

constexpr int runningFrame = 1;
constexpr int pausedFrame = 2;
// Compared with ticks of the one-second timer, so this is five minutes of unpaused time.
constexpr int secondsBetweenPauses = 300;

void rest(Clip& clip) {
    clip.stop();
}

void constructPauseOverlay(Clip& clip, Stage& stage) {
    clip.setScript(runningFrame, rest);
    clip.setScript(pausedFrame, [&stage](Clip& overlay) {
        overlay.stop();
        // This tap is what ends a pause: it returns the overlay to its running frame, which lets
        // timerfun count again, and clears the flag that deactfun set.
        overlay["back_btn"].arm(On::tap, "back", [&overlay, &stage](const Event&) {
            overlay.gotoAndStop(runningFrame);
            stage.away = false;
        });
    });
}

void constructStartUpClip(Clip& clip) {
    clip.setScript(151, rest);
}

}  // namespace

Shell::Shell(Module& host, const Catalogue& games)
    : host_(host),
      services_(host.stage().services()),
      hub_(host, games),
      waitClip_(host),
      android_url(settings::appStorePage) {
    Library& library = host.library();
    // The handlers here and below capture this or refer to members, so the shell must not move
    // while they are in use.
    library.bind("Symbol3copy3_1", [this](Clip& clip) { hub_.construct(clip); });
    library.bind("Symbol1copy33_54", [&host](Clip& clip) { constructPauseOverlay(clip, host.stage()); });
    library.bind("Symbol226copy2_51", [this](Clip& clip) { waitClip_.construct(clip); });
    library.bind("Symbol1copy68_35", constructStartUpClip);
    bindLinkButtons(library, services_.device, android_url);

    host.root().setScript(1, [this](Clip& root) {
        root.stop();
        host_.scheduler().every(1000, [this] { timerfun(); });
    });
    services_.device.keepAwake(true);
    services_.device.fixLandscape();
    host.stageListeners().add(On::focusGained, "actfun", [this](const Event&) { actfun(); });
    host.stageListeners().add(On::focusLost, "deactfun", [this](const Event&) { deactfun(); });
    host.stage().show(host.root());
}

void Shell::timerfun() {
    if (host_.root()["pauseMclip"].frame() != runningFrame) return;
    // The count is never reset: warnings start at 300, 600 and so on, and a pause at 200 leaves
    // 100 seconds to run.
    if (++timeCount % secondsBetweenPauses == 0) host_.root()["waitMc"].gotoAndPlay(2);
}

void Shell::deactfun() {
    services_.audio.stopAll();
    host_.root()["pauseMclip"].gotoAndStop(pausedFrame);
    host_.stage().away = true;
    // A warning left running could reach its end later and bring the pause up a second time.
    waitClip_.endWarning(host_.root()["waitMc"]);
    services_.device.keepAwake(false);
}

// The overlay and the away flag stay as they are, so play resumes only when the player taps the
// back button.
void Shell::actfun() {
    services_.device.keepAwake(true);
}

}  // namespace lk
