/*
 * Lays out the screens of Lumbrisk and holds the rules of its two picture puzzles. views() lists
 * them by room and then by item; many come straight from a pattern helper, while the jockey, the
 * phone and the front door chain several stages on one clip. Progress marks carry state between
 * screens: a clue read in a close-up arms a lock or pad elsewhere, and the call made on the phone
 * lets the front door open.
 */
#include "games/lumbrisk/lumbrisk.hpp"
#include "patterns/close_ups.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pad_view.hpp"

namespace lk::lumbrisk {
namespace {

constexpr int programme = 8;  // the Clue that the jockey's lock reads
// Its close-up counts puzzle37, which arms the pad in zoom20; that pad then uses the book up.
constexpr int book = 19;
// Works the same way for zoom14, through puzzle36.
constexpr int rosetteCard = 12;
// The phone takes this and the vet's card away: the note once the dialling screen is up, the card
// once the call is complete.
constexpr int note = 29;
constexpr int vetsCard = 30;

constexpr Milliseconds callTakes = 150;  // from the last digit of the call to the hall
// Counted from the moment the door's clip is on its last frame.
constexpr Milliseconds doorToEnding = 1000;

/// The lock button shows whether the lock stands open.
View withLockButton(const Mark& open, View view) {
    // This replaces the view's arrival outright, so a view that already does something on arrival
    // would lose it by being wrapped.
    view.arrive = [open](GameFace& game) { game.gameMc["lock1"].gotoAndStop(game.progress.reached(open) ? 2 : 1); };
    return view;
}

/// A pad that uses up the item which told its sequence once it has opened.
View padSpending(const std::string& label, const std::string& parent, const Pad& pad, int spent) {
    const auto spend = [spent](GameFace& game, Clip&) { game.visiblefalse(spent); };
    // The pad sits on frame 1, and its rewards are repeated on the last frame, where the spent
    // item is also taken away. The item thus stays until the pad's clip has run to its end.
    View view = stagedView(
        label, parent, {pad.clip, {padStage(1, pad), {.at = LastFrame{}, .rewards = pad.rewards, .offers = spend}}});
    // A plain padView is built just to borrow its arrival, so that this view receives the player
    // as any other pad does.
    view.arrive = padView(label, parent, pad).arrive;
    return view;
}

// The phone: each of its steps is kept in a variable, so that it opens where it was left.

constexpr const char* pressHandler = "Movefun";

const std::vector<int> pinOnTheNote{3, 3, 4, 8};
// The entries are key numbers, not digits, so the part 8, 10, 10, 4 is keyed as 8, 0, 0, 4.
const std::vector<int> numberOnTheCard{3, 2, 1, 8, 2, 10, 10, 8, 10, 10, 4};  // the key q10 is the 0

// The PIN and the call share one bar. It goes back to its first frame on arrival and before each
// of the two, or the call would start with the PIN's progress still showing.
void emptyTheBar(GameFace& game) {
    game.gameMc["loadMc1"].gotoAndStop(1);
}

/// One press anywhere on the phone does its next step, and is spent.
ClipStage press(int at, const std::string& done, int next) {
    const auto arm = [done, next](GameFace& game, Clip& phone) {
        // The handler holds the clip weakly and does nothing if it is gone. It takes itself off
        // before the step is done, so a quick second tap cannot run the step twice, and the mark
        // is set before the clip moves on.
        phone.arm(On::tap, pressHandler, [&game, done, next, held = std::weak_ptr(phone.shared())](const Event&) {
            const auto shown = held.lock();
            if (!shown) return;
            shown->disarm(On::tap, pressHandler);
            game.progress.set(done, 1);
            game.enabletrue();
            shown->gotoAndStop(next);
        });
    };
    // The mark that the press sets is also the one that passes the stage, which is how a reopened
    // phone skips the steps already done.
    return {.at = at, .passedWhen = {{done}}, .offers = arm, .variables = {done}};
}

// Both numbers are keyed on the same ten keys and the same bar. The step evens out their lengths:
// four digits at 5 make 20, eleven at 2 make 22.
Pad keypad(std::vector<int> digits, std::string gate, std::string counter, int barStep) {
    return {.clip = "in5_mc",
            .keyPrefix = "q",
            .keys = 10,
            .sequence = std::move(digits),
            .armedBy = std::move(gate),
            .counter = std::move(counter),
            .bar = "loadMc1",
            .barStep = barStep};
}

/// The PIN from the note; once it is in, the phone shows its dialling screen.
ClipStage unlockThePhone() {
    Pad pin = keypad(pinOnTheNote, "puzzle42", "puzzle44", 5);
    // The right PIN sends the clip to its last frame, which is where the stage of callTheVet()
    // waits.
    pin.completion = stopAt(LastFrame{});
    ClipStage stage = padStage(8, pin);
    // The pad's own action is kept inside the new one, which clears the bar first and then arms
    // the keys.
    stage.offers = [arm = stage.offers](GameFace& game, Clip& phone) {
        emptyTheBar(game);
        arm(game, phone);
    };
    return stage;
}

/// The vet's number from the card; once it is called, help is on its way and the hall is where it comes.
ClipStage callTheVet() {
    const Pad call = keypad(numberOnTheCard, "puzzle43", "puzzle45", 2);
    ClipStage stage = padStage(LastFrame{}, call);
    // The note goes whenever this stage is offered, since the PIN is behind the player by then. If
    // puzzle45 says the call has been made, nothing more happens and the keys stay unarmed.
    stage.offers = [call](GameFace& game, Clip& phone) {
        game.visiblefalse(note);
        if (game.progress.reached(Mark{call.counter})) return;
        emptyTheBar(game);
        // The pad is copied here because its completion receives only the clip, while it needs the
        // game as well, and that is first at hand when the stage is offered.
        Pad dialled = call;
        dialled.completionDelay = 0;
        dialled.completion = [&game](Clip&) {
            game.visiblefalse(vetsCard);
            // The player may leave the phone during this short wait; the test keeps them from
            // being moved to the hall from some other screen.
            game.after(callTakes, [&game] {
                if (game.standsAt("iner5")) game.gameMc.gotoAndStop("main3");
            });
        };
        padStage(LastFrame{}, dialled).offers(game, phone);
    };
    return stage;
}

View phone() {
    // Each step's target frame has to match the next stage's: 1, 2, 3 for the Sim, 4 for the
    // Battery, 5, 6, then straight to 8 for the PIN and on to the last frame for the call.
    View view = stagedView("iner5", "",
                           {"in5_mc",
                            {press(1, "puzzle38", 2),
                             press(2, "puzzle39", 3),
                             {.at = 3, .takes = item(14), .filled = stopAt(4)},
                             {.at = 4, .takes = item(28), .filled = stopAt(5)},
                             press(5, "puzzle40", 6),
                             press(6, "puzzle41", 8),
                             unlockThePhone(),
                             callTheVet()}});
    view.arrive = emptyTheBar;
    // What is keyed into the phone: the PIN, then the call. A wrong key only starts the call over.
    view.combination->values = pinOnTheNote;
    // The four PIN keys replace what was there and the eleven of the call follow, fifteen in all.
    // Both lines count on stagedView() having supplied a combination.
    view.combination->values.insert(view.combination->values.end(), numberOnTheCard.begin(), numberOnTheCard.end());
    return view;
}

/// The front door opens once, when help has been called, and the ending follows.
void openTheDoor(GameFace& game, Clip& door) {
    // puzzle45 is the counter of the vet's call, so until that is through the door does not move.
    // puzzle46 is set before the clip plays and passes the stage, which keeps the door from
    // opening twice.
    if (!game.progress.reached(Mark{"puzzle45"})) return;
    game.progress.set("puzzle46", 1);
    game.enablefalse();
    door.gotoAndPlay(2);
}

View hall() {
    // puzzle45 is listed by hand because the stage reads it inside openTheDoor(), where the
    // description of the stage does not show it.
    return stagedView("main3", "",
                      {"ma3_mc",
                       {{.passedWhen = {{"puzzle46"}}, .offers = openTheDoor, .variables = {"puzzle45"}},
                        {.at = LastFrame{}, .offers = [](GameFace& game, Clip&) { game.endAfter(doorToEnding); }}}});
}

/// A solved puzzle shows its finished picture.
ClipAction showing(Faces goal) {
    // The goal is taken over by the action, because callers pass a temporary and the picture is
    // drawn much later.
    return [goal = std::move(goal)](GameFace&, Clip& puzzle) {
        auto face = goal.begin();
        for (Clip* place : puzzle.series("i", goal.size())) place->gotoAndStop(*face++);
    };
}

/// The stable's picture, whose win test judges nothing once the player has left it.
Puzzle paddockPuzzle() {
    // The win test is given faces and no game, so this shared slot passes the game to it. It is
    // empty until the puzzle is dealt, and the test answers false for as long as it is; the null
    // check therefore has to come first.
    const auto playedBy = std::make_shared<GameFace*>(nullptr);
    Swap rules = paddock();
    rules.won = [playedBy, goal = rules.goal](const Faces& faces) {
        return *playedBy != nullptr && (*playedBy)->standsAt("zoom61") && faces == goal;
    };
    // Cleared only after the win test has copied it, which leaves that test as the one that
    // judges. Clearing it earlier would have the faces compared with an empty list.
    rules.goal.clear();
    Puzzle puzzle = swapPuzzle(rules);
    // The slot is filled before the original deal runs, so the win test already knows its game if
    // dealing should ask it.
    puzzle.deal = [playedBy, deal = puzzle.deal](const PuzzleTable& table) {
        *playedBy = &table.game();
        deal(table);
    };
    return puzzle;
}

}  // namespace

// Both lists cover 36 places with the same faces: four 1s, twelve 2s, eleven 3s, four 4s and five
// 5s. Swapping never alters these counts, so an edit that makes the lists differ leaves the
// picture impossible to finish. Tiles with equal faces are interchangeable.
Swap paddock() {
    return {
        .start = {5, 5, 5, 5, 5, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                  2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
        .goal = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3,
                 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5},
    };
}

// Four rings each hold four places of their own. The ring {3, 8, 13, 10} takes one place from each
// of them and is the only way for a face to pass from one to another. At the start each of the
// four shows 1, 2, 3, 4; at the goal each shows a single face, the first all 4s.
RingRotation rosettes() {
    return {
        .start = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
        .goal = {4, 4, 4, 4, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3},
        .rings = {{1, 2, 3, 4}, {5, 6, 7, 8}, {3, 8, 13, 10}, {9, 10, 11, 12}, {13, 14, 15, 16}},
        .locksContainer = true,
    };
}

// One chain as an example: the four Stones give key 5, that gives the Screwdriver, and that the
// jockey's programme, item 8. Reading it sets puzzle34 for the lock that follows his Cap. The
// opened lock sets puzzle31, which arms the pad in zoom10; its Knife gives key 10 and that the
// Flask. The Flask's close-up sets puzzle35 for zoom13, whose card 12 leads through puzzle36 to
// the pad in zoom14 and the Sim for the phone.
std::vector<View> views() {
    // clang-format off
    return {
        // The sitting room
        plainView("main1"),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom16", "main1", {"obj16", 16, "puzzle16"}),
        pickUpView("zoom22", "main1", {"obj22", 22, "puzzle22"}),
        pickUpView("zoom30", "main1", {"obj30", vetsCard, "puzzle30"}),
        targetView("zoom5", "main1", {.clip = "zm5_mc", .takes = board({1, 2, 3, 4}, "puzzle5"),
                                      .rewards = {{"obj5", 5, "puzzle5", 2}}}),
        targetView("zoom6", "main1", {.clip = "zm6_mc", .takes = item(5), .rewards = {{"obj6", 6, "puzzle6"}}}),
        targetView("zoom8", "main1", {.clip = "zm8_mc", .takes = item(6),
                                      .rewards = {{"obj8", programme, "puzzle8"}}}),
        // The jockey takes his Cap, then his numbers; his open plinth tells the feed bin's sequence.
        finishedWhen({{"puzzle9"}}, withLockButton({"puzzle31"}, stagedView("zoom9", "main1", {"zm9_mc", {
            {.takes = item(7), .filled = playFrom(2)},
            lockStage("capped", {.giving = {"puzzle31"}, .clue = "puzzle34"}),
            {.at = LastFrame{}, .offers = [](GameFace& game, Clip&) { game.visiblefalse(programme); }}}}))),
        lockView("zoom13", "main1", {.clip = "zm13_mc", .counter = "puzzle12", .clue = "puzzle35", .spends = {11},
                                     .rewards = {{"obj12", rosetteCard, "puzzle12", 2}}}),
        padSpending("zoom20", "main1", {.clip = "zm20_mc", .keyPrefix = "q", .keys = 6,
                                        .sequence = {1, 2, 3, 4, 5, 6}, .armedBy = "puzzle37",
                                        .counter = "puzzle20", .bar = "loadMc1",
                                        .rewards = {{"obj20", 20, "puzzle20", 2}}}, book),

        // The tack room
        plainView("main2"),
        pickUpView("zoom2", "main2", {"obj2", 2, "puzzle2"}),
        pickUpView("zoom3", "main2", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom15", "main2", {"obj15", 15, "puzzle15"}),
        pickUpView("zoom19", "main2", {"obj19", book, "puzzle19"}),
        pickUpView("zoom23", "main2", {"obj23", 23, "puzzle23"}),
        pickUpView("zoom26", "main2", {"obj26", 26, "puzzle26"}),
        padView("zoom10", "main2", {.clip = "zm10_mc", .keyPrefix = "q", .keys = 2,
                                    .sequence = {1, 2, 1, 1, 2, 1, 1, 2}, .armedBy = "puzzle31",
                                    .counter = "puzzle9", .bar = "loadMc1", .rewards = {{"obj9", 9, "puzzle9", 2}}}),
        targetView("zoom11", "main2", {.clip = "zm11_mc", .takes = item(9), .rewards = {{"obj10", 10, "puzzle10"}}}),
        padSpending("zoom14", "main2", {.clip = "zm14_mc", .keyPrefix = "q", .keys = 4,
                                        .sequence = {1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
                                        .armedBy = "puzzle36", .counter = "puzzle14", .bar = "loadMc1",
                                        .rewards = {{"obj13", 13, "puzzle13"}, {"obj14", 14, "puzzle14", 2}}},
                    rosetteCard),
        frameGateView("zoom25", "main2", {.clip = "zm25_mc", .takes = board({20, 21, 22, 23, 24}, "puzzle25"),
                                          .puzzle = "zoom61", .solved = "puzzle61", .revealed = "puzzle33",
                                          .roomWaits = true, .rewards = {{"obj25", 25, "puzzle25", 2}}}),
        puzzleView("zoom61", "main2", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom25",
                                       .puzzle = paddockPuzzle(), .win = {.delay = 200},
                                       .solvedLook = showing(paddock().goal)}),

        // The hall, whose front door is the way out
        hall(),
        pickUpView("zoom7", "main3", {"obj7", 7, "puzzle7"}),
        pickUpView("zoom4", "main3", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom17", "main3", {"obj17", 17, "puzzle17"}),
        pickUpView("zoom21", "main3", {"obj21", 21, "puzzle21"}),
        pickUpView("zoom24", "main3", {"obj24", 24, "puzzle24"}),
        pickUpView("zoom27", "main3", {"obj27", 27, "puzzle27"}),
        pickUpView("zoom29", "main3", {"obj29", note, "puzzle29"}),
        targetView("zoom12", "main3", {.clip = "zm12_mc", .takes = item(10), .rewards = {{"obj11", 11, "puzzle11"}}}),
        frameGateView("zoom18", "main3", {.clip = "zm18_mc", .takes = board({13, 15, 16, 17}, "puzzle18"),
                                          .puzzle = "zoom62", .solved = "puzzle62", .revealed = "puzzle32",
                                          .unlocksAtGate = false, .roomWaits = true,
                                          .rewards = {{"obj18", 18, "puzzle18", 2}}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom18",
                                       .puzzle = ringRotation(rosettes()),
                                       .win = {.locksInput = false, .testsLabel = false},
                                       .solvedLook = showing(rosettes().goal)}),
        targetView("zoom28", "main3", {.clip = "zm28_mc", .takes = board({25, 26, 27}, "puzzle28"),
                                       .rewards = {{"obj28", 28, "puzzle28", 2}}}),

        // The items
        tapCloseUp("iner1", {.clip = "in1_mc", .counter = "puzzle34"}),
        clueCloseUp("iner2", {.sets = "puzzle35"}),
        tapCloseUp("iner3", {.clip = "in3_mc", .counter = "puzzle36"}),
        tapCloseUp("iner4", {.clip = "in4_mc", .counter = "puzzle37"}),
        phone(),
        tapCloseUp("iner6", {.clip = "in6_mc", .counter = "puzzle42"}),
        clueCloseUp("iner7", {.sets = "puzzle43"}),
    };
    // clang-format on
}

}  // namespace lk::lumbrisk
