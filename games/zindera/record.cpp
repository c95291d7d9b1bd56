/*
 * Builds the fixed data that describes the Zindera game: its pages, item names, variable names,
 * close-up and rating thresholds. Items and variables are tied to the game's views only by number
 * and by string, so a change on one side needs the same change on the other.
 */
#include "patterns/record.hpp"

#include "games/zindera/zindera.hpp"
#include "settings.hpp"

namespace lk::zindera {

// Each item number from 1 to 30 stands under exactly one name. Item 19, the Book, shows how
// entries link up: it owns the close-up "iner1", and usedItems pairs it with "puzzle20", the
// counter of the lock that spends it.
GameRecord record() {
    return {
        .Game_Name = "Zindera",
        .Game_url = settings::zindera.playPage,
        .WalkThrough_url = settings::zindera.walkthrough,
        .helpPage = settings::zindera.helpPage,
        .portalGameId = settings::zindera.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Stone", {1, 2, 3, 4}},
            {"Symbol", {5, 16, 20, 23, 24, 25, 26, 27, 28, 29}},
            {"Magic Liquid", {6}},
            {"Magic Stick", {7}},
            {"Button", {8, 9, 10, 11, 12, 13, 14, 15}},
            {"Key", {17}},
            {"Ball", {18}},
            {"Book", {19}},
            {"Mashroom", {21, 22}},
            {"Magic Rod", {30}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            {"puzzle131", "puzzle201"},
            numbered("puzzlein", 1, 10),
            numbered("i", 1, 34, "_hit"),
            {"i1_hit1", "i2_hit1", "i4_hit1", "i7_hit1", "i10_hit1", "i12_hit1", "i13_hit1", "i22_hit1", "i29_hit1"},
            numbered("door", 1, 10),
        }),
        .closeUps = byKind({{"iner1", {19}}}),
        .usedItems = {{{"puzzle20"}, {19}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = true,
    };
}

}  // namespace lk::zindera
