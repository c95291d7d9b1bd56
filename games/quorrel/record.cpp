/*
 * Gathers the game's fixed data into one GameRecord: names and page addresses, item numbers,
 * progress variables, close-ups and rating limits. The item numbers, variable names and `iner`
 * labels are the keys that the rows in views.cpp use too, so renumbering or renaming one means
 * changing both places.
 */
#include "patterns/record.hpp"

#include "games/quorrel/quorrel.hpp"
#include "settings.hpp"

namespace lk::quorrel {

// `usedItems` pairs a progress mark with the items spent by then, and has to agree with the views:
// the Fire Stick, 19, goes at "puzzle32" value 2, the same value that spendTheFireStick tests.
GameRecord record() {
    // Designated initializers must follow the order in which GameRecord declares its fields; a
    // field left out, as `ratingBands` is here, keeps its default.
    return {
        .Game_Name = "Quorrel",
        .Game_url = settings::quorrel.playPage,
        .WalkThrough_url = settings::quorrel.walkthrough,
        .helpPage = settings::quorrel.helpPage,
        .portalGameId = settings::quorrel.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Stone", {1, 2, 3, 4, 13, 15, 18, 20}},
            {"Scroll", {5}},
            {"Symbol", {6, 7, 8, 9, 10, 23}},
            {"Key", {11}},
            {"Torch", {12}},
            {"Axe", {14}},
            {"Clue", {16, 17}},
            {"Fire Stick", {19}},
            {"Hammer", {21}},
            {"Chisel", {22}},
            {"Diamond", {24, 25, 26, 27}},
            {"Dynamite", {28, 29, 30, 31}},
            {"Fire", {32}},
            {"Thread", {33}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            numbered("puzzlein", 1, 5),
            numbered("i", 1, 33, "_hit"),
            {"i1_hit1", "i6_hit1", "i7_hit1", "i13_hit1"},
            numbered("door", 1, 3),
        }),
        .closeUps = byKind({
            {"iner1", {5}},
            {"iner2", {6, 7, 8, 9, 10}},
            {"iner3", {16}},
            {"iner4", {17}},
            {"iner5", {19}},
        }),
        .usedItems =
            {
                {{"puzzle17"}, {16}},
                {{"puzzle6"}, {5}},
                {{"puzzle11"}, {6, 7, 8, 9, 10}},
                {{"puzzle32", 2}, {19}},
                {{"puzzle18"}, {17}},
            },
        .ratingThresholds = {900, 960, 1020, 1080},
        .introWait = 5000,
        .itemNameTrigger = ItemNameTrigger::press,
        .bannerAtPlayStart = false,
    };
}

}  // namespace lk::quorrel
