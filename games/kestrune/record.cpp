/*
 * Assembles the record that describes Kestrune as a whole: its pages and portal id from the
 * settings, the item names, the progress variables, the close-ups and the rating limits. Item
 * numbers and mark names are shared with the game's views, so a number or name changed here has to
 * change there too.
 */
#include "patterns/record.hpp"

#include "games/kestrune/kestrune.hpp"
#include "settings.hpp"

namespace lk::kestrune {

GameRecord record() {
    // The fields keep the order of their declaration, as designated initialisers must. Each item
    // number from 1 to 28 stands under exactly one name. puzzle131 lies outside the run 1 to 71:
    // zoom13 gives two items, and puzzle13 marks the one while puzzle131 marks the other.
    return {
        .Game_Name = "Kestrune",
        .Game_url = settings::kestrune.playPage,
        .WalkThrough_url = settings::kestrune.walkthrough,
        .helpPage = settings::kestrune.helpPage,
        .portalGameId = settings::kestrune.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Book", {1}},
            {"Key", {2, 11, 28}},
            {"Laptop", {3, 15}},
            {"Calculator", {4}},
            {"Bag", {5}},
            {"AccessCard", {6}},
            {"Coin", {7}},
            {"Speaker", {8}},
            {"Magnet", {9}},
            {"Scale", {10}},
            {"Bandaide", {12}},
            {"Knife", {13}},
            {"PenDrive", {14}},
            {"Symbol", {16, 18, 19, 20}},
            {"Scroll", {17}},
            {"Diamond", {21, 22, 23, 24}},
            {"Marker", {25, 26, 27}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            {"puzzle131"},
            numbered("puzzlein", 1, 10),
            numbered("i", 1, 30, "_hit"),
            {"i1_hit1", "i7_hit1", "i13_hit1", "i16_hit1", "i21_hit1", "i25_hit1"},
            numbered("door", 1, 10),
        }),
        .closeUps = byKind({
            {"iner1", {1}},
            {"iner2", {3}},
            {"iner3", {4}},
            {"iner4", {5}},
            {"iner5", {8}},
            {"iner6", {12}},
            {"iner7", {15}},
            {"iner8", {17}},
        }),
        // The bag goes once its ruler is out, the speaker once its magnet is.
        .usedItems = {{{"puzzlein4"}, {5}}, {{"puzzlein5", 2}, {8}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .ratingBands = RatingBands::firstInclusive,
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = false,
    };
}

}  // namespace lk::kestrune
