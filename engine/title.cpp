/*
 * Leads the player from the intro through the title and the instructions into the game, each step
 * being a jump of the scene track to a label. The handler of a screen arms the buttons on that
 * screen's frame, so it has to run once the track stands there. Play and Continue depend on
 * whether a save is present, and a new game over a save is first confirmed in the prompt. The
 * chosen language is kept in game_.languge and in the store, and serves as the frame label of the
 * translated clips.
 */
#include "engine/title.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

// Entry 0 is blank, so 21 entries give 20 languages, with the buttons l1 to l20.
constexpr int languageCount = LanguageArray.size() - 1;

void armWhole(Clip& button, std::string_view handlerName, Listeners::Handler handler) {
    button.stop();
    button.childrenTakePointer = false;
    button.arm(On::press, handlerName, std::move(handler));
}

}  // namespace

Clip& Title::prompt() const {
    return game_.gameMc["mc_Indication"];
}

Clip& Title::languageButton(int number) const {
    return game_.gameMc["mcLang"]['l' + std::to_string(number)];
}

void Title::addHandler() {
    game_.links.arm(game_.gameMc, {"WRFD"});
    Clip& intro = game_.gameMc["mcContinue"];
    // The script sits on the intro's last frame, so the wait starts only when the intro has got
    // there.
    intro.setScript(intro.lastFrame(), [this](Clip& clip) { stopContinue(clip); });
}

void Title::stopContinue(Clip& intro) {
    const auto showTitle = [this] { game_.gameMc.gotoAndStop("start"); };
    if (game_.record.introWait <= 0) return showTitle();
    intro.stop();
    game_.after(game_.record.introWait, showTitle);
}

void Title::startHandler() {
    Clip& track = game_.gameMc;
    game_.links.arm(track, {"android"});
    game_.progress.sharedfun();

    // Each visit to the title adds a prompt, so the one from an earlier visit goes first and
    // prompt() finds the new one.
    if (Clip* earlier = track.find("mc_Indication")) earlier->removeFromParent();
    const ClipPtr question = game_.module.library().create("fgameIndicationUI");
    question->name = "mc_Indication";
    question->visible = false;
    track.addChild(question);

    stopbtnPlay();
    LangFun();
    const bool saved = game_.progress.savePresent();
    track["btnContinue"].visible = saved;
    // Without a save there is nothing to continue: the button stays hidden and unarmed, and the
    // state is reset.
    saved ? armContinue(track["btnContinue"]) : game_.resets();
    game_.links.arm(track, {"wrenfieldbtn", "mcMoreGames", "google_btn", "facebook_btn", "twitter_btn"});
}

void Title::showLanguagePanel(bool shown) {
    game_.gameMc["mcLang"].visible = shown;
    game_.gameMc["Titlecontinue"].visible = shown;
}

void Title::LangFun() {
    game_.languge = LanguageArray[1];
    showLanguagePanel(true);
    languageStart();
    // Has to follow languageStart(), which puts all language buttons back to frame 1.
    languageButton(1).gotoAndStop(2);
}

void Title::languageStart() {
    resetFrames();
    for (int number = 1; number <= languageCount; ++number) {
        languageButton(number).arm(On::tap, "selectLanguageFun",
                                   [this, number](const Event&) { selectLanguageFun(number); });
    }
    Clip& done = game_.gameMc["Titlecontinue"];
    done.gotoAndStop(1);
    done.arm(On::tap, "Titlecontinuefun", [this](const Event&) { Titlecontinuefun(); });
}

void Title::resetFrames() {
    for (int number = 1; number <= languageCount; ++number) languageButton(number).gotoAndStop(1);
}

void Title::selectLanguageFun(int number) {
    game_.languge = LanguageArray.at(number);
    resetFrames();
    game_.progress.store().set("languge", game_.languge);
    languageButton(number).gotoAndStop(2);
    // This button's frames go by the language's number: german, entry 5, shows frame 5.
    game_.gameMc["Titlecontinue"].gotoAndStop(number);
}

void Title::Titlecontinuefun() {
    showLanguagePanel(false);
    LanguageFun();
}

void Title::LanguageFun() {
    game_.progress.store().set("languge", game_.languge);
    const auto translate = [this](const Clip& holder, std::initializer_list<const char*> names) {
        for (const char* name : names) holder[name].gotoAndStop(game_.languge);
    };
    // Each group of names belongs to one screen, so the label is tested before the clips are
    // looked up.
    if (game_.standsAt("start")) {
        translate(prompt(), {"lang1", "btnContinue", "btnPlay"});
        translate(game_.gameMc, {"btnContinue", "btnPlay", "mcMoreGames"});
    }
    if (game_.standsAt("inst")) translate(game_.gameMc, {"backbtn", "inst1", "inst2"});
    if (game_.standsAt("cong")) translate(game_.gameMc, {"achivetxt1", "achivetxt2", "achivetxt3"});
}

void Title::stopbtnPlay() {
    armWhole(game_.gameMc["btnPlay"], "btnPlayclickfun", [this](const Event&) { btnPlayclickfun(); });
}

void Title::armContinue(Clip& button) {
    button.arm(On::press, "btnContinueclickfun", [this](const Event&) { btnContinueclickfun(); });
}

void Title::btnPlayclickfun() {
    // Comes off at the first press; the next visit to the title arms it again.
    game_.gameMc["btnPlay"].off(On::press, "btnPlayclickfun");
    // With no save there is nothing to lose, so the prompt is skipped.
    if (!game_.progress.savePresent()) return startAfresh();
    prompt().visible = true;
    prompt()["btnPlay"].arm(On::press, "btnPlayclickfun1", [this](const Event&) { btnPlayclickfun1(); });
    armContinue(prompt()["btnContinue"]);
}

void Title::btnPlayclickfun1() {
    prompt()["btnPlay"].off(On::press, "btnPlayclickfun1");
    startAfresh();
}

void Title::startAfresh() {
    prompt().visible = false;
    // Clears the old play before the jump, so that the way on from the instructions leads into a
    // new one.
    game_.resetAndClear();
    game_.gameMc.gotoAndStop("inst");
}

void Title::btnContinueclickfun() {
    game_.gameMc["btnContinue"].off(On::press, "btnContinueclickfun");
    prompt().visible = false;
    game_.gameMc.gotoAndStop("game");
}

void Title::instHandler() {
    LanguageFun();
    stopbackbtn();
    game_.links.arm(game_.gameMc, {"wrenfieldbtn", "google_btn", "facebook_btn", "twitter_btn", "android"});
}

void Title::stopbackbtn() {
    armWhole(game_.gameMc["backbtn"], "backbtnclickfun", [this](const Event&) { backbtnclickfun(); });
}

void Title::backbtnclickfun() {
    game_.gameMc["backbtn"].off(On::press, "backbtnclickfun");
    game_.gameMc.gotoAndStop("game");
}

}  // namespace lk
