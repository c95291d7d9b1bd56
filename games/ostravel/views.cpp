/*
 * Builds the rooms, puzzles and close-ups of the game as one list of views, with helpers for clips
 * that need extra steps. The views are tied together by progress counters, which one raises and
 * another waits for, and by items, which one offers and another takes. Thus iner2 raises
 * puzzlein2, the clue for the lock at zoom12, which offers kind 12 for zoom13. The play ends in
 * iner9, once it has taken the kind 29 put together in iner8.
 */
#include "games/ostravel/ostravel.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"

namespace lk::ostravel {
namespace {

/// Shows a hint card beside its button, or puts it away.
void hintfun(const Event& event) {
    event.current->gotoAndStop(event.current->frame() == 1 ? 2 : 1);
}

/// The hint button of a view that is no puzzle: there until the view's work is done.
LabelHandler hintUntil(Mark done) {
    // The handler decides from progress at each arrival. Once the mark is reached it hides the
    // button and arms nothing; otherwise it returns to frame 1, which also puts away a card left
    // open on an earlier visit.
    return [done = std::move(done)](GameFace& game) {
        Clip& hint = game.gameMc["hint_btn"];
        hint.visible = !game.progress.reached(done);
        if (!hint.visible) return;
        hint.gotoAndStop(1);
        hint.arm(On::tap, "hintfun", hintfun);
    };
}

// The arrival handler cannot react to work finished during the visit, so a clip's last stage calls
// this to remove the button at once. A frame without a hint_btn is left alone.
void hideTheHint(GameFace& game, Clip& /*clip*/) {
    if (Clip* hint = game.gameMc.find("hint_btn")) hint->visible = false;
}

/// The vault door stands open: the stair behind it leads up into the workshop. In the room the open doorway itself
/// is the way up, in place of the way into the view.
void upTheStair(GameFace& game, Clip& clip) {
    // The hotspot is hidden in both places before the test stops the room's copy. Without that
    // test, an open door shown in main1 would send the player to main2 without a tap.
    if (Clip* hotspot = clip.find("zoom8")) hotspot->visible = false;
    if (!game.standsAt("zoom8")) return;
    hideTheHint(game, clip);
    game.gameMc.gotoAndStop("main2");
}

/// The new wire drops its hook into the well, once.
void downToTheWell(GameFace& game, Clip& /*drum*/) {
    // Raising door1 before the jump blocks any later one, so a player who comes back to zoom19 can
    // stay there.
    if (!game.standsAt("zoom19") || game.progress.reached(Mark{"door1"})) return;
    game.progress.set("door1", 1);
    game.gameMc.gotoAndStop("zoom20");
}

/// The three torn papers together give the locker's code, read in any order.
void joinThePapers(GameFace& game, Clip& /*paper*/) {
    // Each paper runs this at its last frame, so the test first holds at whichever is read last.
    // door4 is the clue for the lock at zoom27; a later run writes the same 1 again.
    if (game.progress.reached(Marks{{"puzzlein5"}, {"puzzlein6"}, {"puzzlein7"}})) game.progress.set("door4", 1);
}

ClipAction spending(std::vector<int> kinds) {
    return [kinds = std::move(kinds)](GameFace& game, Clip&) {
        for (const int kind : kinds) game.visiblefalse(kind);
    };
}

/// A lock whose clip plays from `opens` once its dials are right.
View lockOpening(std::string label, std::string parent, const Lock& lock, std::string opens) {
    // The items are spent at the last frame, with the rewards, and not when the dials come right.
    // At zoom10 the lock and its reward share puzzle10, and the reward's entry carries the level
    // 2.
    View view = stagedView(std::move(label), std::move(parent),
                           {lock.clip,
                            {lockStage(1, {.giving = {lock.counter, 0, std::move(opens)}, .clue = lock.clue}),
                             {.at = LastFrame{}, .rewards = lock.rewards, .offers = spending(lock.spends)}}});
    // The frame of lock1 is set from progress at each arrival. The handler keeps its own Mark
    // because the Lock given in views() is a temporary, gone by the time the handler runs.
    view.arrive = [open = Mark{lock.counter}](GameFace& game) {
        game.gameMc["lock1"].gotoAndStop(game.progress.reached(open) ? 2 : 1);
    };
    return view;
}

/// A pad whose last frame also takes the item that armed it out of the strip.
View padSpending(std::string label, std::string parent, const Pad& pad, int spent) {
    // Spending waits for the last frame because the item may still be needed to arm the pad. At
    // zoom21 it is kind 17, whose close-up iner3 raises the puzzlein3 that the pad waits for.
    View view = stagedView(
        std::move(label), std::move(parent),
        {pad.clip, {padStage(1, pad), {.at = LastFrame{}, .rewards = pad.rewards, .offers = spending({spent})}}});
    view.arrive = [solved = Mark{pad.counter}, name = pad.bar](GameFace& game) {
        Clip& bar = game.gameMc[name];
        bar.gotoAndStop(game.progress.reached(solved) ? bar.lastFrame() : 1);
    };
    return view;
}

/// One of the three torn papers: a tap opens it.
View tornPaper(std::string label, std::string clip, std::string counter) {
    const auto arm = [counter](GameFace& game, Clip& paper) {
        game.Click_Movefun(paper, {counter, game.progress[counter]});
    };
    // A paper already read passes its first stage by its own counter and reaches the last one,
    // where the three are checked again.
    return stagedView(std::move(label), "",
                      {std::move(clip),
                       {{.passedWhen = {{counter}}, .offers = arm},
                        {.at = LastFrame{},
                         .offers = joinThePapers,
                         .variables = {"puzzlein5", "puzzlein6", "puzzlein7", "door4"}}}});
}

}  // namespace

// Cells count from 1, and each link is entered at both of its ends. The main line runs
// 1-2-3-4-6-7-9-10-12-13-14, with dead ends 5, 8 and 11 off cells 4, 7 and 10. Along that line the
// goal is the start mirrored: face 1 goes from cell 1 to cell 14. At the start, face 4 has the
// free cell 5 beside it, and faces 5 and 10 both border the free cell 7.
FreeCellMove shuntingYard() {
    // The free face needs a number that no token bears, and the tokens use 1 to 10. It fills cells
    // 5, 7, 8 and 11 in start and goal alike.
    constexpr int free = 11;
    return {
        .start = {1, 2, 3, 4, free, 5, free, free, 10, 9, free, 8, 7, 6},
        .neighbours = {{2},
                       {1, 3},
                       {2, 4},
                       {3, 5, 6},
                       {4},
                       {4, 7},
                       {6, 8, 9},
                       {7},
                       {7, 10},
                       {9, 11, 12},
                       {10},
                       {10, 13},
                       {12, 14},
                       {13}},
        .freeFace = free,
        .goal = {6, 7, 8, 9, free, 10, free, free, 5, 4, free, 3, 2, 1},
    };
}

RingSwap gaugeRing() {
    // The start is the goal reversed, so face 1 has to get from place 8 to place 1. Each waypoint
    // entry names two places that lie two apart on the ring, counting past its end for {2, 8} and
    // {1, 7}.
    return {
        .start = {8, 7, 6, 5, 4, 3, 2, 1},
        .goal = {1, 2, 3, 4, 5, 6, 7, 8},
        .waypoints = {{2, 8, "d1"},
                      {2, 4, "d2"},
                      {4, 6, "d3"},
                      {6, 8, "d4"},
                      {1, 3, "d5"},
                      {3, 5, "d6"},
                      {5, 7, "d7"},
                      {1, 7, "d8"}},
    };
}

std::vector<View> views() {
    // clang-format off
    View vaultDoor = stagedView("zoom8", "main1", {.clip = "puzz8", .stages = {
        {.at = "a1", .takes = item(7), .filled = playOn()},
        {.at = "a2", .takes = item(5), .filled = playOn()},
        {.at = "a3", .offers = upTheStair}}});
    vaultDoor.arrive = hintUntil({"i5_hit"});

    // Kind 14 goes in first, then a tap raises puzzlein3. Stage a3 hides the hint during that
    // visit, and the arrival handler keeps it hidden on later ones.
    View bucket = stagedView("iner3", "", {.clip = "in3_mc", .stages = {
        {.at = 1, .takes = item(14)},
        tapStage("a2", {.giving = {"puzzlein3", 0, "a2"}}),
        {.at = "a3", .offers = hideTheHint}}});
    bucket.arrive = hintUntil({"puzzlein3"});

    // vaultDoor and bucket are copied into this list, so their arrive handlers must be set before
    // it. A gate and its puzzle name each other and share a counter: zoom25 names zoom62, which
    // returns to zoom25, and both use puzzle62. Changing a name on one side alone breaks the round
    // trip. zoom24 and zoom61 are tied in the same way by puzzle61.
    return {
        // The cellar
        plainView("main1"),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom2", "main1", {"obj2", 2, "puzzle2"}),
        pickUpView("zoom3", "main1", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom28", "main1", {"obj24", 24, "puzzle28"}),
        targetView("zoom5", "main1", {.clip = "puzz5", .takes = board({1, 2, 3, 4}, "i1_hit1"),
                                      .rewards = {{"obj5", 5, "puzzle5"}}}),
        stagedView("zoom6", "main1", {.clip = "puzz6", .stages = {
            tapStage(1, {.giving = {"puzzle6"}}),
            {.at = LastFrame{}, .rewards = {{"obj6", 6, "puzzle6", 2}}}}}),
        targetView("zoom7", "main1", {.clip = "puzz7", .takes = item(6), .rewards = {{"obj7", 7, "puzzle7"}}}),
        vaultDoor,

        // The workshop
        plainView("main2"),
        pickUpView("zoom9", "main2", {"obj8", 8, "puzzle9"}),
        pickUpView("zoom23", "main2", {"obj27", 27, "puzzle23"}),
        pickUpView("zoom26", "main2", {"obj28", 28, "puzzle26"}),
        pickUpView("zoom29", "main2", {"obj25", 25, "puzzle29"}),
        finishedWhen({{"puzzle18"}}, [] {
            // The visit itself is what counts: it sets puzzle17, which arms the pad at zoom18, and
            // that pad's puzzle18 then finishes this view. The lambda gives the View a name so
            // that variables can be set before finishedWhen takes it.
            View chalk = plainView("zoom17", "main2", [](GameFace& game) { game.progress.set("puzzle17", 1); });
            chalk.variables = {"puzzle17"};
            return chalk;
        }()),
        lockView("zoom12", "main2", {.clip = "puzz12", .counter = "puzzle12", .clue = "puzzlein2", .spends = {11},
                                     .rewards = {{"obj12", 12, "puzzle12", 2}}}),
        lockView("zoom14", "main2", {.clip = "puzz14", .counter = "puzzle14", .clue = "i12_hit",
                                     .rewards = {{"obj13", 13, "puzzle14", 2}}}),
        targetView("zoom15", "main2", {.clip = "puzz15", .takes = item(13), .rewards = {{"obj14", 14, "puzzle15"}}}),
        padSpending("zoom21", "main2", {.clip = "puzz21", .keyPrefix = "q", .keys = 3,
                                        .sequence = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                                        .armedBy = "puzzlein3", .counter = "puzzle21", .bar = "loadMc1",
                                        .rewards = {{"obj18", 18, "puzzle21", 2}}}, 17),

        // The machine shop
        plainView("main3"),
        pickUpView("zoom30", "main3", {"obj26", 26, "puzzle30"}),
        lockOpening("zoom10", "main3", {.clip = "puzz10", .counter = "puzzle10", .clue = "puzzlein1", .spends = {8},
                                        .rewards = {{"obj9", 9, "puzzle10", 2}}}, "a2"),
        targetView("zoom11", "main3", {.clip = "puzz11", .takes = item(9), .rewards = {{"obj11", 11, "puzzle11"}}}),
        padView("zoom18", "main3", {.clip = "puzz18", .keyPrefix = "q", .keys = 4,
                                    .sequence = {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4},
                                    .armedBy = "puzzle17", .counter = "puzzle18", .bar = "loadMc1",
                                    .rewards = {{"obj16", 16, "puzzle18", 2}}}),
        lockView("zoom22", "main3", {.clip = "puzz22", .counter = "puzzle22", .spends = {18},
                                     .rewards = {{"obj19", 19, "puzzle22", 2}, {"obj20", 20, "puzzle31"}}}),
        labelGateView("zoom25", "main3", {.clip = "puzz25", .takes = item(28), .door = "door3", .puzzle = "zoom62",
                                          .solved = "puzzle62", .replayFrom = "a2",
                                          .reward = {"obj22", 22, "puzzle25"}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom25",
                                       .puzzle = ringSwap(gaugeRing()), .dealtWhenSolved = true,
                                       .win = {.delay = 500, .locksInput = false}}),

        // The well house
        plainView("main4"),
        pickUpView("zoom16", "main4", {"obj15", 15, "puzzle16"}),
        finishedWhen({{"puzzle14"}}, targetView("zoom13", "main4", {.clip = "puzz13", .takes = item(12)})),
        finishedWhen({{"i16_hit"}}, targetView("zoom19", "main4", {.clip = "puzz19", .takes = item(16),
                                                                   .atEnd = downToTheWell})),
        targetView("zoom20", "main4", {.clip = "puzz20", .takes = {.kinds = {15}, .guard = {{"i16_hit"}}},
                                       .rewards = {{"obj17", 17, "puzzle20"}}}),
        labelGateView("zoom24", "main4", {.clip = "puzz24", .takes = board({20, 27}, "i20_hit1"), .door = "door2",
                                          .puzzle = "zoom61", .solved = "puzzle61", .replayFrom = "a2",
                                          .reward = {"obj21", 21, "puzzle24"}}),
        puzzleView("zoom61", "main4", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom24",
                                       .puzzle = freeCellMove(shuntingYard()), .dealtWhenSolved = true,
                                       .win = {.delay = 500}}),
        lockView("zoom27", "main4", {.clip = "puzz27", .counter = "puzzle27", .clue = "door4",
                                     .spends = {19, 21, 22}, .rewards = {{"obj23", 23, "puzzle27", 2}}}),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzlein1"}),
        tapCloseUp("iner2", {.clip = "in2_mc", .counter = "puzzlein2"}),
        bucket,
        tapCloseUp("iner4", {.clip = "in4_mc", .counter = "puzzlein4"}),
        tornPaper("iner5", "in5_mc", "puzzlein5"),
        tornPaper("iner6", "in6_mc", "puzzlein6"),
        tornPaper("iner7", "in7_mc", "puzzlein7"),
        stagedView("iner8", "", {.clip = "in8_mc", .stages = {
            {.at = "a1", .takes = item(25), .filled = playOn()},
            {.at = "a2", .takes = item(24), .filled = playOn()},
            {.at = "a3", .rewards = {{"obj29", 29, "puzzlein8"}}}}}),
        stagedView("iner9", "", {.clip = "in9_mc", .stages = {
            {.takes = item(29)},
            {.at = LastFrame{}, .unlocks = false, .offers = endsThePlay(2000)}}}),
    };
    // clang-format on
}

}  // namespace lk::ostravel
