#pragma once

// Every animated object is a clip that rests at a few frames, its stages. On arrival it passes through each stage
// whose work is done, so the progress variables alone decide what it shows.

#include "patterns/view.hpp"

namespace lk {

/// The items that a stage waits for.
struct Filling {
    std::vector<int> kinds;
    /// Makes it a placement board, with a child `i1`, `i2`, … for each kind; set when the last one is placed. A group
    /// flag or a stage counter.
    std::string completion;
    bool kept = false;     ///< the item stays in its slot, hidden
    bool repeats = false;  ///< the stage takes it again and again, and is never passed
    int use = 1;           ///< what the item's use flag becomes
    Marks guard;
    std::vector<std::string> flags;  ///< the items' use flags, if not `i<kind>_hit`
    std::string jumpTo;              ///< the scene track goes there instead of the clip playing, with input on

    /// The use flags, in the order of the kinds.
    Marks useFlags() const;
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
/// Plays on from the label at which the clip stands.
Clip::Script playOn();

struct ClipStage {
    Frame at = 1;
    std::optional<Filling> takes;
    Clip::Script filled = playFrom(2);  ///< what the clip does once it has its items
    Marks passedWhen;                   ///< in place of the filling's completion
    bool unlocks = true;                ///< ends the input lock; a first stage never does
    std::vector<Reward> rewards;
    ClipAction offers;                       ///< whatever else the stage does when it is not passed
    std::optional<Combination> combination;  ///< what the player enters at this stage
    std::vector<std::string> variables;      ///< whatever else it reads or writes
};

struct StagedClip {
    std::string clip;
    std::vector<ClipStage> stages;
    /// The room copy's own stages, if they differ from the view's. The copy takes no pointer input.
    std::optional<std::vector<ClipStage>> roomStages;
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

/// How a stage gives way to the player, and what it then plays.
struct Giving {
    std::string counter;       ///< becomes `value` + 1
    int value = 0;             ///< the counter's value while the stage waits
    std::string opens = "a1";  ///< the label that the clip plays from
    std::string sound = "slide";

    Marks passed() const { return {{counter, value + 1}}; }
};

/// A combination lock as a stage. Its dials are the children `prefix`1, … and its combination is the one that its
/// art shows open. The scene track's `lock1`, if there is one, is its button.
struct DialLock {
    Giving giving;
    std::string clue;  ///< must be set before it opens; none if empty
    std::string prefix = "q";
};

ClipStage lockStage(Frame at, const DialLock& lock);

/// An object that one tap advances, as a stage: the clip itself, or a child of it.
struct TapAdvance {
    Giving giving;
    std::string tapped;  ///< the child that takes the tap; the clip if empty
};

ClipStage tapStage(Frame at, const TapAdvance& tap);

/// The way out: input stays off, and the play ends after the delay.
ClipAction endsThePlay(Milliseconds delay);

/// A tap on the child steps the clip to the frame, with no variable and no input lock: a dial, a switch.
ClipAction stepsTo(std::string child, Frame frame);

}  // namespace lk
