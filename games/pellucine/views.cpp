#include "games/pellucine/pellucine.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"

namespace lk::pellucine {
namespace {

constexpr int scroll5 = 5;
constexpr int scroll6 = 6;
constexpr int scroll10 = 10;
constexpr int torch = 17;
constexpr int scroll20 = 20;

/// A clip whose first frame only leads on to its second, where it is armed.
ClipStage onToFrame2() {
    return {.offers = [](GameFace&, Clip& clip) { clip.gotoAndStop(2); }};
}

/// A lock that its view arms on frame 2 and its room copy on frame 1.
View lockOnFrame2(std::string label, std::string parent, const Lock& lock) {
    const ClipStage dials = lockStage(2, {.giving = {lock.counter}, .clue = lock.clue});
    const ClipStage open{
        .at = LastFrame{}, .rewards = lock.rewards, .offers = [spends = lock.spends](GameFace& game, Clip&) {
            for (const int kind : spends) game.visiblefalse(kind);
        }};
    ClipStage copyDials = dials;
    copyDials.at = 1;
    View view =
        stagedView(std::move(label), std::move(parent),
                   {.clip = lock.clip, .stages = {onToFrame2(), dials, open}, .roomStages = {{copyDials, open}}});
    view.arrive = [open = Mark{lock.counter}](GameFace& game) {
        game.gameMc["lock1"].gotoAndStop(game.progress.reached(open) ? 2 : 1);
    };
    return view;
}

/// The reward of a clip whose counter its own animation raises to 1: the last frame raises it too, so that a clip
/// left before its end can never hand the reward out at 1 and again at 2.
ClipAction offerOnceOpened(const Reward& reward) {
    return [reward](GameFace& game, Clip& clip) {
        if (game.progress[reward.counter] < 1) game.progress.set(reward.counter, 1);
        offer(game, clip, reward);
    };
}

// The film box opens once the tile panel is solved, and the room shows it open too. The hotspot of its view lies in
// the room's copy, which is never hidden.
StagedClip filmBox() {
    const auto opens = [](GameFace& game, Clip& clip) {
        if (game.progress.reached(Mark{"puzzle61"})) clip.gotoAndPlay(3);
    };
    const auto opened = [give = offerOnceOpened({"obj5", scroll5, "puzzle31", 2})](GameFace& game, Clip& clip) {
        game.visiblefalse(scroll20);
        give(game, clip);
    };
    return {.clip = "zm6_mc",
            .stages = {{.passedWhen = {{"puzzle61"}, {"puzzle31"}}, .offers = opens},
                       {.at = LastFrame{}, .offers = opened, .variables = {"puzzle31"}}}};
}

// The projector takes the Symbol and sends the player into its picture gate; back from it, solved, the reels turn
// and the full reel comes off. Unsolved, its gate leads back in.
StagedClip projector() {
    const auto replays = [](GameFace& game, Clip& clip) {
        if (game.progress.reached(Mark{"puzzle62"})) clip.gotoAndPlay(3);
    };
    const auto done = [give = offerOnceOpened({"obj16", 16, "puzzle17", 2})](GameFace& game, Clip& clip) {
        give(game, clip);
        Clip* hotspot = clip.find("zoom21");
        if (hotspot != nullptr && game.progress.reached(Mark{"puzzle17", 2}) && game.standsAt("main3")) {
            hotspot->pose.alpha = 0;
            hotspot->visible = false;
        }
    };
    const ClipStage waiting{.takes = Filling{.kinds = {4}, .jumpTo = "zoom62"}};
    const ClipStage finished{.at = LastFrame{}, .offers = done, .variables = {"puzzle17"}};
    return {.clip = "zm21_mc",
            .stages = {waiting,
                       {.at = "a2", .passedWhen = {{"puzzle17"}}, .offers = replays, .variables = {"puzzle62"}},
                       finished},
            // The room's copy rests at the gate until the view has played it through.
            .roomStages = {{waiting, {.at = "a2", .passedWhen = {{"puzzle17"}}}, finished}}};
}

// The front door: in its view the key turns and the door comes off its latch, and the room swings it wide.
StagedClip frontDoor() {
    const auto toTheHall = [](GameFace& game, Clip&) {
        if (game.standsAt("zoom8")) game.gameMc.gotoAndStop("main1");
    };
    const auto swings = [](GameFace& game, Clip& door) {
        if (!game.progress.reached(Mark{"i21_hit"})) return;
        game.enablefalse();
        game.progress.set("door1", 1);
        door.gotoAndPlay(2);
    };
    const auto out = [](GameFace& game, Clip&) { game.endTornDown(100); };
    return {.clip = "zm8_mc",
            .stages = {{.takes = item(21)}, {.at = LastFrame{}, .offers = toTheHall}},
            .roomStages = {{{.passedWhen = {{"door1"}}, .offers = swings, .variables = {"i21_hit"}},
                            {.at = LastFrame{}, .offers = out}}}};
}

/// The cooler's keypad: every key is live from the start, but the sequence opens it only once its scroll is read.
Pad keypad() {
    return {.clip = "zm27_mc",
            .keys = 9,
            .sequence = {1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9},
            .armedBy = "puzzle30",
            .counter = "puzzle22",
            .bar = "loader1",
            .barStep = 1,
            .barBase = 1,  // each right press shows the bar's next frame
            .completion = playFrom(3),
            .completionDelay = 300,
            .locksInput = false,
            .storesAtEnd = true,
            .gatedAtCompletion = true,
            .allKeysBack = true};
}

View cooler() {
    const Pad pad = keypad();
    const ClipStage open{.at = LastFrame{},
                         .rewards = {{"obj20", scroll20, "puzzle22", 2}},
                         .offers = [](GameFace& game, Clip&) { game.visiblefalse(scroll10); }};
    View view = stagedView(
        "zoom27", "main4",
        {.clip = pad.clip, .stages = {onToFrame2(), padStage(2, pad), open}, .roomStages = {{padStage(1, pad), open}}});
    view.arrive = [](GameFace& game) {
        Clip& bar = game.gameMc["loader1"];
        bar.gotoAndStop(game.progress.reached(Mark{"puzzle22"}) ? bar.lastFrame() : 1);
    };
    return view;
}

Puzzle tilePanelPuzzle();

/// The tile panel is only a picture until its scroll is read; from then on its buttons stay, solved or not.
View tilePanelView() {
    View view = puzzleView("zoom61", "main1",
                           {.clip = "puzz61",
                            .solved = "puzzle61",
                            .returnsTo = "zoom6",
                            .puzzle = tilePanelPuzzle(),
                            .dealtWhenSolved = true,
                            .win = {.delay = 100, .locksInput = false},
                            .skip = Win{},  // locks input while the box opens, which unlocks it at its end
                            .skipOpensSite = false,
                            .inertUntil = "puzzle29"});
    view.arrive = [enter = view.arrive](GameFace& game) {
        enter(game);
        const bool armed = game.progress.reached(Mark{"puzzle29"});
        for (const char* button : {"skip_btn", "reset_btn", "hint_btn"}) game.gameMc[button].visible = armed;
    };
    return view;
}

constexpr Milliseconds turnTime = 500;

/// Turns one block of the tile panel: its four tiles slide a place on, under the buttons, and then show their new
/// faces at home.
void turnBlock(const PuzzleTable& table, const Cycle& block, const Faces& goal) {
    GameFace& game = table.game();
    game.enablefalse();
    std::vector<Point> homes;
    for (const Clip* tile : table.cells()) homes.push_back(tile->pose.position);
    for (std::size_t i = 0; i < block.size(); ++i) {
        const Point to = homes.at(block[(i + 1) % block.size()] - 1);
        game.tween(table.cell(block[i]), {.duration = turnTime, .x = to.x, .y = to.y, .ease = Ease::linear});
    }
    table.after(turnTime, [table, block, homes, goal] {
        const Faces turned = moved(table.faces(), block);
        auto home = homes.begin();
        auto face = turned.begin();
        for (Clip* tile : table.cells()) {
            tile->pose.position = *home;
            table.game().tween(*tile, {.x = home->x, .y = home->y});
            tile->gotoAndStop(*face++);
            ++home;
        }
        table.game().enabletrue();
        table.winIfShowing(goal);
    });
}

/// The tile panel as a puzzle: button K turns the K-th block.
Puzzle tilePanelPuzzle() {
    const RingRotation rules = tilePanel();
    return {rules.start, [rules](const PuzzleTable& table) {
                table.arm("n", rules.rings.size(), [rules](const PuzzleTable& turned, int button) {
                    turnBlock(turned, rules.rings.at(button - 1), rules.goal);
                });
            }};
}

Puzzle pictureGate() {
    return pieceDrag({.pieces = 9});
}

}  // namespace

RingRotation tilePanel() {
    RingRotation rules{
        .start = {1, 2, 5, 2, 3, 5, 2, 1, 3, 1, 3, 4, 2, 4, 1, 2, 4, 5, 5, 3, 4, 5, 3, 1, 4},
    };
    // Every tile of a row wants the row's face.
    for (const int face : {1, 3, 2, 4, 5}) rules.goal.insert(rules.goal.end(), 5, face);
    // Button K turns the block whose top left tile is t, listed clockwise: t, t + 1, t + 6, t + 5.
    for (int block = 0; block < 16; ++block) {
        const int t = 5 * (block / 4) + block % 4 + 1;
        rules.rings.push_back({t, t + 1, t + 6, t + 5});
    }
    return rules;
}

std::vector<View> views() {
    // clang-format off
    return {
        // The hall-lounge, whose front door is the way out
        plainView("main1"),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom2", "main1", {"obj2", 2, "puzzle2"}),
        targetView("zoom3", "main1", {.clip = "zm3_mc", .takes = board({1, 2, 7, 8, 12, 13, 18, 19}, "puzzle3"),
                                      .rewards = {{"obj3", 3, "puzzle4"}}}),
        targetView("zoom4", "main1", {.clip = "zm4_mc", .takes = item(9)}),
        targetView("zoom5", "main1", {.clip = "zm5_mc", .takes = item(15), .rewards = {{"obj4", 4, "puzzle5"}}}),
        stagedView("zoom6", "main1", filmBox()),
        lockView("zoom7", "main1", {.clip = "zm7_mc", .counter = "puzzle6", .clue = "i24_hit", .spends = {torch},
                                    .rewards = {{"obj6", scroll6, "puzzle7"}}}),
        stagedView("zoom8", "main1", frontDoor()),
        tilePanelView(),

        // The television lounge
        plainView("main2"),
        pickUpView("zoom10", "main2", {"obj7", 7, "puzzle8"}),
        pickUpView("zoom11", "main2", {"obj8", 8, "puzzle9"}),
        pickUpView("zoom15", "main2", {"obj11", 11, "puzzle12"}),
        finishedWhen({{"puzzle10"}}, targetView("zoom12", "main2", {.clip = "zm12_mc", .takes = item(23)})),
        lockOnFrame2("zoom13", "main2", {.clip = "zm13_mc", .counter = "puzzle10", .clue = "i23_hit",
                                         .rewards = {{"obj9", 9, "puzzle10", 2}}}),
        lockView("zoom14", "main2", {.clip = "zm14_mc", .counter = "puzzle11", .clue = "puzzle21",
                                     .rewards = {{"obj10", scroll10, "puzzle11", 2}}}),

        // The screening room
        plainView("main3"),
        pickUpView("zoom17", "main3", {"obj12", 12, "puzzle13"}),
        pickUpView("zoom18", "main3", {"obj13", 13, "puzzle14"}),
        pickUpView("zoom22", "main3", {"obj17", torch, "puzzle18"}),
        pickUpView("zoom29", "main3", {"obj22", 22, "puzzle24"}),
        targetView("zoom19", "main3", {.clip = "zm19_mc", .takes = item(3), .rewards = {{"obj14", 14, "puzzle15"}}}),
        lockView("zoom20", "main3", {.clip = "zm20_mc", .counter = "puzzle16", .clue = "puzzle25", .spends = {scroll5},
                                     .rewards = {{"obj15", 15, "puzzle16", 2}}}),
        stagedView("zoom21", "main3", projector()),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom21",
                                       .puzzle = pictureGate(), .win = {.delay = 500}, .skipOpensSite = false}),

        // The kitchen-bar
        plainView("main4"),
        pickUpView("zoom24", "main4", {"obj18", 18, "puzzle19"}),
        pickUpView("zoom25", "main4", {"obj19", 19, "puzzle20"}),
        finishedWhen({{"puzzle11"}}, plainView("zoom26", "main4", [](GameFace& game) {
            game.progress.set("puzzle21", 1);
        })),
        cooler(),
        lockOnFrame2("zoom28", "main4", {.clip = "zm28_mc", .counter = "puzzle23", .clue = "puzzle26",
                                         .spends = {scroll6}, .rewards = {{"obj21", 21, "puzzle23", 2}}}),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzle25"}),
        tapCloseUp("iner2", {.clip = "in2_mc", .counter = "puzzle26"}),
        targetView("iner3", "", {.clip = "in3_mc", .takes = item(14), .rewards = {{"obj23", 23, "puzzle27"}}}),
        targetView("iner4", "", {.clip = "in4_mc", .takes = item(24)}),
        targetView("iner5", "", {.clip = "in5_mc", .takes = item(11), .rewards = {{"obj24", 24, "puzzle28"}}}),
        tapCloseUp("iner6", {.clip = "in6_mc", .counter = "puzzle29"}),
        tapCloseUp("iner7", {.clip = "in7_mc", .counter = "puzzle30"}),
    };
    // clang-format on
}

}  // namespace lk::pellucine
