/*
 * Builds the sound panel, plays the background music and applies the two switches and the volume
 * knob. The settings live in the game's sound settings: a switch flips its flag there and then
 * brings its button, and for music the channel, into line. The stage drags the knob, and a frame
 * listener turns its position into the volume while the panel is shown.
 */
#include "engine/sound_panel.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

constexpr double knobTravel = 200;

}  // namespace

soundMc::soundMc(gamecontainer& owner) : game_(owner), thisAccess(owner.module.library().create("fgamesoundUI")) {
    init();
}

soundMc::~soundMc() {
    died();
    thisAccess->removeFromParent();
}

void soundMc::init() {
    Clip& panel = *thisAccess;
    // Read before the knob is moved, so that bounds.x marks silence; a volume of .5 then puts the
    // knob 100 to its right.
    bounds = {knob().pose.position.x, knob().pose.position.y, knobTravel, 0};
    knob().pose.position.x += game_.sound.volumse * knobTravel;
    knob().arm(On::press, "dragSlider", [this](const Event&) { dragSlider(); });
    panel.on(On::release, "dropSlider", [this](const Event&) { dropSlider(); });
    panel["effectsoundBtn"].arm(On::tap, "effectcontrol", [this](const Event&) { effectcontrol(); });
    panel["bgsoundBtn"].arm(On::tap, "bgcontrol", [this](const Event&) { bgcontrol(); });
    panel["_closeBtn"].arm(On::tap, "closefun", [this](const Event&) { closefun(); });
    if (game_.record.captionsResetBySwitch) {
        for (const char* caption : {"musicMc", "effectMc"}) panel[caption].gotoAndStop(1);
    }
    effectfun();
    Soundinit();

    // Last, so that nothing is left listening if the art lacks something.
    panel.name = "_soundmc";
    panel.visible = false;
    game_.gameMc.addChild(thisAccess);
    // A constructor that throws gets no destructor call, so died could not remove this listener if
    // it were added earlier.
    game_.module.stageListeners().add(On::frame, "checkSlider", [this](const Event&) { checkSlider(); });
}

void soundMc::died() {
    game_.module.stageListeners().remove(On::frame, "checkSlider");
}

void soundMc::soundActions() {
    thisAccess->visible = true;
    for (const char* caption : {"musicMc", "effectMc", "_soundmc1"}) (*thisAccess)[caption].gotoAndStop(game_.languge);
}

void soundMc::closefun() {
    thisAccess->visible = false;
}

void soundMc::Soundinit() {
    // Stops the channel of the previous start first, so that the music does not play twice over.
    game_.module.stage().services().audio.stop(mySoundChanel);
    if (game_.sound.bgsoundon) {
        mySoundChanel = game_.module.playSound("soundBg", game_.sound.volumse, true);
        if (game_.record.captionsResetBySwitch) (*thisAccess)["musicMc"].gotoAndStop(1);
    } else {
        game_.stopAllSounds();
    }
    (*thisAccess)["bgsoundBtn"].gotoAndStop(game_.sound.bgsoundon ? 1 : 2);
}

void soundMc::bgcontrol() {
    game_.sound.bgsoundon = !game_.sound.bgsoundon;
    Soundinit();
}

void soundMc::effectcontrol() {
    game_.sound.effctsound = !game_.sound.effctsound;
    effectfun();
}

void soundMc::effectfun() {
    (*thisAccess)["effectsoundBtn"].gotoAndStop(game_.sound.effctsound ? 1 : 2);
    if (game_.sound.effctsound && game_.record.captionsResetBySwitch) (*thisAccess)["effectMc"].gotoAndStop(1);
}

void soundMc::checkSlider() {
    if (!thisAccess->visible) return;
    const long offset = std::lround(knob().pose.position.x - bounds.x);
    // Offsets are whole steps: 50 gives a volume of .25. num1 starts at 0, so the first look at a
    // knob further right sets the volume even if nobody moved it.
    if (std::exchange(num1, offset) == offset) return;
    game_.sound.volumse = double(offset) / knobTravel;
    game_.module.stage().services().audio.setVolume(mySoundChanel, game_.sound.volumse);
}

void soundMc::dragSlider() {
    game_.module.stage().startDrag(knob(), bounds);
}

void soundMc::dropSlider() {
    game_.module.stage().stopDrag();
}

}  // namespace lk
