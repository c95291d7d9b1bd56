#include <numeric>

#include "games/zindera/zindera.hpp"
#include "patterns/gates.hpp"
#include "patterns/lock_view.hpp"
#include "patterns/pairs.hpp"
#include "patterns/staged_clip.hpp"

namespace lk::zindera {
namespace {

constexpr int book = 19;

/// A tile's spores: faces 1 to 7 are moss stones and 8 to 14 crystals, each worth its face modulo 7.
constexpr int sporesOn(int face) {
    return face % 7;
}

/// The six rows' sums, on the plaques beside them.
const std::vector<int> rowSums{11, 13, 8, 16, 11, 9};
constexpr int rowLength = 5;

/// One way the tiles can lie when every row holds its sum: what the puzzle shows once it is solved.
const Faces sporesCounted{14, 2,  13, 8, 9,  7, 8, 9, 5, 12, 2,  1, 9, 2, 8,
                          3,  11, 10, 3, 10, 1, 7, 2, 4, 11, 11, 2, 1, 8, 1};

bool everyRowHoldsItsSum(const Faces& faces) {
    for (std::size_t row = 0; row < rowSums.size(); ++row) {
        const auto first = faces.begin() + static_cast<std::ptrdiff_t>(row * rowLength);
        const int sum =
            std::accumulate(first, first + rowLength, 0, [](int total, int face) { return total + sporesOn(face); });
        if (sum != rowSums[row]) return false;
    }
    return true;
}

void showTheCountedSpores(GameFace& /*game*/, Clip& tiles) {
    auto face = sporesCounted.begin();
    for (Clip* tile : tiles.series("i", sporesCounted.size())) tile->gotoAndStop(*face++);
}

void showEveryCardFound(GameFace& /*game*/, Clip& table) {
    for (const char* prefix : {"N", "S"}) {
        for (Clip* card : table.series(prefix, 10)) card->gotoAndStop(2);
    }
}

/// The standing stone's moons count as read once the player has stood before them.
void readTheMoons(GameFace& game) {
    game.progress.set("puzzle31", 1);
}

/// The tower door, once open, leads inside: from its own view at once, and from the room by its doorway.
void throughTheTowerDoor(GameFace& game, Clip& door) {
    if (Clip* hotspot = door.find("zoom18")) hotspot->visible = false;
    if (game.standsAt("zoom18")) game.gameMc.gotoAndStop("main3");
}

/// The seal, melted in its own view, melts again as the sanctum is seen whole; then the play ends.
void throughTheSeal(GameFace& game, Clip& /*seal*/) {
    if (game.standsAt("zoom31")) {
        game.gameMc.gotoAndStop("main3");
    } else {
        game.endAfter(1000);
    }
}

/// Once the rod is set, the seal melts again at every arrival, from its first frame on, and the room's way to it is
/// gone.
View meltsAgainOnArrival(View seal) {
    seal.install = [stages = seal.install](GameFace& game, Clip& clip) {
        stages(game, clip);
        clip.setScript(1, [&game](Clip& self) {
            self.stop();
            if (!game.progress.reached(Mark{"i30_hit"})) return;
            if (Clip* hotspot = self.find("zoom31")) hotspot->visible = false;
            self.gotoAndPlay(2);
        });
    };
    seal.variables.emplace_back("i30_hit");
    return seal;
}

}  // namespace

Swap sporeTiles() {
    return {
        .start = {14, 2, 10, 8, 9, 7, 8, 9, 1, 12, 13, 5, 9, 2, 8, 3, 11, 10, 1, 2, 1, 7, 2, 4, 11, 11, 2, 1, 8, 3},
        .won = everyRowHoldsItsSum,
    };
}

std::vector<View> views() {
    // clang-format off
    return {
        // The glade, whose bramble hedge parts for the Magic Stick
        targetView("main1", "", {.clip = "ma1_mc", .takes = item(7)}),
        pickUpView("zoom1", "main1", {"obj1", 1, "puzzle1"}),
        pickUpView("zoom2", "main1", {"obj2", 2, "puzzle2"}),
        pickUpView("zoom3", "main1", {"obj3", 3, "puzzle3"}),
        pickUpView("zoom4", "main1", {"obj4", 4, "puzzle4"}),
        pickUpView("zoom6", "main1", {"obj6", 6, "puzzle6"}),
        pickUpView("zoom10", "main1", {"obj9", 9, "puzzle9"}),
        pickUpView("zoom11", "main1", {"obj10", 10, "puzzle10"}),
        targetView("zoom5", "main1", {.clip = "zm5_mc", .takes = board({1, 2, 3, 4}, "puzzle5"),
                                      .rewards = {{"obj5", 5, "puzzle5", 2}}}),
        targetView("zoom7", "main1", {.clip = "zm7_mc", .takes = item(6), .rewards = {{"obj7", 7, "puzzle7"}}}),
        frameGateView("zoom17", "main1", {.clip = "zm17_mc", .takes = board({8, 9, 10, 11, 12, 13, 14, 15}, "puzzle17"),
                                          .puzzle = "zoom61", .solved = "puzzle61", .revealed = "puzzle32",
                                          .unlocksAtGate = false, .roomWaits = true,
                                          .rewards = {{"obj17", 17, "puzzle17", 2}, {"obj16", 16, "puzzle16"}}}),
        puzzleView("zoom61", "main1", {.clip = "puzz61", .solved = "puzzle61", .returnsTo = "zoom17",
                                       .puzzle = swapPuzzle(sporeTiles()), .win = {.delay = 500},
                                       .solvedLook = showTheCountedSpores}),

        // The wizard's tower
        plainView("main2"),
        [] {
            View moons = finishedWhen({{"puzzle8", 2}}, plainView("zoom8", "main2", readTheMoons));
            moons.variables = {"puzzle31", "puzzle8"};
            return moons;
        }(),
        lockView("zoom9", "main2", {.clip = "zm9_mc", .counter = "puzzle8", .clue = "puzzle31",
                                    .rewards = {{"obj8", 8, "puzzle8", 2}}}),
        pickUpView("zoom12", "main2", {"obj11", 11, "puzzle11"}),
        pickUpView("zoom13", "main2", {"obj12", 12, "puzzle12"}),
        pickUpView("zoom14", "main2", {"obj13", 13, "puzzle13"}),
        pickUpView("zoom15", "main2", {"obj14", 14, "puzzle14"}),
        pickUpView("zoom16", "main2", {"obj15", 15, "puzzle15"}),
        pickUpView("zoom22", "main2", {"obj21", 21, "puzzle21"}),
        pickUpView("zoom25", "main2", {"obj25", 25, "puzzle25"}),
        stagedView("zoom18", "main2", {.clip = "zm18_mc", .stages = {
            {.takes = item(17)},
            {.at = LastFrame{}, .offers = throughTheTowerDoor}}}),
        targetView("zoom24", "main2", {.clip = "zm24_mc", .takes = board({21, 22}, "puzzle24"),
                                       .rewards = {{"obj24", 24, "puzzle24", 2}, {"obj23", 23, "puzzle23"}}}),

        // The sanctum
        plainView("main3"),
        pickUpView("zoom19", "main3", {"obj18", 18, "puzzle18"}),
        pickUpView("zoom20", "main3", {"obj19", book, "puzzle19"}),
        pickUpView("zoom23", "main3", {"obj22", 22, "puzzle22"}),
        pickUpView("zoom26", "main3", {"obj26", 26, "puzzle26"}),
        pickUpView("zoom27", "main3", {"obj27", 27, "puzzle27"}),
        pickUpView("zoom28", "main3", {"obj28", 28, "puzzle28"}),
        lockView("zoom21", "main3", {.clip = "zm21_mc", .counter = "puzzle20", .clue = "i18_hit", .spends = {book},
                                     .rewards = {{"obj20", 20, "puzzle20", 2}}}),
        frameGateView("zoom29", "main3", {.clip = "zm29_mc", .takes = board({23, 25, 26, 27, 28}, "puzzle29"),
                                          .puzzle = "zoom62", .solved = "puzzle62", .revealed = "puzzle33",
                                          .unlocksAtGate = false, .roomWaits = true, .rewards = {{"obj29", 29, "puzzle29", 2}}}),
        puzzleView("zoom62", "main3", {.clip = "puzz62", .solved = "puzzle62", .returnsTo = "zoom29",
                                       .puzzle = pairsPuzzle({.pairs = 10}),
                                       .win = {.locksInput = false, .testsLabel = false},
                                       .solvedLook = showEveryCardFound}),
        targetView("zoom30", "main3", {.clip = "zm30_mc", .takes = board({5, 16, 20, 24, 29}, "puzzle30"),
                                       .rewards = {{"obj30", 30, "puzzle30", 2}}}),
        meltsAgainOnArrival(stagedView("zoom31", "main3", {.clip = "zm31_mc", .stages = {
            {.takes = item(30)},
            {.at = LastFrame{}, .unlocks = false, .offers = throughTheSeal}}})),

        // The Book, whose page the Ball lights
        targetView("iner1", "", {.clip = "in1_mc", .takes = item(18)}),
    };
    // clang-format on
}

}  // namespace lk::zindera
