/*
 * Gives the engine the fixed data of one game, from its names and pages to its item names,
 * variables and close-ups. The kinds and variable names are the ones that the game's views use for
 * rewards, clues and counters, so a change has to reach both. Used-up items are stated as marks,
 * each with the kinds that go once it is reached.
 */
#include "patterns/record.hpp"

#include "games/crovanta/crovanta.hpp"
#include "settings.hpp"

namespace lk::crovanta {

// A shared name does not mean a shared close-up: 17 and 34 are both "Scroll", but open iner3 and
// iner5. Kind 19 waits for puzzlein4 at 2, the mark of the reward in iner4.
GameRecord record() {
    return {
        .Game_Name = "Crovanta",
        .Game_url = settings::crovanta.playPage,
        .WalkThrough_url = settings::crovanta.walkthrough,
        .helpPage = settings::crovanta.helpPage,
        .portalGameId = settings::crovanta.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Coin", {1, 2, 3, 4, 5, 6, 7, 8}},
            {"Diamond", {9, 13}},
            {"Hammer", {10}},
            {"Axe", {11}},
            {"Ball", {12, 22, 23, 24, 25, 26, 27}},
            {"Clue Paper", {14}},
            {"Nest", {15}},
            {"Brush", {16}},
            {"Scroll", {17, 34}},
            {"Symbol", {18, 29, 30, 31, 32}},
            {"Match Box", {19}},
            {"Fire Stick", {20}},
            {"Horn", {21, 28}},
            {"Key", {33}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 22),
            {"puzzle221"},
            numbered("puzzle", 23, 71),
            numbered("puzzlein", 1, 10),
            numbered("i", 1, 33, "_hit"),
            {"i1_hit1", "i7_hit1", "i9_hit1", "i13_hit1", "i21_hit1", "i22_hit1", "i29_hit1"},
            numbered("door", 1, 10),
        }),
        .closeUps = byKind({
            {"iner1", {12}},
            {"iner2", {14}},
            {"iner3", {17}},
            {"iner4", {19}},
            {"iner5", {34}},
        }),
        // The tinder box once its splint is taken, the clay ball once its gem is.
        .usedItems = {{{"puzzlein4", 2}, {19}}, {{"puzzlein1"}, {12}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = true,
    };
}

}  // namespace lk::crovanta
