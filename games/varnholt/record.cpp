/*
 * Gathers Varnholt's fixed data into one GameRecord, from its names and addresses to its items,
 * progress variables, close-ups and rating limits. The views in views.cpp refer to the same item
 * numbers, variable names and `iner` labels, so the two have to change together.
 */
#include "patterns/record.hpp"

#include "games/varnholt/varnholt.hpp"
#include "settings.hpp"

namespace lk::varnholt {

// `usedItems` spends an item once its close-up has given up what it held or became: "iner1" joins
// Stick 3 to item 2 and gives item 24 under "puzzlein1", so that mark spends item 2. The Sword,
// 20, has a close-up but no entry, since opening "iner5" ends the play.
GameRecord record() {
    // The `_hit` names cover items 1 to 18 and 21 to 24. "i6_hit1" and "i7_hit1" are the marks of
    // the two four-piece boards, in "zoom14" and "zoom21".
    return {
        .Game_Name = "Varnholt",
        .Game_url = settings::varnholt.playPage,
        .WalkThrough_url = settings::varnholt.walkthrough,
        .helpPage = std::nullopt,  // no walkthrough site, and so neither help button nor more-games button in play
        .portalGameId = settings::varnholt.portalId,
        .storeName = "Varnholt",
        .strInventoryObject = itemNames({
            {"Shovel", {1}},
            {"Magenet", {2}},
            {"Stick", {3}},
            {"Box", {4}},
            {"Hammer", {5}},
            {"Symbol", {6, 9, 10, 11}},
            {"Flower Wash", {7, 13, 15, 16}},
            {"Stone", {8}},
            {"Key", {12, 21, 22, 23}},
            {"Key Part", {14, 18}},
            {"Puzzle Piece", {17}},
            {"Mirror Box", {19}},
            {"Sword", {20}},
            {"MagnetwithStick", {24}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            numbered("puzzlein", 1, 5),
            {"i1_hit", "i1_hit1"},
            numbered("i", 2, 6, "_hit"),
            {"i6_hit1", "i7_hit", "i7_hit1"},
            numbered("i", 8, 13, "_hit"),
            {"i13_hit1"},
            numbered("i", 14, 18, "_hit"),
            numbered("i", 21, 24, "_hit"),
            numbered("door", 1, 3),
        }),
        .closeUps = byKind({
            {"iner1", {2}},
            {"iner2", {4}},
            {"iner3", {14}},
            {"iner4", {19}},
            {"iner5", {20}},
        }),
        .usedItems = {{{"puzzlein2"}, {4}}, {{"puzzlein1"}, {2}}, {{"puzzlein3"}, {14}}, {{"puzzlein4"}, {19}}},
        .ratingThresholds = {480, 540, 600, 660},
        .ratingBands = RatingBands::firstInclusive,
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::press,
        .bannerAtPlayStart = false,
    };
}

}  // namespace lk::varnholt
