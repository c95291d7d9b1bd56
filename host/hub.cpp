/*
 * Drives the hub's clip between its list of games and one labelled frame per slot. A tap on a list
 * button creates the loader and moves to the slot's frame, whose script puts the loader's view on
 * display. When the load completes, the game is started and the home button changes frame; a tap
 * on home destroys the loader and returns to the list.
 */
#include "host/hub.hpp"

namespace lk {
namespace {

std::string slotLabel(int slot) {
    return 's' + std::to_string(slot);
}

}  // namespace

void Hub::construct(Clip& clip) {
    clip.setScript(1, [](Clip& hub) { hub.gotoAndStop("start"); });
    clip.setScript(clip.frameOf("start"), [this](Clip& hub) { armList(hub); });
    for (int slot = 1; slot <= slots; ++slot) {
        clip.setScript(clip.frameOf(slotLabel(slot)), [this](Clip& hub) { showSlot(hub); });
    }
}

void Hub::armList(Clip& clip) {
    clip.stop();
    int slot = 0;
    for (Clip* button : clip.series("b", slots)) {
        // The init-capture gives each handler its own number, so the first button keeps 1 and the
        // second 2.
        button->arm(On::tap, "load", [this, &clip, slot = ++slot](const Event&) { loader(clip, slot); });
    }
}

void Hub::loader(Clip& clip, int slot) {
    // The loader must exist before the frame changes, because showSlot dereferences myLoader.
    myLoader = std::make_unique<Loader>(host_, games_, moduleOfDoor(slot),
                                        [&clip](Clip& moduleRoot) { loading(clip, moduleRoot); });
    clip.gotoAndStop(slotLabel(slot));
}

void Hub::showSlot(Clip& clip) {
    clip["home"].arm(On::tap, "homefun", [this, &clip](const Event&) { homefun(clip); });
    clip["m1"].addChild(myLoader->view());
}

void Hub::loading(Clip& clip, Clip& moduleRoot) {
    moduleRoot["gamecontainer"]["gameMc"].gotoAndStop("game");
    clip["home"].gotoAndStop(2);
    clip["closed"].visible = false;  // the game covers it, so it need not be drawn
}

void Hub::homefun(Clip& clip) {
    // From here loadedModule() returns null, until another slot is tapped.
    myLoader.reset();
    clip.gotoAndStop("start");
}

}  // namespace lk
