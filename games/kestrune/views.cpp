/*
 * Lays out the screens of Kestrune and holds the rules of its clock and wheel puzzles. views()
 * returns them as one list, by room and then by item, built with the pattern helpers and adjusted
 * here where a screen needs more. The screens are tied together by named progress marks and item
 * numbers: what one view sets or hands out is what another waits for. Both puzzles animate through
 * slide() and take their start and goal from clock() and wheel().
 */
#include "games/kestrune/kestrune.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"
#include "patterns/puzzle_view.hpp"

namespace lk::kestrune {
namespace {

constexpr Milliseconds slideTime = 200;  // a tile or a clock plate on its way to the next place
constexpr Milliseconds exitDelay = 200;  // the exit key has turned; the door swings a moment later

// The cupboard's plaster and the scroll go once their work is done, the calculator once the laptop has taken its code.
constexpr int calculator = 4;
// zoom13 hands it out under puzzle131, and the pad in zoom16 lists it among the items it spends.
constexpr int plaster = 12;
// Reward of the lock in zoom17, spent at the gate in zoom21. Its close-up counts puzzlein8, which
// also switches the clock on.
constexpr int scroll = 17;

/// The whiteboard's half of the pedestal's code counts once the notebook has given its own half, in either order.
void readTheCode(GameFace& game) {
    // Both marks are tested together, so whichever screen comes second sets door1, the clue that
    // the lock in zoom3 waits for. Repeating the call writes the same 1 again.
    if (game.progress.reached(Marks{{"puzzle1"}, {"puzzlein1"}})) game.progress.set("door1", 1);
}

void lookAtTheWhiteboard(GameFace& game) {
    // Set before readTheCode() looks, or the whiteboard's own half would be missing from the test:
    // with the notebook already read, this visit would leave door1 unset.
    game.progress.set("puzzle1", 1);
    readTheCode(game);
}

/// Views that lead back to their room once their clip has played, when the player still stands there.
ClipAction backTo(std::string view, std::string room) {
    // The action runs long after this call has returned, so it owns both names. The standsAt test
    // covers a clip that ends when the player has already moved on; without it they would be
    // pulled back to the room.
    return [view = std::move(view), room = std::move(room)](GameFace& game, Clip&) {
        if (game.standsAt(view)) game.gameMc.gotoAndStop(room);
    };
}

/// The glass door: the card has opened it once, and it stays open.
View glassDoor() {
    // i6_hit has three steps. Below 1 the door stays as it is; at 1 it swings and the mark moves
    // on to 2; at 2 the stage counts as passed, so the opening is not played on later visits.
    const auto swing = [](GameFace& game, Clip& door) {
        if (game.progress["i6_hit"] < 1) return;
        game.enablefalse();
        door.gotoAndPlay(2);
        game.progress.set("i6_hit", 2);
    };
    View view =
        stagedView("main1", "", {"main1_mc", {{.passedWhen = {{"i6_hit", 2}}, .offers = swing}, {.at = LastFrame{}}}});
    // Appended, not assigned, so the names stagedView() has already gathered stay in the list.
    view.variables.emplace_back("i6_hit");
    return view;
}

/// The fire exit: the key has turned in it, the door swings open, and the suite is left behind.
View fireExit() {
    const auto swing = [](GameFace& game, Clip& door) {
        if (game.progress["i28_hit"] < 1) return;
        game.enablefalse();
        // The clip may be gone when the delay ends, so it is held weakly and locked before use.
        // The mark is set ahead of that check: i28_hit becomes 2 even if there is no door left to
        // play.
        game.after(exitDelay, [&game, held = std::weak_ptr(door.shared())] {
            game.progress.set("i28_hit", 2);
            if (const auto opening = held.lock()) opening->gotoAndPlay(2);
        });
    };
    // Unlike the glass door, this clip has work to do on its last frame, where endsThePlay() takes
    // over.
    View view = stagedView("main2", "",
                           {"main2_mc",
                            {{.passedWhen = {{"i28_hit", 2}}, .offers = swing},
                             {.at = LastFrame{}, .unlocks = false, .offers = endsThePlay(2000)}}});
    view.variables.emplace_back("i28_hit");
    return view;
}

/// The laptop's password screen: its dials come up with it, and wait for the calculator's code.
ClipStage codeScreen() {
    ClipStage stage = lockStage("a2", {.giving = {"puzzlein2", 1, "a2"}, .clue = "puzzlein3"});
    // The lock's own action is copied into the new one before it is replaced; without that copy
    // the dials would appear but the lock would never be armed. The dials are made visible first,
    // then the lock starts.
    stage.offers = [arm = stage.offers](GameFace& game, Clip& laptop) {
        for (Clip* dial : laptop.series("q", 4)) dial->visible = true;
        arm(game, laptop);
    };
    return stage;
}

/// Slides each face one place on along the cycle, with the container's own pointer switch off until they are home.
void slide(const PuzzleTable& table, const Cycle& cycle, Scheduler::Action done) {
    // Only the faces change place for good. The clips travel for show, are put back at their
    // starting points and then take on the new faces, so a place number means the same spot after
    // every turn.
    GameFace& game = table.game();
    game.lockContainer();
    std::vector<Point> homes;
    for (const Clip* place : table.cells()) homes.push_back(place->pose.position);
    // Cycles count places from 1 and homes from 0, hence the minus 1. With the clock's ring {4,
    // 13}, i = 0 sends place 4 to homes[12], where place 13 sits, and i = 1 wraps round and sends
    // place 13 to homes[3]. The positions were all read before the first tween, so no clip aims at
    // a spot that is already moving.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        const Point stop = homes.at(cycle[(i + 1) % cycle.size()] - 1);
        game.tween(table.cell(cycle[i]), {.duration = slideTime, .x = stop.x, .y = stop.y});
    }
    table.after(slideTime, [table, cycle, homes, done = std::move(done)] {
        // The new faces are worked out in full before the loop touches a clip, since a place
        // changed early would otherwise feed its new face to the next one.
        const Faces next = moved(table.faces(), cycle);
        auto home = homes.begin();
        auto face = next.begin();
        for (Clip* place : table.cells()) {
            place->pose.position = *home;
            table.game().tween(*place, {.x = home->x, .y = home->y});
            place->gotoAndStop(*face++);
            ++home;
        }
        table.clearGlow();
        // Unlocked before done() runs, so that a lock taken by whatever follows the turn, such as
        // a win, is not lifted again here.
        table.game().unlockContainer();
        done();
    });
}

/// The lobby clock: each knob turns its ring; set right, the clock glows before the player is sent back.
Puzzle clockPuzzle() {
    const RingRotation rules = clock();
    // Knobs count from 1 and rings from 0: knob 2 turns rings.at(1), the pair of places 4 and 13.
    // The goal is compared in the callback, when the slide is over and the faces have been
    // updated.
    const auto turned = [rules](const PuzzleTable& table, int knob) {
        slide(table, rules.rings.at(knob - 1), [table, goal = rules.goal] {
            if (table.faces() == goal) table.clip().gotoAndPlay(2);
            table.winIfShowing(goal);
        });
    };
    // One knob of the n series is armed for each ring, three at present, so another ring needs
    // another knob clip.
    return {rules.start,
            [turned, knobs = rules.rings.size()](const PuzzleTable& table) { table.arm("n", knobs, turned); }};
}

/// Until the blueprint has been read the clock is switched off, with nothing to press.
View clockView() {
    // This is the puzzle behind the gate in zoom21: both name puzzle61 as the solved mark, and the
    // clock returns there.
    View view = puzzleView("zoom61", "main3",
                           {.clip = "puzz61",
                            .solved = "puzzle61",
                            .returnsTo = "zoom21",
                            .puzzle = clockPuzzle(),
                            .dealtWhenSolved = true,
                            .inertUntil = "puzzlein8"});
    // The arrival that puzzleView() made is kept and runs first; the cover and the three buttons
    // are then set to suit puzzlein8. As this is checked on each arrival, reading the scroll
    // between two visits is enough to bring the clock to life.
    view.arrive = [enter = view.arrive](GameFace& game) {
        enter(game);
        const bool read = game.progress.reached(Mark{"puzzlein8"});
        for (const char* button : {"skip_btn", "reset_btn", "hint_btn"}) {
            game.gameMc[button].visible = read;
        }
        game.gameMc["puzz61"]["clockOff"].visible = !read;
        if (read) return;
        // Reached only while the scroll is unread. The script for frame 1 holds the clip still
        // under its cover and puts the fourteen plates on their first frame instead of on the
        // starting faces.
        game.gameMc["puzz61"].setScript(1, [](Clip& clip) {
            clip.stop();
            clip["clockOff"].visible = true;
            for (Clip* plate : clip.series("i", clock().start.size())) plate->gotoAndStop(1);
        });
    };
    return view;
}

// wheel() holds the bare rules; the movement is added here, so the discs slide just as the clock's
// plates do.
Puzzle wheelPuzzle() {
    GapSlide rules = wheel();
    rules.motion = slide;
    return gapSlide(rules);
}

/// Once whole, the wheel is shown whole.
void wholeWheel(GameFace& /*game*/, Clip& clip) {
    // The series is asked for as many discs as the goal has faces, nine, so disc and face advance
    // in step.
    const Faces whole = wheel().goal;
    auto face = whole.begin();
    for (Clip* disc : clip.series("i", whole.size())) disc->gotoAndStop(*face++);
}

}  // namespace

// start and goal give the face on each of the fourteen places, while rings name places. The two
// short rings swap a pair: from the start, one turn of {4, 13} exchanges the 6 on place 4 with the
// 13 on place 13. They share places 4 and 10 with the long ring, which is how faces get to and
// from places 13 and 14. Face 13 occurs twice, so either copy may end on either of the last two
// places.
RingRotation clock() {
    return {
        .start = {9, 8, 7, 6, 5, 4, 3, 2, 1, 10, 13, 12, 13, 11},
        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13},
        .rings = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {4, 13}, {14, 10}},
    };
}

// Row n lists the places next to place n. Places 1 to 8 form a circle in which 8 meets 1 again,
// and place 9 is the hub that touches them all. The links are mirrored, as 1 names 8 and 8 names
// 1, and should stay so when edited. Face 9 starts on place 8 and has to end on the hub.
GapSlide wheel() {
    return {
        .start = {2, 5, 6, 8, 1, 3, 4, 9, 7},
        .goal = {1, 2, 3, 4, 5, 6, 7, 8, 9},
        .neighbours = {{8, 2, 9},
                       {1, 3, 9},
                       {2, 4, 9},
                       {3, 5, 9},
                       {4, 6, 9},
                       {5, 7, 9},
                       {6, 8, 9},
                       {1, 7, 9},
                       {1, 2, 3, 4, 5, 6, 7, 8}},
        .gap = 9,
    };
}

// One chain shows how the entries depend on each other. Whiteboard and notebook set door1, which
// the lock in zoom3 needs; it gives key 2 for zoom4, which gives laptop 3. The opened laptop sets
// door2 for zoom6, whose bag 5 yields item 10. That goes into zoom7 and arms the pad in zoom8,
// which gives card 6 for zoom9. Renaming a mark or renumbering an item breaks the chain at that
// link.
std::vector<View> views() {
    const auto whiteboard = [] {
        View view = finishedWhen({{"puzzle3"}}, plainView("zoom1", "main1", lookAtTheWhiteboard));
        // puzzle1, puzzlein1 and door1 are what readTheCode() reads and writes; puzzle3 decides
        // when the view is finished.
        view.variables = {"puzzle1", "puzzlein1", "door1", "puzzle3"};
        return view;
    };
    // Looking at these clocks sets puzzle22, the clue for the lock in zoom23. That lock counts
    // puzzle23, which in turn marks this view as finished.
    const auto worldClocks = [] {
        View view = finishedWhen(
            {{"puzzle23"}}, plainView("zoom22", "main1", [](GameFace& game) { game.progress.set("puzzle22", 1); }));
        view.variables = {"puzzle22", "puzzle23"};
        return view;
    };
    const auto laptopLock = [] {
        const auto unlocked = [](GameFace& game, Clip&) {
            game.visiblefalse(calculator);
            game.progress.set("door2", 1);
        };
        // puzzlein2 follows the laptop along: the tap stage carries it with 0, the code screen
        // with 1, and the lock button turns at 2. The last stage takes the calculator away and
        // sets door2 for the lock in zoom6.
        View view = stagedView("iner2", "",
                               {"in2_mc",
                                {tapStage("a1", {.giving = {"puzzlein2", 0, "a1"}}),
                                 codeScreen(),
                                 {.at = "a3", .offers = unlocked, .variables = {"door2"}}}});
        view.arrive = [](GameFace& game) {
            game.gameMc["lock1"].gotoAndStop(game.progress.reached(Mark{"puzzlein2", 2}) ? 2 : 1);
        };
        return view;
    };
    const auto notebook = [] {
        // The tap gives the notebook's half, puzzlein1, and the last frame then runs the same test
        // as the whiteboard. puzzle1 and door1 are listed because that test reads the one and may
        // set the other.
        View view = stagedView("iner1", "",
                               {"in1_mc",
                                {tapStage(1, {.giving = {"puzzlein1", 0, "a1"}}),
                                 {.at = LastFrame{},
                                  .offers = [](GameFace& game, Clip&) { readTheCode(game); },
                                  .variables = {"puzzle1", "door1"}}}});
        return view;
    };

    // clang-format off
    return {
        // The open-plan floor
        glassDoor(),
        whiteboard(),
        worldClocks(),
        pickUpView("zoom2", "main1", {"obj1", 1, "puzzle2"}),
        pickUpView("zoom5", "main1", {"obj4", calculator, "puzzle5"}),
        lockView("zoom3", "main1", {.clip = "puzz3", .counter = "puzzle3", .clue = "door1", .spends = {1},
                                    .rewards = {{"obj2", 2, "puzzle3", 2}}}),
        targetView("zoom4", "main1", {.clip = "puzz4", .takes = item(2), .rewards = {{"obj3", 3, "puzzle4"}}}),
        lockView("zoom6", "main1", {.clip = "puzz6", .counter = "puzzle6", .clue = "door2", .spends = {3},
                                    .rewards = {{"obj5", 5, "puzzle6", 2}}}),
        finishedWhen({{"puzzle18"}}, targetView("zoom7", "main1", {.clip = "puzz7", .takes = item(10)})),
        padView("zoom8", "main1", {.clip = "puzz8", .keyPrefix = "q", .keys = 5,
                                   .sequence = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
                                                4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5},
                                   .armedBy = "i10_hit", .counter = "puzzle18", .bar = "loadMc1",
                                   .rewards = {{"obj6", 6, "puzzle18", 2}}}),
        finishedWhen({{"i6_hit"}}, targetView("zoom9", "main1", {.clip = "puzz9", .takes = item(6),
                                                                .atEnd = backTo("zoom9", "main1")})),

        // The meeting room
        fireExit(),
        pickUpView("zoom10", "main2", {"obj7", 7, "puzzle10"}),
        pickUpView("zoom19", "main2", {"obj19", 19, "puzzle19"}),
        pickUpView("zoom20", "main2", {"obj20", 20, "puzzle20"}),
        pickUpView("zoom24", "main2", {"obj23", 23, "puzzle24"}),
        pickUpView("zoom25", "main2", {"obj24", 24, "puzzle25"}),
        targetView("zoom11", "main2", {.clip = "puzz11", .takes = item(7), .rewards = {{"obj8", 8, "puzzle11"}}}),
        targetView("zoom12", "main2", {.clip = "puzz12", .takes = item(9), .rewards = {{"obj11", 11, "puzzle12"}}}),
        targetView("zoom13", "main2", {.clip = "puzz13", .takes = item(11),
                                       .rewards = {{"obj13", 13, "puzzle13"}, {"obj12", plaster, "puzzle131"}}}),
        targetView("zoom29", "main2", {.clip = "puzz29", .takes = board({25, 26, 27}, "i25_hit1"),
                                       .rewards = {{"obj28", 28, "puzzle29"}}}),
        withoutRoomCopy(targetView("zoom30", "main2", {.clip = "puzz30", .takes = item(28),
                                                       .atEnd = backTo("zoom30", "main2")})),

        // The director's office
        plainView("main3"),
        pickUpView("zoom15", "main3", {"obj15", 15, "puzzle15"}),
        pickUpView("zoom18", "main3", {"obj18", 18, "puzzle8"}),
        pickUpView("zoom27", "main3", {"obj26", 26, "puzzle27"}),
        pickUpView("zoom28", "main3", {"obj27", 27, "puzzle28"}),
        targetView("zoom14", "main3", {.clip = "puzz14", .takes = item(13), .rewards = {{"obj14", 14, "puzzle14"}}}),
        padView("zoom16", "main3", {.clip = "puzz16", .keyPrefix = "q", .keys = 4,
                                        .sequence = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,
                                                     4, 4, 4, 4, 4},
                                        .armedBy = "puzzlein6", .counter = "puzzle16", .bar = "loadMc1",
                                        .rewards = {{"obj16", 16, "puzzle16", 2}}, .spends = {plaster}}),
        lockView("zoom17", "main3", {.clip = "puzz17", .counter = "puzzle17", .clue = "i14_hit", .spends = {15},
                                     .rewards = {{"obj17", scroll, "puzzle17", 2}}}),
        lockView("zoom23", "main3", {.clip = "puzz23", .counter = "puzzle23", .clue = "puzzle22",
                                     .rewards = {{"obj22", 22, "puzzle23", 2}}}),
        labelGateView("zoom21", "main3", {.clip = "puzz21", .takes = board({16, 18, 19, 20}, "i16_hit1"),
                                         .door = "door3", .puzzle = "zoom61", .solved = "puzzle61",
                                         .reward = {"obj21", 21, "puzzle21"}, .spends = {scroll}}),
        clockView(),
        labelGateView("zoom26", "main3", {.clip = "puzz26", .takes = board({21, 22, 23, 24}, "i21_hit1"),
                                          .door = "door4", .puzzle = "zoom62", .solved = "puzzle62",
                                          .reward = {"obj25", 25, "puzzle26"}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom26",
                                       .puzzle = wheelPuzzle(),
                                       .win = {.locksInput = false, .testsLabel = false},
                                       .solvedLook = wholeWheel}),

        // The items
        notebook(),
        laptopLock(),
        clueCloseUp("iner3", {.sets = "puzzlein3"}),
        pickUpView("iner4", "", {"obj10", 10, "puzzlein4"}),
        tapCloseUp("iner5", {.clip = "in5_mc", .counter = "puzzlein5", .rewards = {{"obj9", 9, "puzzlein5", 2}}}),
        tapCloseUp("iner6", {.clip = "in6_mc", .counter = "puzzlein6"}),
        targetView("iner7", "", {.clip = "in7_mc", .takes = item(14)}),
        tapCloseUp("iner8", {.clip = "in8_mc", .counter = "puzzlein8"}),
    };
    // clang-format on
}

}  // namespace lk::kestrune
