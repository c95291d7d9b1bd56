/*
 * Supplies the fixed data of one game: its names and pages, the item names by kind, the progress
 * variables, the close-ups and the rules for used-up items. Kinds and variable names tie it to the
 * views of the same game, which use them for rewards, clues and counters. A change to one of them
 * therefore has to be made in both places.
 */
#include "patterns/record.hpp"

#include "games/brimwick/brimwick.hpp"
#include "settings.hpp"

namespace lk::brimwick {

// Several kinds can share a name and a close-up: 20 to 23 are all "RomanLetter" and open iner6.
// Kind 26 is used up when puzzlein7 reaches 2, the mark of the reward in iner7. An introWait of 0
// sends the intro straight on to the title.
GameRecord record() {
    return {
        .Game_Name = "Brimwick",
        .Game_url = settings::brimwick.playPage,
        .WalkThrough_url = settings::brimwick.walkthrough,
        .helpPage = settings::brimwick.helpPage,
        .portalGameId = settings::brimwick.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Wood", {1}},
            {"Clue", {2}},
            {"Eye", {3, 4, 5, 6, 7, 8}},
            {"SandClock", {9}},
            {"Stone", {10}},
            {"Key", {11}},
            {"CluePaper", {12}},
            {"Book", {13}},
            {"Symbol", {14, 15, 16, 17, 39, 41, 42}},
            {"Magnifier", {18}},
            {"Cluepaper", {19}},
            {"RomanLetter", {20, 21, 22, 23}},
            {"Diamond", {24, 32, 36}},
            {"DustCleaner", {25}},
            {"MatchBox", {26}},
            {"Candle", {27, 28, 29, 30, 31}},
            {"PuzzlePiece", {33, 34, 37, 38, 40}},
            {"Leaver", {35}},
            {"MagicWand", {43}},
            {"Fire", {44}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            {"puzzle211", "puzzle271", "puzzle321", "puzzle331"},
            numbered("puzzlein", 1, 10),
            numbered("i", 1, 30, "_hit"),
            numbered("i", 32, 44, "_hit"),
            {"i1_hit1", "i3_hit1", "i7_hit1", "i13_hit1", "i14_hit1", "i24_hit1", "i33_hit1", "i39_hit1"},
            numbered("door", 1, 10),
        }),
        .closeUps = byKind({
            {"iner1", {2}},
            {"iner2", {9}},
            {"iner3", {12}},
            {"iner4", {13}},
            {"iner5", {19}},
            {"iner6", {20, 21, 22, 23}},
            {"iner7", {26}},
            {"iner8", {27, 28, 29, 30, 31}},
        }),
        .usedItems = {{{"puzzlein7", 2}, {26}}, {{"puzzlein2"}, {9}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = false,
    };
}

}  // namespace lk::brimwick
