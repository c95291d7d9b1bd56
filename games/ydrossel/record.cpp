/*
 * Gathers Ydrossel's fixed data into one GameRecord: names, addresses, items, progress variables,
 * close-ups and rating limits. Its item numbers and variable names are the ones that the views and
 * their callbacks in views.cpp test and set, so both sides must agree.
 */
#include "patterns/record.hpp"

#include "games/ydrossel/ydrossel.hpp"
#include "settings.hpp"

namespace lk::ydrossel {

// "puzzle131" and "puzzle201" lie outside the numbered run because "zoom13" and "zoom20" each give
// two items and need a second mark. Among the `_hit1` names, "i2_hit1" and "i10_hit1" record the
// second use of the Hammer and the Knife.
GameRecord record() {
    // `usedItems` covers just Cup 21 and MilkPowder 17, which their own close-ups turn into 32 and
    // 18. The Scrolls and the Plate are spent by the views instead.
    return {
        .Game_Name = "Ydrossel",
        .Game_url = settings::ydrossel.playPage,
        .WalkThrough_url = settings::ydrossel.walkthrough,
        .helpPage = settings::ydrossel.helpPage,
        .portalGameId = settings::ydrossel.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Scroll", {1, 20}},
            {"Hammer", {2}},
            {"Stick", {3}},
            {"Symbol", {4, 5, 6, 7, 12, 14, 15, 16, 29, 30}},
            {"ScrewDriver", {8}},
            {"Key", {9, 11, 31}},
            {"Knife", {10}},
            {"CHCL3", {13}},
            {"MilkPowder", {17, 18}},
            {"HandLock", {19}},
            {"Cup", {21, 32}},
            {"PuzzlePiece", {22, 23, 24, 25}},
            {"Water", {26}},
            {"Plate", {27}},
            {"Light", {28}},
            {"Paper", {33, 34}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            {"puzzle131", "puzzle201"},
            numbered("puzzlein", 1, 10),
            numbered("i", 1, 34, "_hit"),
            {"i1_hit1", "i2_hit1", "i4_hit1", "i7_hit1", "i10_hit1", "i12_hit1", "i13_hit1", "i22_hit1", "i29_hit1"},
            numbered("door", 1, 10),
        }),
        .closeUps = byKind({
            {"iner1", {1}},
            {"iner2", {17}},
            {"iner3", {20}},
            {"iner4", {27}},
            {"iner5", {21}},
        }),
        .usedItems = {{{"puzzlein5"}, {21}}, {{"puzzlein2"}, {17}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .ratingBands = RatingBands::firstInclusive,
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = true,
    };
}

}  // namespace lk::ydrossel
