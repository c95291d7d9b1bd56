#pragma once

// Every animated object is a clip that rests at a few frames, its stages. On arrival it passes through each stage
// whose work is done, so the progress variables alone decide what it shows.

#include "patterns/view.hpp"

namespace lk {

/// The items that a stage waits for.
struct Filling {
    std::vector<int> kinds;
    /// Makes it a placement board, with a child `i1`, `i2`, … for each kind; set when the last one is placed.
    std::string completion;
    bool kept = false;     ///< the item stays in its slot, hidden
    bool repeats = false;  ///< the stage takes it again and again, and is never passed
    int use = 1;           ///< what the item's use flag becomes
    Marks guard;

    /// Holds once the stage has all its items.
    Marks complete() const;
};

inline Filling item(int kind) {
    return {{kind}};
}

inline Filling board(std::vector<int> kinds, std::string completion) {
    return {std::move(kinds), std::move(completion)};
}

Clip::Script playFrom(Frame frame);
Clip::Script stopAt(Frame frame);

struct ClipStage {
    Frame at = 1;
    std::optional<Filling> takes;
    Clip::Script filled = playFrom(2);  ///< what the clip does once it has its items
    Marks passedWhen;                   ///< in place of the filling's completion
    bool unlocks = true;                ///< ends the input lock; a first stage never does
    std::vector<Reward> rewards;
    ClipAction offers;  ///< whatever else the stage does when it is not passed
};

struct StagedClip {
    std::string clip;
    std::vector<ClipStage> stages;
};

/// The room hides the hotspot once all rewards are taken; a view with none keeps it.
View stagedView(std::string label, std::string parent, const StagedClip& staged);

/// Shows the children `i1`, `i2`, … of `holder`, each while its mark holds.
void showParts(const Progress& progress, const Clip& holder, const Marks& marks);

/// A drop target or placement board: it takes its items, plays, and offers its rewards.
struct Target {
    std::string clip;
    Filling takes;
    std::vector<Reward> rewards;
    ClipAction atEnd;
};

View targetView(std::string label, std::string parent, const Target& target);

}  // namespace lk
