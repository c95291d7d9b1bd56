// Quorrel's later steps, each from a save just before it.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

// Each test resumes Quorrel from a save just short of one step, plays that step by script and
// checks the frames, the strip and the stored variables. Several leave or restart the game halfway
// through an animation, to show that progress is kept without its end being seen. The tests of the
// winning move share a helper that stops when the move ends, so their waits count from that
// moment: the win is tested at 100 ms and leads back at 600 ms.
class Quorrel : public Playing {
protected:
    // Gives the glowing cells in ascending order, whatever the order of the taps.
    std::vector<int> glowing(const std::string& puzzle, int cells) {
        std::vector<int> lit;
        for (int cell = 1; cell <= cells; ++cell) {
            if (rig().clip(puzzle + ".i" + std::to_string(cell)).glow) lit.push_back(cell);
        }
        return lit;
    }

    /// Up to the moment at which the winning move ends and input is on again.
    void makeTheWinningMove() {
        resume(quorrelSlot, "zoom61", {}, {{"i23_hit", 1}});
        // Setting this cell's frame by hand leaves the puzzle one move from its solution, so no
        // test has to play it through.
        rig().clip("puzz61.i2").gotoAndStop(1);
        play("!tap puzz61.i2 puzz61.i7\n!wait 400");
    }
};

TEST_F(Quorrel, AWrongPressGlowsRedOnItsKeyAndThePadsBarUntilTheNextTouch) {
    for (const int gap : {100, 1000, 1300}) {
        SCOPED_TRACE(gap);
        resume(quorrelSlot, "zoom18", {17});
        // Opening item 17 wakes the pad. The right first key then puts something on the bar, so
        // that the first wrong press has something to empty.
        play("open 17\ntap in4_mc closeBtn\n!tap zm18_mc.n1");
        const Clip& bar = rig().clip("loadMc1");
        const Clip& key = rig().clip("zm18_mc.n6");
        EXPECT_FALSE(bar.glow);
        // The first wrong press empties the bar; the second finds it empty, so the glow is its only sign.
        play("!tap zm18_mc.n6\n!wait " + std::to_string(gap) + "\n!tap zm18_mc.n6\n!wait 400");
        EXPECT_TRUE(bar.glow && key.glow);
        play("wait 5000");
        EXPECT_TRUE(bar.glow && key.glow) << "while nothing is touched";
        play("!tap zm18_mc.n1");
        EXPECT_FALSE(bar.glow || key.glow);
    }
}

// The keys are looked up afresh for each check. Before the tablet is read they are under half
// opaque, afterwards fully so.
TEST_F(Quorrel, ThePadLooksAsleepUntilTheTabletIsReadAndAwakeFromThen) {
    resume(quorrelSlot, "zoom18", {17});
    const auto keys = [this] { return rig().clip("zm18_mc").series("n", 9); };
    for (const Clip* key : keys()) EXPECT_LT(key->pose.alpha, .5);
    play("open 17\ntap in4_mc closeBtn\nexpect label zoom18");
    for (const Clip* key : keys()) EXPECT_EQ(key->pose.alpha, 1);
}

TEST_F(Quorrel, ThePadIsDeadUntilTheTabletIsReadAndForgivesNoSlip) {
    resume(quorrelSlot, "zoom18", {17});
    // The right order is 1 4 8 6 3 2. After 1 4, a further 1 is wrong and empties the bar, and the
    // 4 after it starts nothing. After 1 4 8 the view is left, so the 6 that would have come next
    // is wrong on return. The last key counts even if the game is left 149 ms later: the bar is
    // full on return and item 17 is gone.
    play(R"(
        !tap zm18_mc.n1
        expect frame zm18_mc.n1 1
        expect frame loadMc1 1
        open 17
        tap in4_mc closeBtn

        # Keys act on the press, and each is lit for its own 100 ms.
        !press zm18_mc.n1
        expect frame loadMc1 2
        !release
        !wait 60
        !tap zm18_mc.n4
        !wait 40
        expect frame zm18_mc.n1 1
        expect frame zm18_mc.n4 2
        expect frame loadMc1 4

        # A wrong press is not the first of a new go, and leaving ends a go.
        tap zm18_mc.n1 zm18_mc.n4
        expect frame loadMc1 1
        tap zm18_mc.n1 zm18_mc.n4
        !tap zm18_mc.n8
        go main2
        go zoom18
        tap zm18_mc.n6
        expect frame loadMc1 1

        tap zm18_mc.n1 zm18_mc.n4 zm18_mc.n8 zm18_mc.n6 zm18_mc.n3
        !tap zm18_mc.n2
        !wait 149
        expect locked
        expect frame zm18_mc 1
        home
        slot 1
        expect frame loadMc1 last
        expect lacks 17

        # The view stays until both rewards are taken.
        tap zm18_mc.obj19
        go main2
        go zoom18
        tap zm18_mc.obj18 downbtn
        expect hidden zoom18)");
}

// Item 20 goes in before the restart and 18 after it, so the order does not matter. Item 14 is
// dropped there too but is still in the strip at the end. With both stones in, taking object 32
// replaces item 19.
TEST_F(Quorrel, TheFireStickKeepsOneStoneOverARestart) {
    resume(quorrelSlot, "main1", {18, 14, 19, 20});
    play(R"(
        open 19
        drop 14 in5_mc
        drop 20 in5_mc
        restart
        slot 1
        open 19
        expect hidden in5_mc.i1
        expect shown in5_mc.i2
        drop 18 in5_mc
        tap closeBtn
        expect strip 14 19
        open 19
        tap in5_mc.obj32 closeBtn
        expect strip 14 32)");
}

TEST_F(Quorrel, TheFireComesBackFromTheBrazierEvenIfTheGameIsLeft) {
    for (const char* then : {"wait 1", "home\nslot 1"}) {
        resume(quorrelSlot, "zoom20", {32, 22});
        // The item's slot is only hidden while the fire is at the brazier: the strip lists 32
        // throughout. That is why it can return after a short wait or after the game is left.
        play(R"(
            !drop 32 zm20_mc
            expect hidden mcContent.mcContainer.i1
            expect strip 32 22)");
        play(then);
        // A second drop on the lit brazier changes nothing: input stays on and the item is back in
        // sight.
        play(R"(
            expect frame zm20_mc last
            !drop 32 zm20_mc
            expect unlocked
            expect shown mcContent.mcContainer.i1
            go main3
            expect shown zoom20
            expect strip 32 22)");
    }
}

// With 28 to 31 already in, only 33 is wanting, so the first drop of 32 is refused and the item
// stays. The second stores its 2 at once, before the blast has played. A restart 300 ms later
// therefore finds the clip at its last frame and goes on to "main4".
TEST_F(Quorrel, TheFireLightsOnlyAFullChargeAndTheBlastSurvivesARestart) {
    resume(quorrelSlot, "zoom29", {32, 33}, {{"i28_hit", 1}, {"i29_hit", 1}, {"i30_hit", 1}, {"i31_hit", 1}});
    play(R"(
        drop 32 zm29_mc
        expect strip 32 33
        drop 33 zm29_mc
        go main3
        expect frame zm29_mc 2
        go zoom29
        !drop 32 zm29_mc
        expect store i32_hit 2
        !wait 300
        restart
        !slot 1
        !wait 10
        expect frame zm29_mc last
        !wait 1
        expect label main4)");
}

TEST_F(Quorrel, TheTilesSlideOnlyIntoTheGapAndCanBeResetAndSkipped) {
    resume(quorrelSlot, "zoom16", {}, {{"puzzle38", 1}});
    // Frame 9 is the gap, dealt at place 5. Places 1 and 5 do nothing when tapped, while place 2
    // lies beside the gap, so its face 7 slides there and 9 takes its place.
    play(R"(
        expect label zoom62
        !tap puzz62.i1 puzz62.i5
        expect unlocked
        !tap puzz62.i2
        expect locked)");
    EXPECT_EQ(glowing("puzz62", 9), std::vector{2});
    play(R"(
        !wait 200
        expect frame puzz62.i5 7
        expect frame puzz62.i2 9
        tap reset_btn
        expect frame puzz62.i5 9
        tap downbtn
        expect frame zm16_mc 3
        go zoom16
        !tap skip_btn mcSkip.btn1
        expect label zoom16
        expect locked
        wait 1
        tap zm16_mc.obj16)");
}

TEST_F(Quorrel, ASolvedPuzzleIsDealtAgainWithoutItsButtons) {
    resume(quorrelSlot, "zoom62", {}, {{"puzzle62", 1}});
    // Solved or not, the tiles still slide: only the three buttons are gone.
    play(R"(
        expect hidden hint_btn
        expect hidden reset_btn
        expect hidden skip_btn
        tap puzz62.i2
        expect frame puzz62.i5 7)");
}

TEST_F(Quorrel, TheEmptyPuzzleViewIsSkippedWithNoPageAndNoMove) {
    resume(quorrelSlot, "zoom63");
    play(R"(
        tap reset_btn skip_btn mcSkip.btn1
        expect store puzzle63 1
        expect hidden reset_btn
        expect pages 0
        tap downbtn
        expect label main3)");
}

TEST_F(Quorrel, AFreeCellTappedAloneGlowsUntilTheNextCancellation) {
    resume(quorrelSlot, "zoom61");
    // The second cell joins the first in glowing; tapping it again clears both.
    play("tap puzz61.i7 puzz61.i1");
    EXPECT_THAT(glowing("puzz61", 11), testing::ElementsAre(1, 7));
    play("tap puzz61.i1");
    EXPECT_THAT(glowing("puzz61", 11), testing::IsEmpty());
}

TEST_F(Quorrel, TheWinningMoveLeadsBackAfter600Ms) {
    makeTheWinningMove();
    play(R"(
        !wait 599
        expect store puzzle61 -
        !wait 1
        expect label zoom24)");
}

TEST_F(Quorrel, TheWinningMoveCountsThoughThePuzzleIsLeftAtOnce) {
    makeTheWinningMove();
    // The win is stored although its 600 ms have not passed, and the reward can be taken in
    // "zoom24".
    play(R"(
        tap downbtn
        expect label main2
        expect store puzzle61 1
        go zoom24
        tap zm24_mc.obj24)");
}

// A reset at 99 ms finds the win untested and undoes it. At 100 ms the test has been made, so the
// reset comes too late and the view still leads back to "zoom24".
TEST_F(Quorrel, AResetUndoesTheWinningMoveOnlyBeforeItIsTested) {
    makeTheWinningMove();
    play("!wait 99\ntap reset_btn\nexpect store puzzle61 -");
    makeTheWinningMove();
    play("!wait 100\ntap reset_btn\nexpect label zoom24");
}

}  // namespace
}  // namespace lk
