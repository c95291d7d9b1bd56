/*
 * Describes the game's scenes as a list of views, with the rules of its two puzzles and the few
 * steps that are special to single views. Progress runs through named marks: one view sets a
 * variable, and another takes it as its clue or as the sign that it is finished. Items link views
 * in the same way, a kind won in one being taken or spent in another. The names are plain strings,
 * so a changed one has to be carried through the other views and the record.
 */
#include "games/brimwick/brimwick.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/ring_rotation.hpp"

namespace lk::brimwick {
namespace {

// Won in zoom18, laid on the book in iner4, and spent by the lock in zoom19.
constexpr int magnifier = 18;

void showTheAtticDoor(GameFace& game) {
    // Both clips bear names that the tap router follows, so the one that is visible decides where
    // a tap leads: to the door's close-up, or, once the key is used, straight to the library.
    const bool open = game.progress["i11_hit"] >= 1;
    game.gameMc["main2"].visible = open;
    game.gameMc["zoom11"].visible = !open;
}

void goDownstairs(GameFace& game, Clip& /*door*/) {
    game.gameMc.gotoAndStop("main2");
}

/// The clue of the mask's lock is half on the cleaned mirror and half on the portrait, seen in either order.
void joinTheHalves(GameFace& game) {
    // Sets the clue of the lock in zoom27. Both views call this because either may come last: with
    // the portrait seen first, puzzle26 alone is not enough, and the call from zoom25 completes
    // the pair.
    if (game.progress.reached(Marks{{"puzzle26"}, {"i25_hit"}})) game.progress.set("door2", 1);
}

void seeThePortrait(GameFace& game) {
    // Set before the test, which would otherwise miss the portrait when the mirror was cleaned
    // first.
    game.progress.set("puzzle26", 1);
    joinTheHalves(game);
}

void putTheMagnifierDown(GameFace& game, Clip& book) {
    // The book only borrows the magnifier. It goes back into the strip while puzzle19 is below 1,
    // and is kept out from then on, as the lock in zoom19 spends it.
    game.progress["puzzle19"] >= 1 ? game.visiblefalse(magnifier) : game.visibletrue(magnifier);
    // Back to the first frame, so that the magnifier can be laid on again.
    book.gotoAndStop(1);
}

}  // namespace

// Places count from 1 to 21, and one place can lie on several rings: 3 is on the first, fourth and
// seventh. Turning only moves values about, so start and goal must hold the same ones, here 1 to 7
// three times each. The pairs {3, 7} and {7, 11} are the sole links between three groups of
// places. Without them the group of 1 to 4 and 13 to 15, which starts with a single 4, could not
// get the three that its goal asks for.
RingRotation rings() {
    return {
        .start = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7},
        .goal = {1, 1, 7, 1, 2, 2, 7, 2, 3, 3, 7, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
        .rings = {{1, 2, 3, 4},
                  {5, 6, 7, 8},
                  {9, 10, 11, 12},
                  {3, 13, 14, 15},
                  {7, 16, 17, 18},
                  {11, 19, 20, 21},
                  {3, 7},
                  {7, 11}},
    };
}

// Each link between places stands in both lists: 1 names 4, and 4 names 1. The 7 is the gap, which
// starts and ends at place 7. That place borders on 4 and 6, so the first move is either piece 4
// or piece 1.
GapSlide roundels() {
    return {
        .start = {2, 6, 5, 4, 3, 1, 7},
        .goal = {1, 2, 3, 4, 5, 6, 7},
        .neighbours = {{4, 2}, {5, 1, 3, 6, 4}, {6, 2}, {1, 5, 2, 7}, {4, 6, 2}, {7, 3, 2, 5}, {4, 6}},
        .gap = 7,
    };
}

// The second argument is the room that a view belongs to, empty for rooms and items. Where a lock
// shares its counter with its first reward, that reward is marked at 2, and a second reward has a
// mark of its own. So iner6 asks for puzzle21 at 2, but for puzzle211 without a number. A gate and
// its puzzle name each other, as zoom37 and zoom61 do, and have to be kept in step.
std::vector<View> views() {
    const std::vector<int> candles{27, 28, 29, 30, 31};
    // Lets iner8 pass its first stage. Candle 27 is the second reward of zoom27, hence puzzle271.
    // The stage's lambda copies the list, as it runs after this function has returned.
    const Marks candlesFound{{"puzzle271"}, {"puzzle28"}, {"puzzle29"}, {"puzzle30"}, {"puzzle31"}};
    // One set of candles serves both zoom32 and zoom33. Spending waits for both locks, or the
    // first to open would take the candles that the other still needs.
    const Marks bothCandleLocksOpen{{"puzzle32"}, {"puzzle33"}};
    // zoom25 and zoom26 serve the clue of this lock, so its opening finishes them both.
    const Marks maskLockOpen{{"puzzle27"}};

    // clang-format off
    return {
        // The attic dressing room
        plainView("main1", "", showTheAtticDoor),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom5", "main1", {"obj5", 5, "puzzle5"}),
        pickUpView("zoom6", "main1", {"obj6", 6, "puzzle6"}),
        pickUpView("zoom7", "main1", {"obj7", 7, "puzzle7"}),
        pickUpView("zoom8", "main1", {"obj8", 8, "puzzle8"}),
        pickUpView("zoom10", "main1", {"obj10", 10, "puzzle10"}),
        targetView("zoom2", "main1", {.clip = "puzz2", .takes = item(1), .rewards = {{"obj2", 2, "puzzle2"}}}),
        lockView("zoom3", "main1", {.clip = "puzz3", .counter = "puzzle3",
                                    .clue = "puzzlein1", .spends = {2}, .rewards = {{"obj3", 3, "puzzle3", 2}}}),
        targetView("zoom9", "main1", {.clip = "puzz9", .takes = board({3, 4, 5, 6, 7, 8}, "i3_hit1"),
                                      .rewards = {{"obj9", 9, "puzzle9"}}}),
        withoutRoomCopy(targetView("zoom11", "main1", {.clip = "puzz11", .takes = item(11), .atEnd = goDownstairs})),
        lockView("zoom21", "main1", {.clip = "puzz21", .counter = "puzzle21",
                                     .clue = "puzzlein5", .spends = {19},
                                     .rewards = {{"obj21", 21, "puzzle21", 2}, {"obj22", 22, "puzzle211"}}}),

        // The library
        plainView("main2"),
        pickUpView("zoom12", "main2", {"obj12", 12, "puzzle12"}),
        pickUpView("zoom14", "main2", {"obj14", 14, "puzzle14"}),
        pickUpView("zoom17", "main2", {"obj17", 17, "puzzle17"}),
        pickUpView("zoom22", "main2", {"obj23", 23, "puzzle22"}),
        lockView("zoom19", "main2", {.clip = "puzz19", .counter = "puzzle19",
                                     .clue = "i18_hit", .spends = {magnifier, 13},
                                     .rewards = {{"obj19", 19, "puzzle19", 2}}}),
        lockView("zoom24", "main2", {.clip = "puzz24", .counter = "puzzle24",
                                     .clue = "door1", .spends = {20, 21, 22, 23},
                                     .rewards = {{"obj25", 25, "puzzle24", 2}}}),
        finishedWhen(maskLockOpen, plainView("zoom26", "main2", seeThePortrait)),
        lockView("zoom33", "main2", {.clip = "puzz33", .counter = "puzzle33",
                                     .clue = "i44_hit", .spends = candles, .spendsWhen = bothCandleLocksOpen,
                                     .rewards = {{"obj34", 34, "puzzle33", 2}, {"obj35", 35, "puzzle331"}}}),
        targetView("zoom34", "main2", {.clip = "puzz34", .takes = item(35), .rewards = {{"obj36", 36, "puzzle34"}}}),

        // The conservatory
        plainView("main3"),
        pickUpView("zoom16", "main3", {"obj16", 16, "puzzle16"}),
        pickUpView("zoom23", "main3", {"obj24", 24, "puzzle23"}),
        pickUpView("zoom28", "main3", {"obj28", 28, "puzzle28"}),
        pickUpView("zoom29", "main3", {"obj29", 29, "puzzle29"}),
        pickUpView("zoom38", "main3", {"obj40", 40, "puzzle38"}),
        targetView("zoom18", "main3", {.clip = "puzz18", .takes = board({14, 15, 16, 17}, "i14_hit1"),
                                       .rewards = {{"obj18", magnifier, "puzzle18"}}}),
        lockView("zoom27", "main3", {.clip = "puzz27", .counter = "puzzle27", .clue = "door2",
                                     .rewards = {{"obj26", 26, "puzzle27", 2}, {"obj27", 27, "puzzle271"}}}),
        labelGateView("zoom39", "main3", {.clip = "puzz39", .takes = item(40), .door = "door5", .puzzle = "zoom62",
                                          .solved = "puzzle62", .reward = {"obj41", 41, "puzzle39"}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom39",
                                       .puzzle = gapSlide(roundels())}),
        targetView("zoom41", "main3", {.clip = "puzz41", .takes = board({39, 41, 42}, "i39_hit1"),
                                       .rewards = {{"obj43", 43, "puzzle41"}}}),

        // The theatre, whose cabinet is the way out
        targetView("main4", "", {.clip = "main4_mc", .takes = item(43), .atEnd = endsThePlay(2000)}),
        pickUpView("zoom15", "main4", {"obj15", 15, "puzzle15"}),
        pickUpView("zoom20", "main4", {"obj20", 20, "puzzle20"}),
        pickUpView("zoom30", "main4", {"obj30", 30, "puzzle30"}),
        pickUpView("zoom31", "main4", {"obj31", 31, "puzzle31"}),
        pickUpView("zoom36", "main4", {"obj38", 38, "puzzle36"}),
        pickUpView("zoom40", "main4", {"obj42", 42, "puzzle40"}),
        lockView("zoom13", "main4", {.clip = "puzz13", .counter = "puzzle13",
                                     .clue = "puzzlein3", .spends = {12}, .rewards = {{"obj13", 13, "puzzle13", 2}}}),
        finishedWhen(maskLockOpen, targetView("zoom25", "main4", {
            .clip = "puzz25", .takes = item(25), .atEnd = [](GameFace& game, Clip&) { joinTheHalves(game); }})),
        lockView("zoom32", "main4", {.clip = "puzz32", .counter = "puzzle32",
                                     .clue = "i44_hit", .spends = candles, .spendsWhen = bothCandleLocksOpen,
                                     .rewards = {{"obj32", 32, "puzzle32", 2}, {"obj33", 33, "puzzle321"}}}),
        targetView("zoom35", "main4", {.clip = "puzz35", .takes = board({24, 32, 36}, "i24_hit1"),
                                       .rewards = {{"obj37", 37, "puzzle35"}}}),
        labelGateView("zoom37", "main4", {.clip = "puzz37", .takes = board({33, 34, 37, 38}, "i33_hit1"),
                                          .door = "door4", .puzzle = "zoom61", .solved = "puzzle61",
                                          .reward = {"obj39", 39, "puzzle37"}}),
        puzzleView("zoom61", "main4", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom37",
                                       .puzzle = ringRotation(rings())}),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzlein1"}),
        targetView("iner2", "", {.clip = "in2_mc", .takes = item(10), .rewards = {{"obj11", 11, "puzzlein2"}}}),
        clueCloseUp("iner3", {.sets = "puzzlein3"}),
        targetView("iner4", "", {.clip = "in4_mc", .takes = {.kinds = {magnifier}, .kept = true, .repeats = true},
                                 .atEnd = putTheMagnifierDown}),
        clueCloseUp("iner5", {.sets = "puzzlein5"}),
        clueCloseUp("iner6", {.sets = "door1", .parts = {{"puzzle20"}, {"puzzle21", 2}, {"puzzle211"}, {"puzzle22"}}}),
        tapCloseUp("iner7", {.clip = "in7_mc", .counter = "puzzlein7", .rewards = {{"obj44", 44, "puzzlein7", 2}}}),
        stagedView("iner8", "", {.clip = "in8_mc", .stages = {
            {.at = "a1", .passedWhen = candlesFound,
             .offers = [=](GameFace& game, Clip& clip) { showParts(game.progress, clip, candlesFound); }},
            {.at = "a2", .takes = item(44), .filled = playFrom("a2")},
            {.at = "a3"}}}),
    };
    // clang-format on
}

}  // namespace lk::brimwick
