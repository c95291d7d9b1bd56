/*
 * Fills in the record that describes the game apart from its views: page settings, names of the
 * item kinds, progress counters and the close-up that belongs to a kind. It is tied to views.cpp
 * by bare strings and numbers, so a kind, counter or iner label changed here has to change there
 * as well.
 */
#include "patterns/record.hpp"

#include "games/ostravel/ostravel.hpp"
#include "settings.hpp"

namespace lk::ostravel {

GameRecord record() {
    // Kinds 1 to 29 each appear once, and kinds may share a name. Both 26 and 29 are CircularSaw:
    // close-up iner8 takes kinds 25 and 24, then offers 29 on puzzlein8, the counter that
    // usedItems pairs with 26. Designated initialisers must keep the order in which GameRecord
    // declares its fields.
    return {
        .Game_Name = "Ostravel",
        .Game_url = settings::ostravel.playPage,
        .WalkThrough_url = settings::ostravel.walkthrough,
        .helpPage = settings::ostravel.helpPage,
        .portalGameId = settings::ostravel.portalId,
        .storeName = "EPISODE1",
        .strInventoryObject = itemNames({
            // Kind 10 is never handed out; it keeps the blank token's name so that no slot could show none.
            {"Symbol", {1, 2, 3, 4, 10}},
            {"Wheel", {5}},
            {"Key", {6, 7, 13}},
            {"NewsPaper", {8}},
            {"Knife", {9}},
            {"CluePaper", {11, 19, 21, 22}},
            {"Acid", {12}},
            {"Icecube", {14}},
            {"Bucket", {15, 17}},
            {"Wire", {16}},
            {"Scroll", {18}},
            {"PuzzlePiece", {20, 27, 28}},
            {"Suitcase", {23}},
            {"Bolt", {24}},
            {"CircleBlade", {25}},
            {"CircularSaw", {26, 29}},
        }),
        .variables = joined({
            numbered("puzzle", 1, 71),
            numbered("puzzlein", 1, 10),
            {"i1_hit", "i1_hit1"},
            numbered("i", 2, 7, "_hit"),
            {"i7_hit1"},
            numbered("i", 8, 13, "_hit"),
            {"i13_hit1"},
            numbered("i", 14, 17, "_hit"),
            {"i20_hit", "i20_hit1", "i27_hit", "i28_hit", "i29_hit", "i24_hit", "i25_hit"},
            numbered("door", 1, 5),
        }),
        .closeUps = byKind({
            {"iner1", {8}},
            {"iner2", {11}},
            {"iner3", {17}},
            {"iner4", {18}},
            {"iner5", {19}},
            {"iner6", {21}},
            {"iner7", {22}},
            {"iner8", {26}},
            {"iner9", {23}},
        }),
        .usedItems = {{{"puzzlein8"}, {26}}},
        .ratingThresholds = {900, 960, 1020, 1080},
        .ratingBands = RatingBands::firstInclusive,
        .introWait = 0,
        .itemNameTrigger = ItemNameTrigger::hover,
        .bannerAtPlayStart = false,
        .captionsResetBySwitch = true,
    };
}

}  // namespace lk::ostravel
