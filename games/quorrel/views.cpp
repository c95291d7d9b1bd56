/*
 * Lays the game out as a table of views, from the rooms and their close-ups to the locks, puzzles
 * and inventory items, and supplies the boards of two puzzles. The rows work together through
 * named progress variables and item numbers: one row gives an item or sets a variable, and another
 * takes or tests it. Three small callbacks handle what the rows can't state as data: showing the
 * Fire again, spending the Fire Stick and leaving through the blasted gate.
 */
#include "games/quorrel/quorrel.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"
#include "patterns/record.hpp"

namespace lk::quorrel {
namespace {

// Must match the record's number for "Fire Stick"; "zoom18" gives this item.
constexpr int fireStick = 19;
// Made in the Fire Stick's close-up, "iner5", and needed in two places: "zoom20" and the second
// stage of "zoom29".
constexpr int fire = 32;

// Runs at the end of "zoom20", which takes the Fire with `.kept = true`. The item has to show
// again there, because "zoom29" asks for it as use 2, once "puzzle41" is set.
void giveTheFireBack(GameFace& game, Clip& /*brazier*/) {
    game.visibletrue(fire);
}

// "iner5" is the Fire Stick's own close-up and also where the Fire is taken from. The stick
// therefore stays in the strip until "puzzle32" reaches 2, the value that goes with taking the
// Fire; at 1 the player can still come back for it.
void spendTheFireStick(GameFace& game, Clip& /*stick*/) {
    if (game.progress["puzzle32"] >= 2) game.visiblefalse(fireStick);
}

// Offered at the last frame of "zoom29". The label test limits the move to a player who stands in
// that view, so the clip reaching this stage anywhere else does not carry them off to "main4".
void walkThroughTheBlast(GameFace& game, Clip& /*gate*/) {
    // Arriving at "main4" calls endAfter(1000), so this jump starts the ending. The action holds
    // `game` by reference, which must still exist when the delay of 10 has passed.
    if (game.standsAt("zoom29")) game.after(10, [&game] { game.gameMc.gotoAndStop("main4"); });
}

}  // namespace

// Cells count from 1, and entry n of `neighbours` lists the cells joined to cell n. Each link
// stands in both cells' lists (3 names 6, and 6 names 3), so edit them in pairs. The single face 1
// starts in cell 11; its shortest way to goal cell 7 is five links, through 9, 6, 3 and 2.
FreeCellMove keyStone() {
    return {
        .start = {2, 2, 2, 2, 2, 2, 3, 3, 2, 3, 1},
        .neighbours = {{3}, {7, 3}, {1, 2, 4, 6}, {3, 5}, {6, 4, 10}, {3, 5, 9}, {2}, {9}, {6, 8, 10, 11}, {9, 5}, {9}},
        .goalCell = 7,
    };
}

// A three by three grid, numbered row by row from 1. Face 9, the gap, is in the middle cell at the
// start and in the goal, and the goal is the start read backwards. That exchanges four pairs of
// tiles (8 and 1, 7 and 2, 6 and 3, 5 and 4), an even number, so slides can reach it; exchanging
// just two tiles in either list would make the puzzle unsolvable.
GapSlide altarTiles() {
    return {
        .start = {8, 7, 6, 5, 9, 4, 3, 2, 1},
        .goal = {1, 2, 3, 4, 9, 5, 6, 7, 8},
        .neighbours = {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {5, 3, 9}, {4, 8}, {7, 5, 9}, {6, 8}},
        .gap = 9,
    };
}

// Clues run from items to locks: "iner1" counts "puzzle34", which is the clue for "zoom6". Items
// run in chains: Symbol 23 goes into "zoom24", whose puzzle "zoom61" leads back to Diamond 24; the
// four Diamonds in "zoom28" give the Dynamite; the Dynamite and the Thread fill "zoom29", whose
// "puzzle41" then lets the Fire in. A label's number need not be its item's: "zoom19" gives item
// 20 and "zoom30" gives 33.
std::vector<View> views() {
    // clang-format off
    std::vector<View> rows{
        // The sun portal's chamber
        plainView("main1"),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom7", "main1", {"obj7", 7, "puzzle7"}),
        pickUpView("zoom10", "main1", {"obj10", 10, "puzzle10"}),
        pickUpView("zoom19", "main1", {"obj20", 20, "puzzle20"}),
        pickUpView("zoom25", "main1", {"obj25", 25, "puzzle25"}),
        targetView("zoom5", "main1", {.clip = "zm5_mc", .takes = board({1, 2, 3, 4}, "puzzle5"),
                                      .rewards = {{"obj5", 5, "puzzle5", 2}}}),
        lockView("zoom11", "main1", {.clip = "zm11_mc", .counter = "puzzle11",
                                     .clue = "puzzle35", .spends = {6, 7, 8, 9, 10},
                                     .rewards = {{"obj11", 11, "puzzle11", 2}}}),
        targetView("zoom15", "main1", {.clip = "zm15_mc", .takes = item(14), .rewards = {{"obj15", 15, "puzzle15"}}}),
        lockView("zoom21", "main1", {.clip = "zm21_mc", .counter = "puzzle21",
                                     .rewards = {{"obj21", 21, "puzzle21", 2}}}),
        stagedView("zoom23", "main1", {.clip = "zm23_mc", .stages = {
            {.at = 1, .takes = item(22), .filled = stopAt(2)},
            {.at = 2, .takes = item(21), .filled = playFrom(3)},
            {.at = LastFrame{}, .rewards = {{"obj23", 23, "puzzle23"}}}}}),

        // The cistern
        plainView("main2"),
        pickUpView("zoom2", "main2", {"obj2", 2, "puzzle2"}),
        pickUpView("zoom8", "main2", {"obj8", 8, "puzzle8"}),
        pickUpView("zoom14", "main2", {"obj14", 14, "puzzle14"}),
        pickUpView("zoom26", "main2", {"obj26", 26, "puzzle26"}),
        lockView("zoom6", "main2", {.clip = "zm6_mc", .counter = "puzzle6",
                                    .clue = "puzzle34", .spends = {5}, .rewards = {{"obj6", 6, "puzzle6", 2}}}),
        targetView("zoom12", "main2", {.clip = "zm12_mc", .takes = item(11), .rewards = {{"obj12", 12, "puzzle12"}}}),
        targetView("zoom13", "main2", {.clip = "zm13_mc", .takes = item(12), .rewards = {{"obj13", 13, "puzzle13"}}}),
        padView("zoom18", "main2", {.clip = "zm18_mc", .keys = 9, .sequence = {1, 4, 8, 6, 3, 2},
                                    .armedBy = "puzzle37", .counter = "puzzle18", .bar = "loadMc1",
                                    .rewards = {{"obj18", 18, "puzzle18", 2}, {"obj19", fireStick, "puzzle19"}}}),
        frameGateView("zoom24", "main2", {.clip = "zm24_mc", .takes = item(23), .puzzle = "zoom61",
                                          .solved = "puzzle61", .revealed = "puzzle40",
                                          .rewards = {{"obj24", 24, "puzzle24"}}}),
        puzzleView("zoom61", "main2", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom24",
                                       .puzzle = freeCellMove(keyStone()), .dealtWhenSolved = true,
                                       .win = {.delay = 500}}),

        // The tomb gallery
        plainView("main3"),
        pickUpView("zoom3", "main3", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom9", "main3", {"obj9", 9, "puzzle9"}),
        pickUpView("zoom22", "main3", {"obj22", 22, "puzzle22"}),
        pickUpView("zoom27", "main3", {"obj27", 27, "puzzle27"}),
        pickUpView("zoom30", "main3", {"obj33", 33, "puzzle33"}),
        frameGateView("zoom16", "main3", {.clip = "zm16_mc", .takes = board({13, 15}, "puzzle38"), .puzzle = "zoom62",
                                          .solved = "puzzle62", .revealed = "puzzle39", .unlocksAtGate = false,
                                          .rewards = {{"obj16", 16, "puzzle16"}}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom16",
                                       .puzzle = gapSlide(altarTiles()), .dealtWhenSolved = true}),
        lockView("zoom17", "main3", {.clip = "zm17_mc", .counter = "puzzle17",
                                     .clue = "puzzle36", .spends = {16}, .rewards = {{"obj17", 17, "puzzle17", 2}}}),
        targetView("zoom20", "main3", {.clip = "zm20_mc", .takes = {.kinds = {fire}, .kept = true},
                                       .atEnd = giveTheFireBack}),
        targetView("zoom28", "main3", {.clip = "zm28_mc", .takes = board({24, 25, 26, 27}, "puzzle28"),
                                       .rewards = {{"obj28", 28, "puzzle28", 2}, {"obj29", 29, "puzzle29"},
                                                   {"obj30", 30, "puzzle30"}, {"obj31", 31, "puzzle31"}}}),
        stagedView("zoom29", "main3", {.clip = "zm29_mc", .stages = {
            {.at = 1, .takes = board({28, 29, 30, 31, 33}, "puzzle41"), .filled = stopAt(2)},
            {.at = 2, .takes = Filling{.kinds = {fire}, .use = 2, .guard = {{"puzzle41"}}}, .filled = playFrom(3)},
            {.at = LastFrame{}, .offers = walkThroughTheBlast}}}),

        // The way out
        plainView("main4", "", [](GameFace& game) { game.endAfter(1000); }),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzle34"}),
        clueCloseUp("iner2", {.sets = "puzzle35",
                              .parts = {{"puzzle6", 2}, {"puzzle7"}, {"puzzle8"}, {"puzzle9"}, {"puzzle10"}}}),
        tapCloseUp("iner3", {.clip = "in3_mc", .counter = "puzzle36"}),
        tapCloseUp("iner4", {.clip = "in4_mc", .counter = "puzzle37"}),
        targetView("iner5", "", {.clip = "in5_mc", .takes = board({18, 20}, "puzzle32"),
                                 .rewards = {{"obj32", fire, "puzzle32", 2}}, .atEnd = spendTheFireStick}),

        // Nothing leads to it
        puzzleView("zoom63", "main3", {.clip = "puzz63", .solved = "puzzle63", .dealtWhenSolved = true}),
    };
    // clang-format on
    return rows;
}

}  // namespace lk::quorrel
