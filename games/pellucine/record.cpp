/*
 * Fills in the game's record: page settings, item names, progress counters, close-up labels and
 * the counters that mark items as used up. Its strings and kind numbers are the ones views.cpp
 * works with, so the two have to change together.
 */
#include "patterns/record.hpp"

#include "games/pellucine/pellucine.hpp"
#include "settings.hpp"

namespace lk::pellucine {

GameRecord record() {
    // Kinds 1 to 24 each have one name and one counter from i1_hit to i24_hit. usedItems pairs a
    // counter with the kind finished with by then: close-up iner3, opened from kind 22, takes kind
    // 14 and offers kind 23 on puzzle27, the counter paired with 22.
    return {
        .Game_Name = "Pellucine",
        .Game_url = settings::pellucine.playPage,
        .WalkThrough_url = settings::pellucine.walkthrough,
        .helpPage = settings::pellucine.helpPage,
        .portalGameId = settings::pellucine.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            {"Star", {1, 2, 7, 8, 12, 13, 18, 19}},
            {"Key", {3, 15, 21}},
            {"Symbol", {4}},
            {"Scroll", {5, 6, 10, 20}},
            {"Pendrive", {9}},
            {"Scissor", {11}},
            {"Battery", {14}},
            {"film roll", {16}},
            {"Torch", {17}},
            {"Remote", {22, 23}},
            {"film roll piece", {24}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            numbered("puzzlein", 1, 5),
            numbered("i", 1, 24, "_hit"),
            numbered("door", 1, 3),
        }),
        .closeUps = byKind({
            {"iner1", {5}},
            {"iner2", {6}},
            {"iner3", {22}},
            {"iner4", {17}},
            {"iner5", {16}},
            {"iner6", {20}},
            {"iner7", {10}},
        }),
        .usedItems =
            {
                {{"puzzle16"}, {5}},
                {{"puzzle23"}, {6}},
                {{"puzzle6"}, {17}},
                {{"puzzle27"}, {22}},
                {{"puzzle28"}, {16}},
                {{"puzzle22"}, {10}},
            },
        .ratingThresholds = {480, 540, 600, 660},
        .ratingBands = RatingBands::firstInclusive,
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = false,
    };
}

}  // namespace lk::pellucine
