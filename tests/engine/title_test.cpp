// The intro, the title and the instructions.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

// Runs scripts against a loaded game to check the title, its language choice, the prompt about an
// old save, the instructions and the intro. Tests that need a scene out of reach resume a known
// save, or load a game, and then move the scene track with leavePlayFor(). The others go on from
// there by taps, reading labels, clip frames, stored values and the number of opened pages. The
// clips and the store are those of one running game, so the checks within a script depend on the
// order of its lines.
class TitlePath : public Playing {
protected:
    /// Nothing leads to the intro, nor to the title with a save, so the scene track is sent there by hand.
    void leavePlayFor(const std::string& label) {
        game().ending.removel();
        // The save outlives this call: the tests that come through titleWithASave() still find
        // puzzle4 at 1 in the store and continue at zoom12.
        game().resets();
        game().gameMc.gotoAndStop(label);
    }

    void titleWithASave() {
        resume(quorrelSlot, "zoom12", {4}, {{"puzzle4", 1}, {"timeCount", 70}});
        leavePlayFor("start");
    }
};

TEST_F(TitlePath, AfterTheEndingLeadsIntoANewPlayInTheChosenLanguage) {
    // The 70 seconds, the item and puzzle4 are here to be lost: after the ending the new play must
    // start with an empty strip, zoom4 shown and the clock at 0:0.
    resume(quorrelSlot, "main4", {4}, {{"puzzle4", 1}, {"timeCount", 70}});
    // The page count runs on through the whole script: six links on the title, five on the
    // instructions and one in play give 6, 11 and 12. Choosing l4 stores french at once, yet
    // btnPlay stays english until Titlecontinue is tapped. Where a press is followed by a label
    // and then a release, the scene must change on the press already.
    play(R"(
        wait 1000
        tap playagnbtn
        expect label start
        expect music off
        expect hidden btnContinue
        expect hidden mc_Indication
        expect frame mcLang.l1 2

        tap mcLang.l20 mcLang.l4
        expect frame mcLang.l1 1
        expect frame mcLang.l20 1
        expect frame mcLang.l4 2
        expect frame Titlecontinue 4
        expect store languge french
        expect frame btnPlay english
        tap Titlecontinue
        expect hidden mcLang
        expect hidden Titlecontinue
        expect frame btnPlay french
        expect frame btnContinue french
        expect frame mcMoreGames french
        expect frame mc_Indication.lang1 french
        expect frame mc_Indication.btnPlay french
        expect frame mc_Indication.btnContinue french
        tap mcMoreGames wrenfieldbtn android google_btn facebook_btn twitter_btn
        expect pages 6

        press btnPlay
        expect label inst
        release
        expect frame inst1 french
        expect frame inst2 french
        expect frame backbtn french
        tap wrenfieldbtn android google_btn facebook_btn twitter_btn
        expect pages 11

        press backbtn
        expect label main1
        release
        expect strip
        expect shown zoom4
        expect music on
        expect text timeText 0:0
        wait 1000
        expect text timeText 00:01
        expect frame helpbtn french
        tap infrm_btn
        expect frame infrm_btn.inform1 french
        tap infrm_btn btnMute
        expect frame _soundmc._soundmc1 french
        expect frame _soundmc.musicMc french
        expect frame _soundmc.effectMc french
        tap _soundmc._closeBtn android
        expect pages 12
        go zoom1
        tap obj1
        go zoom5
        drop 1 zm5_mc
        expect store i1_hit 1)");

    // A direct jump, so that the skip prompt can be checked without playing up to it.
    game().gameMc.gotoAndStop("zoom62");
    play("tap skip_btn\nexpect frame mcSkip.txt1 french");

    // The language lasts to this play's ending, and no further.
    game().gameMc.gotoAndStop("main4");
    // The ending's texts are still french although the store has already dropped the language. The
    // title after it marks l1 again, and the instructions are back in english.
    play(R"(
        wait 1000
        expect frame achivetxt1 french
        expect frame achivetxt2 french
        expect frame achivetxt3 french
        expect store languge -
        tap playagnbtn
        expect frame mcLang.l1 2
        tap btnPlay
        expect frame inst1 english)");
}

TEST_F(TitlePath, WithASaveContinuesFromTheTitleOrFromThePrompt) {
    // Continuing directly and continuing from the prompt must give the same result. The first way
    // leaves the title, so each gets its own titleWithASave().
    for (const char* way : {"tap Titlecontinue btnContinue", "tap Titlecontinue btnPlay mc_Indication.btnContinue"}) {
        titleWithASave();
        play(way);
        // One second on top of the saved 70 makes 71, shown as 01:11. In main1 zoom4 stays hidden
        // because puzzle4 came back as 1.
        play(R"(
            expect label zoom12
            expect hidden mc_Indication
            expect strip 4
            wait 1000
            expect text timeText 01:11
            go main1
            expect hidden zoom4)");
    }
}

TEST_F(TitlePath, WithASaveAsksBeforeItStartsAfresh) {
    titleWithASave();
    // Opening the prompt must not touch the save: puzzle4 is still 1 then, and goes when the
    // prompt's own btnPlay is tapped.
    play(R"(
        tap Titlecontinue btnPlay
        expect label start
        expect shown mc_Indication
        expect store puzzle4 1
        tap mc_Indication.btnPlay
        expect label inst
        expect hidden mc_Indication
        expect store puzzle4 -
        tap backbtn
        expect label main1
        expect strip
        expect shown zoom4)");
}

TEST_F(TitlePath, FollowsTheIntroAfterTheGamesOwnWait) {
    for (const auto& [slot, wait] : {std::pair(quorrelSlot, 5000), std::pair(brimwickSlot, 0)}) {
        load(slot, Json::object());
        leavePlayFor("add");
        play("!press WRFD\n!release\nexpect pages 1");
        // Holding the pointer keeps the clip alive for the loop below, even if the game moves on
        // to the title meanwhile.
        const ClipPtr intro = rig().clip("mcContinue").shared();
        // Steps of one millisecond find the moment of the last frame closely enough for the check
        // that follows. The limit of 10,000 steps ends the loop if the intro never gets there.
        for (int ms = 0; ms < 10'000 && intro->frame() != intro->lastFrame(); ++ms) rig().wait(1);
        // For 5000 this waits 4998, sees the intro still on its last frame, and lets 2 more pass
        // to cross the limit. With a wait of 0 the title must be there at once.
        if (wait > 0) play("!wait " + std::to_string(wait - 2) + "\nexpect frame mcContinue last\n!wait 2");
        play("expect label start");
    }
}

}  // namespace
}  // namespace lk
