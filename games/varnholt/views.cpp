#include "games/varnholt/varnholt.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/staged_clip.hpp"

namespace lk::varnholt {
namespace {

/// A door that, once open, moves the player on from its own view; in the room it only stands open.
ClipAction goesOnTo(std::string view, std::string room) {
    return [view = std::move(view), room = std::move(room)](GameFace& game, Clip&) {
        if (game.standsAt(view)) game.gameMc.gotoAndStop(room);
    };
}

/// Once a door stands open, its doorway in the room leads straight into the next room.
LabelHandler showTheDoorway(std::string door, std::string used, std::string next) {
    return [door = std::move(door), used = std::move(used), next = std::move(next)](GameFace& game) {
        const bool open = game.progress.reached(Mark{used});
        game.gameMc[next].visible = open;
        game.gameMc[door].visible = !open;
    };
}

/// A view that holds a lock's clue counts as seen at every arrival.
View clueView(std::string label, std::string parent, const std::string& seen, Marks hiddenWhen) {
    View view = finishedWhen(std::move(hiddenWhen), plainView(std::move(label), std::move(parent),
                                                              [seen](GameFace& game) { game.progress.set(seen, 1); }));
    view.variables = {seen};
    return view;
}

/// A reward on a room copy that holds its view's hotspot is taken in the view: the copy only leads there.
void leadsToTheView(GameFace& game, Clip& clip, const std::string& label, const Reward& reward) {
    clip[reward.clip].takesPointer = game.standsAt(label);
    if (game.progress.reached(reward.taken()) && !game.standsAt(label)) {
        if (Clip* hotspot = clip.find(label)) hotspot->visible = false;
    }
}

/// The fishing line goes with the box.
void windTheLineIn(GameFace& game, Clip& well) {
    if (game.progress.reached(Mark{"puzzle4"})) well["hit"].visible = false;
}

/// Once the coffer's hotspot has gone with the chest's opening, a Symbol still in it is taken from the room: the
/// copy takes no pointer, so a touch area over the Symbol takes it in its place.
void reachIntoTheCoffer(GameFace& game) {
    Clip& reach = game.gameMc["cofferSymbol"];
    reach.visible = game.progress.reached(Mark{"puzzle12"}) && !game.progress.reached(Mark{"puzzle11", 2});
    if (!reach.visible) return;
    game.object_takenfun(reach, 9, "puzzle11", game.progress["puzzle11"]);
    reach.arm(On::tap, "emptyTheCoffer",
              [&game, area = std::weak_ptr(reach.shared()),
               coffer = std::weak_ptr(game.gameMc["puzz11"].shared())](const Event&) {
                  // Once the tap has taken the Symbol, which it does not when the strip is full, the coffer shows it
                  // gone.
                  game.after(0, [area, coffer] {
                      const auto taken = area.lock();
                      const auto copy = coffer.lock();
                      Clip* symbol = copy ? copy->find("obj9") : nullptr;
                      if (taken && symbol != nullptr && !taken->visible) symbol->visible = false;
                  });
              });
}

/// The hall, where the coffer's copy may still hold its Symbol.
View greatHall() {
    View hall = plainView("main2", "", [](GameFace& game) {
        showTheDoorway("zoom15", "i12_hit", "main3")(game);
        reachIntoTheCoffer(game);
    });
    hall.picture = "cofferSymbol";
    hall.variables = {"i12_hit", "puzzle11", "puzzle12"};
    return hall;
}

/// The aumbry opens by itself, once, after the token board is solved.
View aumbry() {
    const Reward keyPart{"obj14", 14, "puzzle18"};
    const auto opens = [](GameFace& game, Clip& clip) {
        if (!game.progress.reached(Mark{"puzzle61"})) return;
        game.enablefalse();
        clip.gotoAndPlay(2);
        game.progress.set("door1", 1);
    };
    return finishedWhen(
        {}, stagedView("zoom18", "main2",
                       {"puzz18",
                        {{.passedWhen = {{"door1"}}, .offers = opens, .variables = {"puzzle61"}},
                         {.at = LastFrame{}, .rewards = {keyPart}, .offers = [keyPart](GameFace& game, Clip& clip) {
                              leadsToTheView(game, clip, "zoom18", keyPart);
                          }}}}));
}

/// The sword's case: one square short ("a4"), the panel unsolved ("a1"), waiting for the gold key ("a2"), open ("a3").
View swordCase() {
    const Reward sword{"obj20", 20, "puzzle24"};
    const auto panel = [](GameFace& game, Clip& clip) {
        const int door = game.progress["door2"];
        if (door == 1 && game.progress.reached(Mark{"puzzle62"})) {
            game.enablefalse();
            clip.gotoAndPlay(clip.frameOf("a1"));
            game.progress.set("door2", 2);
        } else if (door == 0 && game.standsAt("zoom24")) {
            // Only from the view: a room copy at "a1" must not send the player into the panel.
            game.enablefalse();
            game.progress.set("door2", 1);
            game.gameMc.gotoAndStop("zoom62");
        }
    };
    return finishedWhen(
        {}, stagedView("zoom24", "main3",
                       {"puzz24",
                        {{.at = "a4", .takes = item(17), .filled = playOn()},
                         {.at = "a1", .passedWhen = {{"door2", 2}}, .offers = panel, .variables = {"puzzle62"}},
                         {.at = "a2", .takes = item(23), .filled = playOn()},
                         {.at = "a3", .rewards = {sword}, .offers = [sword](GameFace& game, Clip& clip) {
                              leadsToTheView(game, clip, "zoom24", sword);
                          }}}}));
}

/// The glass panel: a tap shows a square's next face, until the pattern is made.
Puzzle glassPanel() {
    constexpr int squares = 25;
    const Faces pattern{1, 4, 0, 3, 1, 0, 2, 0, 2, 0, 3, 1, 0, 2, 0, 2, 0, 3, 1, 0, 1, 0, 2, 1, 1};
    return {{}, [pattern](const PuzzleTable& dealt) {
                for (Clip* square : dealt.clip().series("q", squares)) square->gotoAndStop(2);
                dealt.arm("q", squares, [pattern](const PuzzleTable& table, int tapped) {
                    const auto panel = table.clip().series("q", squares);
                    Clip& square = *panel.at(tapped - 1);
                    square.gotoAndStop(square.frame() == square.lastFrame() ? 1 : square.frame() + 1);
                    bool made = true;
                    for (std::size_t i = 0; i < panel.size(); ++i)
                        made = made && (pattern[i] == 0 || panel[i]->frame() == pattern[i]);
                    table.winIf(made);
                });
            }};
}

/// The token board as a solved one is found again: the four pieces home in their square, still free to be moved.
TokenStep tokensHome() {
    TokenStep rules = tokenBoard();
    rules.start.assign(rules.start.size(), rules.empty);
    rules.order.clear();
    // In the order in which a pass steps them, as at the start: the red, the gold, the green, the blue.
    for (const auto& [cell, face] : {std::pair{16, 1}, {22, 2}, {17, 4}, {23, 3}}) {
        rules.start[cell - 1] = face;
        rules.order.push_back(cell);
    }
    return rules;
}

/// Dealt from the corners until it is solved, and from the finished square after.
Puzzle tokenPuzzle() {
    const Puzzle fresh = tokenStep(tokenBoard());
    const Puzzle home = tokenStep(tokensHome());
    return {{}, [fresh, home](const PuzzleTable& table) {
                (table.game().progress.reached(Mark{"puzzle61"}) ? home : fresh).deal(table);
            }};
}

}  // namespace

TokenStep tokenBoard() {
    constexpr int columns = 6;
    constexpr int cells = 30;
    TokenStep rules{.order = {1, 6, 25, 30}, .goal = Faces(cells, 0)};
    rules.start = Faces(cells, rules.empty);
    for (const auto& [cell, face] : {std::pair{1, 1}, {6, 2}, {25, 4}, {30, 3}}) rules.start[cell - 1] = face;
    for (const auto& [cell, face] : {std::pair{16, 1}, {17, 4}, {22, 2}, {23, 3}}) rules.goal[cell - 1] = face;
    for (int cell = 1; cell <= cells; ++cell) {
        const int column = (cell - 1) % columns;
        rules.neighbours.push_back({cell > columns ? cell - columns : 0, column < columns - 1 ? cell + 1 : 0,
                                    cell + columns <= cells ? cell + columns : 0, column > 0 ? cell - 1 : 0});
    }
    // The two walls about cell 15: on its right and below it.
    rules.neighbours[15 - 1][1] = rules.neighbours[16 - 1][3] = 0;
    rules.neighbours[15 - 1][2] = rules.neighbours[21 - 1][0] = 0;
    return rules;
}

std::vector<View> views() {
    // clang-format off
    std::vector<View> rows{
        // The courtyard
        plainView("main1", "", showTheDoorway("zoom6", "i21_hit", "main2")),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom3", "main1", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom5", "main1", {"obj5", 5, "puzzle5"}),
        pickUpView("zoom8", "main1", {"obj6", 6, "puzzle8"}),
        pickUpView("zoom9", "main1", {"obj7", 7, "puzzle9"}),
        pickUpView("zoom10", "main1", {"obj8", 8, "puzzle10"}),
        clueView("zoom7", "main1", "puzzle7", {{"puzzle11"}}),
        targetView("zoom2", "main1", {.clip = "puzz2", .takes = item(1), .rewards = {{"obj2", 2, "puzzle2"}}}),
        targetView("zoom4", "main1", {.clip = "puzz4", .takes = item(24), .rewards = {{"obj4", 4, "puzzle4"}},
                                      .atEnd = windTheLineIn}),
        targetView("zoom6", "main1", {.clip = "puzz6", .takes = item(21), .atEnd = goesOnTo("zoom6", "main2")}),

        // The great hall
        greatHall(),
        pickUpView("zoom17", "main2", {"obj13", 13, "puzzle17"}),
        clueView("zoom16", "main2", "puzzle16", {{"puzzle19"}}),
        finishedWhen({{"puzzle12"}}, lockView("zoom11", "main2", {.clip = "puzz11", .counter = "puzzle11",
                                                                  .clue = "puzzle7",
                                                                  .rewards = {{"obj9", 9, "puzzle11", 2}}})),
        lockView("zoom12", "main2", {.clip = "puzz12", .counter = "puzzle12", .clue = "puzzle11",
                                     .rewards = {{"obj10", 10, "puzzle12", 2}}}),
        stagedView("zoom13", "main2", {"puzz13", {tapStage(1, {.giving = {"puzzle13"}}),
                                                  {.at = LastFrame{}, .rewards = {{"obj11", 11, "puzzle13", 2}}}}}),
        targetView("zoom14", "main2", {.clip = "puzz14", .takes = board({6, 9, 10, 11}, "i6_hit1"),
                                       .rewards = {{"obj12", 12, "puzzle14"}}}),
        targetView("zoom15", "main2", {.clip = "puzz15", .takes = item(12), .atEnd = goesOnTo("zoom15", "main3")}),
        aumbry(),
        puzzleView("zoom61", "main2", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom18",
                                       .puzzle = tokenPuzzle(), .dealtWhenSolved = true,
                                       .win = {.delay = 300}, .skipOpensSite = false}),

        // The flower chamber
        plainView("main3"),
        pickUpView("zoom20", "main3", {"obj16", 16, "puzzle20"}),
        lockView("zoom19", "main3", {.clip = "puzz19", .counter = "puzzle19", .clue = "puzzle16",
                                     .rewards = {{"obj15", 15, "puzzle19", 2}}}),
        targetView("zoom21", "main3", {.clip = "puzz21", .takes = board({7, 13, 15, 16}, "i7_hit1"),
                                       .rewards = {{"obj17", 17, "puzzle21"}}}),
        stagedView("zoom22", "main3", {"puzz22", {tapStage(1, {.giving = {"puzzle22"}}),
                                                  {.at = LastFrame{}, .rewards = {{"obj18", 18, "puzzle22", 2}}}}}),
        targetView("zoom23", "main3", {.clip = "puzz23", .takes = item(22), .rewards = {{"obj19", 19, "puzzle23"}}}),
        swordCase(),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom24",
                                       .puzzle = glassPanel(), .dealtWhenSolved = true,
                                       .win = {.locksInput = false, .testsLabel = false}, .skipOpensSite = false}),

        // The items
        targetView("iner1", "", {.clip = "in1_mc", .takes = {.kinds = {3}, .flags = {"i2_hit"}},
                                 .rewards = {{"obj24", 24, "puzzlein1"}}}),
        targetView("iner2", "", {.clip = "in2_mc", .takes = item(5), .rewards = {{"obj21", 21, "puzzlein2"}}}),
        targetView("iner3", "", {.clip = "in3_mc", .takes = item(18), .rewards = {{"obj22", 22, "puzzlein3"}}}),
        targetView("iner4", "", {.clip = "in4_mc", .takes = item(8), .rewards = {{"obj23", 23, "puzzlein4"}}}),
        // The sword ends the play a second after it is seen, whatever the player does meanwhile.
        plainView("iner5", "", [](GameFace& game) { game.endAfter(1000); }),

        // Nothing leads to these.
        plainView("main4"),
        plainView("main5"),
    };
    // clang-format on
    for (int view = 25; view <= 40; ++view) rows.push_back(plainView("zoom" + std::to_string(view), "main4"));
    return rows;
}

}  // namespace lk::varnholt
