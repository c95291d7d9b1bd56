/*
 * Lays out the game's rooms, close-ups and items as a list of views, and gives the rules of its
 * two puzzles. The views are chained by items and by marks: what one hands out or records, another
 * takes, spends or waits for as its clue. The functions at the top are hooks that views run on
 * entry or at a clip's end. The last of them opens the gate in main3, whose final frame ends the
 * play.
 */
#include "games/crovanta/crovanta.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"

namespace lk::crovanta {
namespace {

// Won in zoom14, looked at in iner2, and spent in zoom15.
constexpr int clueBark = 14;
// Won in zoom18 and spent in zoom19, whose clue puzzlein3 comes from the close-up iner3.
constexpr int barkScroll = 17;
// Won in main1; its close-up iner5 gives the clue of zoom18, which spends it and hands out the
// other scroll.
constexpr int hideScroll = 34;

void readTheBoard(GameFace& game) {
    // Seeing the board is enough: this mark is the clue of the lock in zoom11.
    game.progress.set("puzzle10", 1);
}

/// The key has turned: back out to the smithy, where the gate opens.
void backToTheSmithy(GameFace& game, Clip& /*lock*/) {
    // A player who has already left the lock must not be pulled into the smithy.
    if (game.standsAt("zoom34")) game.gameMc.gotoAndStop("main3");
}

/// With the key turned the bar lifts and the gate swings open, a moment after the player stands before it.
void openTheGate(GameFace& game, Clip& /*gate*/) {
    // At 0 the key has not been used, and at 2 the opening is already recorded, so only 1 starts
    // the wait.
    if (game.progress["i33_hit"] != 1) return;
    game.enablefalse();
    // The game is captured by reference and has to outlive the wait.
    game.after(200, [&game] {
        // Recorded before the place is tested, so that the gate counts as open even if the player
        // leaves during the wait. The first stage of main3 passes at 2.
        game.progress.set("i33_hit", 2);
        if (!game.standsAt("main3")) return;
        // Frame 1 is the shut gate, so the opening plays from 2.
        if (Clip* gate = game.gameMc.find("main3_mc")) gate->gotoAndPlay(2);
    });
}

}  // namespace

// Four of the rings share no place: 1 to 6, 7 to 12, 13 to 18, and the small one of 19 to 21. Each
// of the three pairs ties the small ring to one of the large ones, so a value crosses between
// large rings by way of the small one. Turning {21, 12} at the start trades the 3 at place 21 for
// the 4 at place 12. Start and goal must hold the same values: six each of 1, 2 and 3, and three
// of 4.
RingRotation wheelRings() {
    return {
        .start = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 1, 2, 3, 1, 2, 3},
        .goal = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 4, 4, 4},
        .rings = {{1, 2, 3, 4, 5, 6},
                  {19, 20, 21},
                  {7, 8, 9, 10, 11, 12},
                  {13, 14, 15, 16, 17, 18},
                  {21, 12},
                  {6, 20},
                  {19, 18}},
        .locksContainer = true,
    };
}

// Sixteen places in four rows of four, each listing the places next to it in its row and column: 6
// has 5, 2, 7 and 10. There is no gap, so a move exchanges two neighbours. At the start the 10 at
// place 1 can trade with the 11 at place 2 or the 6 at place 5. The start has to hold 1 to 16 once
// each, or the goal cannot be reached.
Swap dragonSquares() {
    return {
        .start = {10, 11, 8, 7, 6, 9, 12, 5, 4, 3, 16, 2, 1, 13, 15, 14},
        // clang-format off
        .neighbours = {{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8},
                       {1, 6, 9}, {5, 2, 7, 10}, {3, 6, 11, 8}, {4, 12, 7},
                       {10, 5, 13}, {9, 6, 11, 14}, {12, 10, 7, 15}, {8, 11, 16},
                       {9, 14}, {13, 10, 15}, {14, 11, 16}, {12, 15}},
        // clang-format on
        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
        .keepsChoiceOnReset = true,
    };
}

// Some views work in pairs. Item 15, used in zoom16, gives zoom17 its clue i15_hit, and puzzle17
// then finishes zoom16; zoom21 and zoom22 do the same with i20_hit. Clip names need not follow the
// view's number: zoom62 uses puzz63, and zoom61 uses mc42. The gates zoom33 and zoom28 name these
// puzzles, which return to them, so both ends have to change together.
std::vector<View> views() {
    // clang-format off
    return {
        // The long hall
        targetView("main1", "", {.clip = "main1_mc", .takes = item(16), .rewards = {{"obj34", hideScroll, "puzzle34"}}}),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom2", "main1", {"obj2", 2, "puzzle2"}),
        pickUpView("zoom3", "main1", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom12", "main1", {"obj11", 11, "puzzle12"}),
        pickUpView("zoom27", "main1", {"obj27", 27, "puzzle27"}),
        pickUpView("zoom30", "main1", {"obj30", 30, "puzzle30"}),
        targetView("zoom9", "main1", {.clip = "puzz9", .takes = board({1, 2, 3, 4, 5, 6, 7, 8}, "i1_hit1"),
                                      .rewards = {{"obj9", 9, "puzzle9"}}}),
        finishedWhen({{"puzzle17"}}, targetView("zoom16", "main1", {.clip = "puzz16", .takes = item(15)})),
        lockView("zoom17", "main1", {.clip = "puzz17", .counter = "puzzle17", .clue = "i15_hit",
                                     .rewards = {{"obj16", 16, "puzzle17", 2}}}),
        labelGateView("zoom33", "main1", {.clip = "puzz33", .takes = board({29, 30, 31, 32}, "i29_hit1"),
                                          .door = "door3", .puzzle = "zoom62", .solved = "puzzle62",
                                          .replayFrom = "a2", .reward = {"obj33", 33, "puzzle33"}}),
        puzzleView("zoom62", "main1", {.clip = "puzz63", .solved = "puzzle62", .returnsTo = "zoom33",
                                       .puzzle = swapPuzzle(dragonSquares()),
                                       .win = {.delay = 500, .locksInput = false, .testsLabel = false}}),

        // The yard
        plainView("main2"),
        pickUpView("zoom5", "main2", {"obj5", 5, "puzzle5"}),
        pickUpView("zoom6", "main2", {"obj6", 6, "puzzle6"}),
        pickUpView("zoom7", "main2", {"obj7", 7, "puzzle7"}),
        pickUpView("zoom8", "main2", {"obj8", 8, "puzzle8"}),
        pickUpView("zoom25", "main2", {"obj25", 25, "puzzle25"}),
        pickUpView("zoom26", "main2", {"obj26", 26, "puzzle26"}),
        pickUpView("zoom31", "main2", {"obj31", 31, "puzzle31"}),
        finishedWhen({{"puzzle11"}}, plainView("zoom10", "main2", readTheBoard)),
        lockView("zoom11", "main2", {.clip = "puzz11", .counter = "puzzle11", .clue = "puzzle10",
                                     .rewards = {{"obj10", 10, "puzzle11", 2}}}),
        targetView("zoom14", "main2", {.clip = "puzz14", .takes = board({9, 13}, "i9_hit1"),
                                       .rewards = {{"obj14", clueBark, "puzzle14"}}}),
        lockView("zoom15", "main2", {.clip = "puzz15", .counter = "puzzle15", .clue = "puzzlein2",
                                     .spends = {clueBark}, .rewards = {{"obj15", 15, "puzzle15", 2}}}),
        lockView("zoom22", "main2", {.clip = "puzz22", .counter = "puzzle22", .clue = "i20_hit",
                                     .rewards = {{"obj21", 21, "puzzle22", 2}, {"obj22", 22, "puzzle221"}}}),

        // The smithy by the gate
        stagedView("main3", "", {.clip = "main3_mc", .stages = {
            {.at = 1, .passedWhen = {{"i33_hit", 2}}, .offers = openTheGate, .variables = {"i33_hit"}},
            {.at = LastFrame{}, .unlocks = false, .offers = endsThePlay(2000)}}}),
        pickUpView("zoom23", "main3", {"obj23", 23, "puzzle23"}),
        pickUpView("zoom24", "main3", {"obj24", 24, "puzzle24"}),
        pickUpView("zoom32", "main3", {"obj32", 32, "puzzle32"}),
        targetView("zoom13", "main3", {.clip = "puzz13", .takes = item(11), .rewards = {{"obj12", 12, "puzzle13"}}}),
        lockView("zoom18", "main3", {.clip = "puzz18", .counter = "puzzle18", .clue = "puzzlein5",
                                     .spends = {hideScroll}, .rewards = {{"obj17", barkScroll, "puzzle18", 2}}}),
        lockView("zoom19", "main3", {.clip = "puzz19", .counter = "puzzle19", .clue = "puzzlein3",
                                     .spends = {barkScroll}, .rewards = {{"obj18", 18, "puzzle19", 2}}}),
        targetView("zoom20", "main3", {.clip = "puzz20", .takes = item(18), .rewards = {{"obj19", 19, "puzzle20"}}}),
        finishedWhen({{"puzzle22"}}, targetView("zoom21", "main3", {.clip = "puzz21", .takes = item(20)})),
        labelGateView("zoom28", "main3", {.clip = "puzz28", .takes = board({22, 23, 24, 25, 26, 27}, "i22_hit1"),
                                          .door = "door2", .puzzle = "zoom61", .solved = "puzzle61",
                                          .reward = {"obj28", 28, "puzzle28"}}),
        puzzleView("zoom61", "main3", {.clip = "mc42", .solved = "puzzle61", .returnsTo = "zoom28",
                                       .puzzle = ringRotation(wheelRings())}),
        targetView("zoom29", "main3", {.clip = "puzz29", .takes = board({21, 28}, "i21_hit1"),
                                       .rewards = {{"obj29", 29, "puzzle29"}}}),
        withoutRoomCopy(targetView("zoom34", "main3", {.clip = "puzz34", .takes = item(33),
                                                       .atEnd = backToTheSmithy})),

        // The things that open in the hand
        targetView("iner1", "", {.clip = "in1_mc", .takes = item(10), .rewards = {{"obj13", 13, "puzzlein1"}}}),
        tapCloseUp("iner2", {.clip = "in2_mc", .counter = "puzzlein2"}),
        tapCloseUp("iner3", {.clip = "in3_mc", .counter = "puzzlein3"}),
        tapCloseUp("iner4", {.clip = "in4_mc", .counter = "puzzlein4", .rewards = {{"obj20", 20, "puzzlein4", 2}}}),
        tapCloseUp("iner5", {.clip = "in5_mc", .counter = "puzzlein5"}),
    };
    // clang-format on
}

}  // namespace lk::crovanta
