/*
 * Assembles the record that describes Lumbrisk as a whole, from its pages and item names to its
 * variables and rating limits. Its item numbers and marks are the ones the views use: puzzle12,
 * for example, is the counter of the lock in zoom13 that spends item 11, and the used items here
 * pair that same mark with that item.
 */
#include "patterns/record.hpp"

#include "games/lumbrisk/lumbrisk.hpp"
#include "settings.hpp"

namespace lk::lumbrisk {

GameRecord record() {
    // Numbers 1 to 30 each stand under one name, so a new item needs a number of its own. Pieces
    // collected as a set share a name, as the five Horse items 20 to 24 do, and zoom25 asks for
    // exactly those five.
    return {
        .Game_Name = "Lumbrisk",
        .Game_url = settings::lumbrisk.playPage,
        .WalkThrough_url = settings::lumbrisk.walkthrough,
        .helpPage = settings::lumbrisk.helpPage,
        .portalGameId = settings::lumbrisk.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Stone", {1, 2, 3, 4}},
            {"Key", {5, 10}},
            {"Screwdriver", {6}},
            {"Cap", {7}},
            {"Clue", {8, 12, 29}},
            {"Knife", {9}},
            {"Flask", {11}},
            {"Symbol", {13, 15, 16, 17}},
            {"Sim", {14}},
            {"Phone", {18}},
            {"Book", {19}},
            {"Horse", {20, 21, 22, 23, 24}},
            {"Star", {25, 26, 27}},
            {"Battery", {28}},
            {"Card", {30}},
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
            {"iner1", {8}},
            {"iner2", {11}},
            {"iner3", {12}},
            {"iner4", {19}},
            {"iner5", {18}},
            {"iner6", {29}},
            {"iner7", {30}},
        }),
        .usedItems = {{{"puzzle31"}, {8}}, {{"puzzle12"}, {11}}, {{"puzzle14"}, {12}}, {{"puzzle20"}, {19}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = true,
    };
}

}  // namespace lk::lumbrisk
