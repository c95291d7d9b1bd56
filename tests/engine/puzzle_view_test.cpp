// Puzzle rows and the swap rules, tried on the nine tiles of Quorrel's altar ("zoom62", back to "zoom16").

#include "games/brimwick/brimwick.hpp"
#include "patterns/ring_rotation.hpp"
#include "patterns/swap.hpp"
#include "tests/engine/playing.hpp"

namespace lk {
namespace {

// These tests put a puzzle of their own choosing behind Quorrel's altar view and play it by
// script, so that a single option of the row or of the swap rules is on trial at a time. The
// fixture replaces the view's row, resumes a save there and reads the outcome from the clips: a
// cell's frame is the face it shows. Script steps with "!" go on at once, while the plain ones
// first let the game settle, so checks in the middle of a move need the "!" form. Face lists run
// by place, the first entry being place 1.
const Faces inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
const Faces firstTwoCrossed{2, 1, 3, 4, 5, 6, 7, 8, 9};
// Entry n lists the places beside place n, counted from 1 on a grid of three by three: the fifth,
// {2, 4, 6, 8}, belongs to the middle. Every pair is listed from both sides, so a swap is allowed
// whichever piece is tapped first.
const PlaceLists gridNeighbours{{2, 4},    {1, 3, 5}, {2, 6},    {1, 5, 7}, {2, 4, 6, 8},
                                {5, 3, 9}, {4, 8},    {7, 5, 9}, {6, 8}};

class PuzzleRows : public Playing {
protected:
    /// Quorrel's altar with this row, entered from a save.
    void enterWith(PuzzleRow row, const Json& store = Json::object()) {
        // These four settings overwrite whatever the caller put in the row, so a test can vary
        // only the others.
        row.clip = "puzz62";
        row.solved = "puzzle62";
        row.returnsTo = "zoom16";
        row.win.locksInput = false;  // nothing would unlock it in "zoom16", which expects to be entered otherwise
        changeViews([&](std::vector<View>& views) { rowOf(views, "zoom62") = puzzleView("zoom62", "main3", row); });
        resume(quorrelSlot, "zoom62", {}, store);
        play("expect label zoom62");
    }

    int face(int place) { return rig().clip("puzz62.i" + std::to_string(place)).frame(); }
    Point where(int place) { return rig().clip("puzz62.i" + std::to_string(place)).pose.position; }
};

// The deal starts as 2 1 3 ... 9. Crossing places 3 and 9 and then crossing them back leaves only
// the first two wrong, so the last pair of taps wins.
TEST_F(PuzzleRows, TwoTappedPiecesCrossWhileNothingTakesThePointer) {
    enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder})});
    const Point home = where(1);
    play(R"(
        tap puzz62.i3
        !tap puzz62.i9
        !wait 100
        expect locked
        wait 1)");
    EXPECT_EQ(face(3), 9);
    EXPECT_EQ(face(9), 3);
    EXPECT_EQ(where(1), home);
    play("tap puzz62.i9 puzz62.i3 puzz62.i1 puzz62.i2\nexpect label zoom16\nexpect store puzzle62 1");
}

// The refused pair must also let go of piece 1. Were it still chosen, the next two taps on it
// would free it and choose it again, and the tap on place 2 would cross 2 and 1 and win too early.
// As it is, places 2 and 3 cross, giving 2 3 1.
TEST_F(PuzzleRows, NeighbourSwapsRefuseOthersAndAPredicateCanBeTheGoal) {
    const auto firstIsOne = [](const Faces& faces) { return faces.front() == 1; };
    enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .neighbours = gridNeighbours, .won = firstIsOne})});
    play("tap puzz62.i1 puzz62.i9\nexpect unlocked");
    EXPECT_EQ(face(1), 2);
    play("tap puzz62.i1 puzz62.i1 puzz62.i2 puzz62.i3");  // a piece tapped twice is let go too
    EXPECT_EQ(face(2), 3);
    play("tap puzz62.i3 puzz62.i2 puzz62.i2 puzz62.i1\nexpect label zoom16");
}

// If the choice outlives the reset, the tap on place 9 completes a swap and 9 shows face 3.
// Otherwise that tap is a first choice and 9 keeps its own face.
TEST_F(PuzzleRows, AResetKeepsAChosenPieceIfTheRulesSaySo) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps);
        enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder, .keepsChoiceOnReset = keeps})});
        play("tap puzz62.i3 reset_btn puzz62.i9");
        EXPECT_EQ(face(9), keeps ? 3 : 9);
        // In the run that keeps choices, this leaves piece 3 chosen on departure; in the other it
        // completes the pair begun with 9. A choice that survived re-entry would make the tap on
        // place 4 a swap.
        play("tap puzz62.i3\ntap downbtn");
        game().gameMc.gotoAndStop("zoom62");
        play("tap puzz62.i4");
        EXPECT_EQ(face(4), 4) << "a fresh arrival forgets the choice";
    }
}

TEST_F(PuzzleRows, AResetCancelsTheStepsOfTheEarlierDeal) {
    enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder})});
    // The reset comes 420 ms after the winning pair's second tap. The further 1000 ms give any
    // step left over from the first deal time to show itself, as a lock or a jump to "zoom16".
    play(R"(
        !tap puzz62.i1
        !tap puzz62.i2
        !wait 420
        !tap reset_btn
        wait 1000
        expect unlocked
        expect label zoom62)");
    EXPECT_EQ(face(1), 2) << "the crossing was dealt away";
    // The new deal must be fully playable: the same two taps now win.
    play("tap puzz62.i1 puzz62.i2\nexpect label zoom16");
}

// The player leaves 600 ms after the second tap, before the win has led anywhere. The win is
// stored in both runs; only a row that tests the label then leaves the player in "main3", while
// the other still jumps to "zoom16".
TEST_F(PuzzleRows, TheWinFollowsTheRowsDelayLockAndLabelTest) {
    for (const bool testsLabel : {true, false}) {
        SCOPED_TRACE(testsLabel);
        enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder}),
                   .win = {.delay = 500, .locksInput = false, .testsLabel = testsLabel}});
        play(R"(
            !tap puzz62.i1
            !tap puzz62.i2
            !wait 600
            !tap downbtn
            wait 1000
            expect store puzzle62 1
            expect unlocked)");
        play(testsLabel ? "expect label main3" : "expect label zoom16");
    }
}

// Both runs show face 2 at place 1, so the deal does not depend on the variable. The taps that
// would win have an effect only when it is 1.
TEST_F(PuzzleRows, AnInertPuzzleIsDealtButWaitsForItsVariable) {
    // A variable that nothing else in the game uses.
    for (const int awake : {0, 1}) {
        enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder}), .inertUntil = "puzzle71"},
                  {{"puzzle71", awake}});
        EXPECT_EQ(face(1), 2);
        play("tap puzz62.i1 puzz62.i2");
        play(awake == 1 ? "expect label zoom16" : "expect label zoom62");
    }
}

TEST_F(PuzzleRows, CellsCanActOnPressAndFacesCanTravelByWayOfOtherPlaces) {
    // A press on a corner sends its face round by the middle of the edge to the next corner, and that one's back.
    const Deal corners = [](const PuzzleTable& table) {
        // The handler ignores which cell was pressed, so a press on the middle cell also starts
        // the corners' exchange.
        table.arm(
            "i", 9,
            [](const PuzzleTable& pressed, int) {
                pressed.move({1, 3}, {{2}, {2}}, [] {});
            },
            On::press);
    };
    enterWith({.puzzle = {firstTwoCrossed, corners}});
    const Point middle = where(2);
    const Point corner = where(3);
    // The button stays down until both position checks are done, which shows that the press alone
    // starts the move. Each leg takes about 200 ms: at 201 ms the first face is by the middle of
    // the edge, and at 398 ms it has nearly reached the corner.
    play("!press puzz62.i5\n!wait 201");
    EXPECT_NEAR(where(1).x, middle.x, 3);
    play("!wait 197");
    EXPECT_NEAR(where(1).x, corner.x, 3);
    play("release\nwait 10");
    EXPECT_EQ(face(1), 3);
    // Place 3 now has the face 2 that place 1 was dealt. The clips themselves end at their own
    // places, and it is their frames that change over.
    EXPECT_EQ(face(3), 2);
    EXPECT_EQ(where(3), corner);
}

TEST_F(PuzzleRows, ASolvedPuzzleShowsItsSolvedLook) {
    // Face 9 is neither what the deal puts at place 1 nor what the goal wants there, so only this
    // action can account for it.
    const ClipAction finished = [](GameFace&, Clip& clip) { clip["i1"].gotoAndStop(9); };
    enterWith({.puzzle = swapPuzzle({.start = firstTwoCrossed, .goal = inOrder}), .solvedLook = finished},
              {{"puzzle62", 1}});
    EXPECT_EQ(face(1), 9);
    play("expect hidden skip_btn");
}

TEST_F(PuzzleRows, ARingCanHoldTheWholeGameStillWhileItTurns) {
    // Brimwick's rings, behind the theatre's jigsaw panel.
    for (const bool locks : {false, true}) {
        SCOPED_TRACE(locks);
        // A copy, so setting the lock does not change the rings that the game itself uses.
        RingRotation rings = brimwick::rings();
        rings.locksContainer = locks;
        changeViews([&](std::vector<View>& views) {
            rowOf(views, "zoom61") =
                puzzleView("zoom61", "main4", {.clip = "puzz61", .solved = "puzzle61", .puzzle = ringRotation(rings)});
        });
        resume(brimwickSlot, "zoom61");
        play("expect label zoom61\n!tap puzz61.n1\n!wait 50");
        EXPECT_EQ(game().container.takesPointer, !locks);
        play("wait 300\nexpect unlocked");
        EXPECT_TRUE(game().container.takesPointer);
    }
}

}  // namespace
}  // namespace lk
