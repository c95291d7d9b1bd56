#include <array>
#include <cmath>

#include "games/ydrossel/ydrossel.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/exchange.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"

namespace lk::ydrossel {
namespace {

constexpr int scroll = 1;
constexpr int hammer = 2;
constexpr int knife = 10;
constexpr int milkPowder = 17;
constexpr int scrollOfTheChest = 20;
constexpr int plate = 27;

/// Moves the player on from a view, but never from a place that the player has since reached.
ClipAction leadsTo(std::string view, std::string room) {
    return [view = std::move(view), room = std::move(room)](GameFace& game, Clip&) {
        if (game.standsAt(view)) game.gameMc.gotoAndStop(room);
    };
}

/// The room copy holds the view's hotspot, which goes once the view's work is done.
ClipAction hidesItsHotspot(std::string view, Marks done) {
    return [view = std::move(view), done = std::move(done)](GameFace& game, Clip& clip) {
        Clip* hotspot = clip.find(view);
        if (hotspot != nullptr && game.progress.reached(done)) hotspot->visible = false;
    };
}

/// A tool with two uses: hidden in its slot after the first, it shows again until the second is done too.
void spendOnceBothUsed(GameFace& game, int kind, const Marks& uses, const std::string& bothDone = "") {
    const bool done = game.progress.reached(uses);
    if (done && !bothDone.empty()) game.progress.set(bothDone, 1);
    done ? game.visiblefalse(kind) : game.visibletrue(kind);
}

void hammerRule(GameFace& game, Clip& /*target*/) {
    spendOnceBothUsed(game, hammer, {{"i2_hit"}, {"i2_hit1"}}, "door1");
}

void knifeRule(GameFace& game, Clip& /*target*/) {
    spendOnceBothUsed(game, knife, {{"i10_hit"}, {"i10_hit1"}});
}

/// Once a door is open, the way through it leads on from the room itself.
void showTheStair(GameFace& game) {
    game.gameMc["main3"].visible = game.progress.reached(Mark{"i9_hit"});
}

/// The closed door to the hall stands until the printed sheet has opened it.
void showTheHallDoor(GameFace& game) {
    const bool open = game.progress.reached(Mark{"i34_hit"});
    game.gameMc["door"].visible = !open;
    game.gameMc["main4"].visible = open;
}

/// The front door swings open once the great key has drawn its bolt; the ending follows.
StagedClip frontDoor() {
    const auto swingOpen = [](GameFace& game, Clip& door) {
        if (!game.progress.reached(Mark{"i31_hit"})) return;
        game.enablefalse();
        game.progress.set("i31_hit", 2);
        door.gotoAndPlay(2);
    };
    const auto leave = [](GameFace& game, Clip&) { game.endAfter(2000); };
    return {.clip = "puzz321",
            .stages = {{.at = 1, .passedWhen = {{"i31_hit", 2}}, .offers = swingOpen},
                       {.at = LastFrame{}, .offers = leave}}};
}

/// The pad by the hall door, then the print plate behind its shutter, then the way through.
StagedClip hallDoor() {
    const Pad pad{.clip = "puzz26",
                  .keyPrefix = "q",
                  .keys = 2,
                  .sequence = {1, 2, 1, 1, 2, 2, 1},
                  .armedBy = "puzzlein4",
                  .counter = "puzzle26",
                  .bar = "loadMc1"};
    return {.clip = "puzz26",
            .stages = {padStage("a1", pad),
                       {.at = "a2",
                        .takes = item(34),
                        .filled = playOn(),
                        .offers = [](GameFace& game, Clip&) { game.visiblefalse(plate); }},
                       {.at = "a3", .offers = leadsTo("zoom26", "main4")}}};
}

/// Three items in a fixed order, each at its own stage, then the reward.
StagedClip inTurn(std::string clip, std::array<int, 3> kinds, const Reward& reward) {
    return {.clip = std::move(clip),
            .stages = {{.at = "a1", .takes = item(kinds[0]), .filled = playOn()},
                       {.at = "a2", .takes = item(kinds[1]), .filled = playOn()},
                       {.at = "a3", .takes = item(kinds[2]), .filled = playOn()},
                       {.at = "a4", .rewards = {reward}}}};
}

View withBar(View view) {
    view.arrive = [](GameFace& game) {
        Clip& bar = game.gameMc["loadMc1"];
        bar.gotoAndStop(game.progress.reached(Mark{"puzzle26"}) ? bar.lastFrame() : 1);
    };
    return view;
}

// The star: nine leaves round a hub, each joined to the hub alone. A bead is tapped, then a free cell.
constexpr int hub = 10;
constexpr int freeCell = 9;
constexpr Milliseconds starSettle = 200;  // the beads rest before they exchange faces
/// Each face's value, from face 1; a free cell counts nothing.
constexpr std::array<int, 10> beadValue{0, 9, 8, 6, 7, 3, 4, 10, 5, 0};

/// The four plaques: two leaves add to 17, two to 13, one less the other is 1, two add to 15.
bool starSolved(const Faces& faces) {
    const auto v = [&faces](int cell) { return beadValue.at(faces.at(cell - 1)); };
    return v(2) + v(3) == 17 && v(5) + v(4) == 13 && v(7) - v(6) == 1 && v(9) + v(8) == 15;
}

// The slate: a press turns a dial a step; a hollow takes its piece only while both its dials stand upright.
constexpr double dialStep = 45;
constexpr Milliseconds dialTurn = 200;
constexpr Milliseconds hollowFill = 250;
/// Each dial's angle at the deal, from dial 1.
constexpr std::array<double, 5> dialStart{0, 180, 135, 225, 90};
/// The two dials that close each hollow, from hollow 1.
constexpr std::array<std::array<int, 2>, 5> hollowDials{{{0, 0}, {4, 3}, {2, 3}, {1, 4}, {1, 2}}};

Clip& child(const PuzzleTable& table, const char* prefix, int number) {
    return table.clip()[prefix + std::to_string(number)];
}

bool upright(const Clip& dial) {
    return std::lround(dial.pose.rotation) % 360 == 0;
}

/// A dial stays put once a hollow that it closes holds its piece.
bool frozen(const PuzzleTable& table, int dial) {
    for (int hollow = 1; hollow < std::ssize(hollowDials); ++hollow) {
        if (std::ranges::count(hollowDials[hollow], dial) > 0 && child(table, "h", hollow).visible) return true;
    }
    return false;
}

void turnDial(const PuzzleTable& table, int number) {
    if (frozen(table, number)) return;
    Clip& dial = child(table, "n", number);
    turn(table.game(), dial, dialStep, dialTurn, [held = std::weak_ptr(dial.shared())] {
        // Whole degrees, within one turn.
        if (const auto turned = held.lock())
            turned->pose.rotation = double((std::lround(turned->pose.rotation) % 360 + 360) % 360);
    });
}

/// Where each seated piece was let go, so that a reset shows it there again.
struct Seats {
    std::weak_ptr<Clip> on;
    std::array<std::optional<Point>, 5> at;
};

}  // namespace

Puzzle star() {
    const auto free = [](const PuzzleTable& table, int place) { return table.cell(place).frame() == freeCell; };
    return exchangePuzzle({.start = {9, 8, 7, 6, 5, 4, 3, 9, 2, 1},
                           .choosable = [free](const PuzzleTable& table, int place) { return !free(table, place); },
                           .dropsChoice = [free](const PuzzleTable& table, int place) { return !free(table, place); },
                           .allowed = [](int first, int second) { return first == hub || second == hub; },
                           .move =
                               [](const PuzzleTable& table, int first, int second, const Scheduler::Action& done) {
                                   table.move({first, second}, done, starSettle);
                               },
                           .won = starSolved});
}

Puzzle slate() {
    const auto seats = std::make_shared<Seats>();
    const auto seatable = [](const PuzzleTable& table, int piece) {
        const auto& [one, other] = hollowDials.at(piece);
        return upright(child(table, "n", one)) && upright(child(table, "n", other));
    };
    const auto seated = [seats](const PuzzleTable& table, int piece) {
        seats->at.at(piece) = child(table, "i", piece).pose.position;
        Clip& hollow = child(table, "h", piece);
        hollow.pose.alpha = 0;
        fade(table.game(), hollow, 1, hollowFill);
    };
    const auto alsoDeals = [seats](const PuzzleTable& table) {
        if (seats->on.lock() != table.clip().shared()) *seats = {.on = table.clip().shared()};
        GameFace& game = table.game();
        for (int number = 1; number < std::ssize(dialStart); ++number) {
            Clip& dial = child(table, "n", number);
            dial.pose.rotation = dialStart.at(number);
            game.tween(dial, {.rotation = dialStart.at(number)});
            dial.handCursor = true;
            // A piece seated before the reset stands over its hollow again, no longer seated.
            if (const auto at = std::exchange(seats->at.at(number), std::nullopt)) {
                Clip& piece = child(table, "i", number);
                piece.pose.position = *at;
                game.tween(piece, {.x = at->x, .y = at->y});
            }
        }
        table.arm("n", dialStart.size() - 1, turnDial, On::press);
    };
    // Pieces `i1` … `i4` go to the holes' own areas, and a release tries all four: one left over its hole by a
    // reset is seated by the next release once its dials stand upright.
    return pieceDrag({.pieces = 4,
                      .piecePrefix = "i",
                      .areaPrefix = "",
                      .releaseTriesEvery = true,
                      .seatable = seatable,
                      .seated = seated,
                      .alsoDeals = alsoDeals});
}

std::vector<View> views() {
    // clang-format off
    return {
        // The study
        plainView("main1", "", showTheStair),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom14", "main1", {"obj14", 14, "puzzle14"}),
        pickUpView("zoom21", "main1", {"obj23", 23, "puzzle21"}),
        pickUpView("zoom27", "main1", {"obj28", 28, "puzzle27"}),
        lockView("zoom2", "main1", {.clip = "puzz2", .counter = "puzzle2", .clue = "puzzlein1", .spends = {scroll},
                                    .rewards = {{"obj2", hammer, "puzzle2", 2}}}),
        targetView("zoom3", "main1", {.clip = "puzz3", .takes = {.kinds = {hammer}, .kept = true},
                                      .rewards = {{"obj3", 3, "puzzle3"}}, .atEnd = hammerRule}),
        targetView("zoom18", "main1", {.clip = "puzz18", .takes = {.kinds = {hammer}, .kept = true, .flags = {"i2_hit1"}},
                                       .rewards = {{"obj19", 19, "puzzle18"}}, .atEnd = hammerRule}),
        targetView("zoom8", "main1", {.clip = "puzz8", .takes = board({4, 5, 6, 7}, "i4_hit1"),
                                      .rewards = {{"obj8", 8, "puzzle8"}}}),
        targetView("zoom10", "main1", {.clip = "puzz10", .takes = item(9), .atEnd = leadsTo("zoom10", "main3")}),
        finishedWhen({{"puzzle29"}}, targetView("zoom28", "main1", {.clip = "puzz28", .takes = item(28)})),

        // The workroom
        plainView("main2", "", showTheHallDoor),
        pickUpView("zoom1", "main2", {"obj1", scroll, "puzzle1"}),
        pickUpView("zoom5", "main2", {"obj5", 5, "puzzle5"}),
        pickUpView("zoom6", "main2", {"obj6", 6, "puzzle6"}),
        pickUpView("zoom15", "main2", {"obj15", 15, "puzzle15"}),
        pickUpView("zoom34", "main2", {"obj33", 33, "puzzle34"}),
        finishedWhen({}, stagedView("zoom7", "main2", {.clip = "puzz7", .stages = {
            {.takes = item(3)},
            {.at = LastFrame{}, .rewards = {{"obj7", 7, "puzzle7"}}, .offers = hidesItsHotspot("zoom7", {{"puzzle7"}})}}})),
        targetView("zoom9", "main2", {.clip = "puzz9", .takes = item(8), .rewards = {{"obj9", 9, "puzzle9"}}}),
        labelGateView("zoom17", "main2", {.clip = "puzz17", .takes = board({12, 14, 15, 16}, "i12_hit1"),
                                          .door = "door3", .puzzle = "zoom61", .solved = "puzzle61", .replayFrom = "a2",
                                          .reward = {"obj17", milkPowder, "puzzle17"}}),
        puzzleView("zoom61", "main2", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom17",
                                       .puzzle = star(), .win = {.delay = 500}}),
        withBar(stagedView("zoom26", "main2", hallDoor())),
        stagedView("zoom33", "main2", inTurn("puzz33", {32, 19, 33}, {"obj34", 34, "puzzle33"})),

        // The still-room
        plainView("main3"),
        pickUpView("zoom11", "main3", {"obj10", knife, "puzzle11"}),
        pickUpView("zoom16", "main3", {"obj16", 16, "puzzle16"}),
        pickUpView("zoom19", "main3", {"obj20", scrollOfTheChest, "puzzle19"}),
        pickUpView("zoom22", "main3", {"obj24", 24, "puzzle22"}),
        pickUpView("zoom23", "main3", {"obj25", 25, "puzzle23"}),
        pickUpView("zoom25", "main3", {"obj27", plate, "puzzle25"}),
        targetView("zoom12", "main3", {.clip = "puzz12", .takes = {.kinds = {knife}, .kept = true},
                                       .rewards = {{"obj11", 11, "puzzle12"}}, .atEnd = knifeRule}),
        targetView("zoom13", "main3", {.clip = "puzz13", .takes = item(11),
                                       .rewards = {{"obj12", 12, "puzzle131"}, {"obj13", 13, "puzzle13"}}}),
        lockView("zoom20", "main3", {.clip = "puzz20", .counter = "puzzle20", .clue = "puzzlein3",
                                     .spends = {scrollOfTheChest},
                                     .rewards = {{"obj21", 21, "puzzle20", 2}, {"obj22", 22, "puzzle201"}}}),
        labelGateView("zoom24", "main3", {.clip = "puzz24", .takes = board({22, 23, 24, 25}, "i22_hit1"),
                                          .door = "door4", .puzzle = "zoom62", .solved = "puzzle62", .replayFrom = "a2",
                                          .reward = {"obj26", 26, "puzzle24"}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom24",
                                       .puzzle = slate(), .win = {.delay = 300, .locksInput = false}}),

        // The front hall, whose door is the way out
        stagedView("main4", "", frontDoor()),
        pickUpView("zoom30", "main4", {"obj30", 30, "puzzle30"}),
        lockView("zoom29", "main4", {.clip = "puzz29", .counter = "puzzle29", .clue = "i28_hit",
                                     .rewards = {{"obj29", 29, "puzzle29", 2}}}),
        targetView("zoom31", "main4", {.clip = "puzz31", .takes = board({29, 30}, "i29_hit1"),
                                       .rewards = {{"obj31", 31, "puzzle31"}}}),
        targetView("zoom32", "main4", {.clip = "puzz32", .takes = item(31), .atEnd = leadsTo("zoom32", "main4")}),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzlein1"}),
        targetView("iner2", "", {.clip = "in2_mc", .takes = {.kinds = {knife}, .kept = true, .flags = {"i10_hit1"}},
                                 .rewards = {{"obj18", 18, "puzzlein2"}}, .atEnd = knifeRule}),
        tapCloseUp("iner3", {.clip = "in3_mc", .counter = "puzzlein3"}),
        tapCloseUp("iner4", {.clip = "in4_mc", .counter = "puzzlein4"}),
        stagedView("iner5", "", inTurn("in5_mc", {26, 18, 13}, {"obj32", 32, "puzzlein5"})),
    };
    // clang-format on
}

}  // namespace lk::ydrossel
