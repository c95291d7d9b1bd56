#pragma once

// All that the engine knows about one game.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/clip.hpp"

namespace lk {

class gamecontainer;
class GameFace;

/// Holds once a progress variable has reached a value.
struct Mark {
    std::string variable;
    int value = 1;
};

/// Holds when all of its marks do.
using Marks = std::vector<Mark>;

/// Items that leave the strip for good once the mark holds.
struct UsedItems {
    Mark when;
    std::vector<int> kinds;
};

enum class ItemNameTrigger { press, hover };

/// Which play times on a rating threshold earn the better rating.
enum class RatingBands {
    boundsInclusive,  ///< a time equal to any threshold
    firstInclusive,   ///< only the first threshold; from each later one on, the lower rating
};

struct GameRecord {
    std::string Game_Name;
    std::string Game_url;  ///< the play page, which the share buttons pass on
    std::string WalkThrough_url;
    std::optional<std::string> helpPage;
    std::string portalGameId;
    std::string storeName;
    std::vector<std::string> strInventoryObject;  ///< display names by item kind; entry 0 is empty
    std::vector<std::string> variables;
    std::map<int, std::string> closeUps;  ///< item kind -> the close-up that a press on it opens
    std::vector<UsedItems> usedItems;
    std::array<int, 4> ratingThresholds{};  ///< the most seconds for five, four, three and two stars
    RatingBands ratingBands = RatingBands::boundsInclusive;
    Milliseconds introWait = 0;
    ItemNameTrigger itemNameTrigger = ItemNameTrigger::press;
    bool bannerAtPlayStart = false;
    /// The sound panel's music and effects captions go back to their first frame when their switch goes on.
    bool captionsResetBySwitch = false;
};

/// The last frame, or one that many frames before it.
struct LastFrame {
    int before = 0;
};

/// A frame by its number or label, or the last one.
using Frame = std::variant<int, std::string, LastFrame>;

int frameNumber(const Clip& clip, const Frame& frame);
/// A label holds for all frames up to the next label.
bool standsAt(const Clip& clip, const Frame& frame);

/// What an item does when it is released over its target.
struct DropRule {
    /// A target that collects a set of items, and moves only when the set is complete.
    struct Board {
        std::string part;  ///< the target's child that shows this item
        Marks set;
        std::string completion;
    };

    std::string label;
    int kind = 0;
    Mark writes;
    bool repeats = false;  ///< acts even though `writes` holds already
    Marks guard;
    std::string target;
    Frame targetState = 1;
    bool kept = false;  ///< the item is hidden in its slot, to be shown again
    std::optional<Board> board;
    Clip::Script action;
    std::string jumpTo;  ///< in place of the action: the scene track goes there, and input stays on
};

/// A place where an item is picked up: once the mark holds, the item has been taken there.
struct Taking {
    int kind = 0;
    Mark taken;
};

/// What a label does at each arrival. Content sees only the container's face.
using LabelHandler = std::function<void(GameFace&)>;

struct Game {
    GameRecord record;
    std::map<std::string, LabelHandler> routes;  ///< rooms, views and item close-ups
    std::vector<DropRule> dropRules;
    std::vector<Taking> takings;
};

inline bool isItemCloseUp(const std::string& label) {
    return label.starts_with("iner");
}

/// Whether the label is a room, a view or an item close-up.
inline bool isContentLabel(const std::string& label) {
    return label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner");
}

/// Whether the scene track's label has nothing of its own: a place that the art declares and nothing leads to.
bool isBare(const Clip& track, const std::string& label);

}  // namespace lk
