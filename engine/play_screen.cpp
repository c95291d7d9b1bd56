/*
 * Runs a play from its first frame to its teardown. gameHandler puts the panel on the track and
 * arms the buttons; startgame then loads or clears the progress, rebuilds the sound panel and the
 * strip, starts the timer and jumps to the current label. A one-second timer counts and shows the
 * play time while pausevar is false, and tearDown stops what must not outlive the play.
 */
#include "engine/play_screen.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

// Pads to two digits and cuts nothing off: 7 gives 07, and 125 stays 125.
std::string twoDigits(int number) {
    const std::string digits = std::to_string(number);
    return digits.size() < 2 ? '0' + digits : digits;
}

}  // namespace

PlayScreen::PlayScreen(gamecontainer& game) : game_(game), mcGamePlayUI(game.module.library().create("fGamePlayUI")) {}

void PlayScreen::gameHandler() {
    Clip& track = game_.gameMc;
    if (game_.record.bannerAtPlayStart) game_.showbanner();
    track["mcGamePlayUiContainer"].addChild(mcGamePlayUI);
    track["pauseMc"].stop();
    track["zoomUI"].addChild(game_.module.library().create("fgameZoom"));

    track.aliasChildrenOf(*mcGamePlayUI);
    game_.links.arm(
        track, {"android", "WalkThroughMc", "commentMc", "wrenfieldbtn", "google_btn", "facebook_btn", "twitter_btn"});
    if (game_.record.helpPage) {
        game_.links.arm(track, {"WRFD", "helpbtn"});
        track["helpbtn"].gotoAndStop(game_.languge);
    }
    track["infrm_btn"].gotoAndStop(1);
    track["infrm_btn"].arm(On::tap, "infrmfun", [this](const Event& event) { infrmfun(*event.current); });
    startgame();
}

void PlayScreen::startgame() {
    // The hub comes straight here, so this is where a save is continued.
    game_.progress.savePresent() ? game_.progress.sharedfun() : game_.progress.dropLeftovers();

    game_.ending.playStarts();
    game_.strip.ScrollbarContentExampleView();
    game_.router.backFrame = game_.router.lastFrame = "";
    game_.sound.bgsoundon = game_.sound.effctsound = true;
    // The old panel must go before the new one is built: its destructor removes the checkSlider
    // listener by name, which would otherwise take away the one that the new panel has just added.
    soundmc.reset();
    soundmc = std::make_unique<soundMc>(game_);
    interaction();
    game_.strip.hideinventary();
    game_.drops.arm();
    // Needs the progress values read above and the slots that hideinventary has filled, since it
    // goes through the items whose use is already recorded.
    game_.strip.inerwindowfun();
    game_.router.arm();
    showSaveTrouble();
    game_.gameMc.gotoAndStop(game_.progress.currentlabel);
}

void PlayScreen::showSaveTrouble() const {
    // Its frames follow the troubles' order: none, not written, set aside, unreadable.
    (*mcGamePlayUI)["saveSign"].gotoAndStop(1 + static_cast<int>(game_.progress.store().trouble()));
}

void PlayScreen::interaction() {
    Clip& track = game_.gameMc;
    // A second start without a tearDown would otherwise leave two timers, and the clock would run
    // at double speed.
    game_.module.scheduler().cancel(id);
    id = game_.module.scheduler().every(1000, [this] { timerfun(); });
    if (!game_.progress.savePresent()) track.field("timeText").setText("0:0");
    track["btnMute"].arm(On::tap, "soundActions", [this](const Event&) { soundmc->soundActions(); });
    track["pausebut"].arm(On::press, "pauseGame", [this](const Event&) { pauseGame(); });
}

void PlayScreen::timerfun() {
    // Ahead of the check below, so that the sign keeps up during a pause too.
    showSaveTrouble();
    // The host's five-minute pause lets the clock run on; time spent in another window does not count.
    if (pausevar || game_.module.stage().away) return;
    game_.progress.countSecond();
    if (auto* display = dynamic_cast<TextField*>(mcGamePlayUI->findNode("timeText"))) {
        const int seconds = game_.progress.timeCount;
        // Minutes are not split into hours: 125 seconds show as 02:05, and 3725 as 62:05.
        display->setText(twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60));
    }
}

void PlayScreen::pauseGame() {
    pausevar = true;
    Clip& screen = game_.gameMc["pauseMc"];
    screen.gotoAndStop(2);
    screen["resume1"].gotoAndStop(2);
    game_.stopAllSounds();
    screen["MC"].arm(On::tap, "resetpause", [this](const Event&) { resetpause(); });
}

void PlayScreen::resetpause() {
    Clip& screen = game_.gameMc["pauseMc"];
    screen["resume1"].gotoAndStop(1);
    screen["MC"].disarm(On::tap, "resetpause");
    screen.gotoAndStop(1);
    soundreset();
}

void PlayScreen::soundreset() {
    pausevar = false;
    soundmc->Soundinit();
}

void PlayScreen::infrmfun(Clip& button) {
    button.gotoAndStop(2);
    button["inform1"].gotoAndStop(game_.languge);
    // infrmfun stays armed on the same button, so the closing tap has a handler name of its own,
    // which infrmfun1 removes again.
    button.on(On::tap, "infrmfun1", [](const Event& event) { infrmfun1(*event.current); });
}

void PlayScreen::infrmfun1(Clip& button) {
    button.off(On::tap, "infrmfun1");
    button.gotoAndStop(1);
}

void PlayScreen::tearDown() {
    Clip& track = game_.gameMc;
    game_.module.scheduler().cancel(id);
    pausevar = false;
    track["pauseMc"].gotoAndStop(1);
    // Before soundmc goes, since this button's handler uses it without a null check.
    track["btnMute"].off(On::tap, "soundActions");
    track["pausebut"].off(On::press, "pauseGame");
    soundmc.reset();
}

void PlayScreen::showTrio(bool shown) const {
    for (const char* name : {"mcNewGameInfotxt", "mcNewGameInfo", "bar"}) (*mcGamePlayUI)[name].visible = shown;
}

void PlayScreen::showItemName(const std::string& name) const {
    mcGamePlayUI->field("txtObject").setText(name);
}

}  // namespace lk
