#pragma once

#include <set>

#include "tools/playtest/player.hpp"

namespace lk {

/// Plays a game to its ending by pointer alone, from whatever state the application is in. It reads the game's tables
/// for answers and drops, and skips puzzles; the rest it finds by going round the views until nothing changes any more.
class Finisher {
public:
    explicit Finisher(Rig& rig, const ListedGame& game);

    /// Settles, then makes one move, and leaves what that starts under way. False at the ending, and once a whole round
    /// has changed nothing. Others may play between two steps.
    bool step();
    /// Throws PlayFailure if the ending cannot be reached.
    void finish();

private:
    bool move();
    bool atEnding() const;
    bool hostPaused();
    /// Past pauses, panels, the hub and the title.
    bool getIntoPlay();
    bool putSlotBack();
    /// Starts a new round if the game has moved on.
    void noteProgress();

    bool workOn(const View& view);
    bool tapWhatIsOffered(const View& view, const Clip& clip);
    bool dropItem(const View& view);
    bool enter(const Combination& combination, const Clip& clip);

    bool visitNext();
    bool visit(const View& view);
    /// Lower for a view in which there is more likely something to do.
    int rank(const View& view) const;
    bool canDrop(const DropRule& rule) const;

    bool tapIfInReach(const std::string& path);
    bool firstTry(const std::string& what) { return tried_.insert(what).second; }

    Rig& rig_;
    Player player_{rig_};
    ListedGame game_;
    std::vector<View> views_;        ///< the one visited longest ago first
    std::vector<int> progress_;      ///< the variables and the strip when this round began
    std::set<std::string> visited_;  ///< in this round
    std::set<std::string> tried_;    ///< in this round and on this visit
};

}  // namespace lk
