#pragma once

#include "tools/playtest/finisher.hpp"
#include "tools/soak/dice.hpp"

namespace lk {

/// Plays without sense or patience, between runs of useful moves. The same seed gives the same play.
class RandomPlayer {
public:
    /// Told of each move before it is made.
    using Trace = std::function<void(const std::string&)>;

    RandomPlayer(Rig& rig, const ListedGame& game, unsigned seed, Trace trace);

    /// How far it gets depends on the seed: from the first room to past the ending.
    void play();

private:
    void usefulMove();
    /// Works an unsolved puzzle for a while before the useful moves skip it.
    void puzzleMoves();
    void randomMove();

    void tapAnywhere();
    /// Small things get their share of the taps this way.
    void tapSomething();
    void dragAnything();
    void dragItem();
    void tapAt(Point point);
    /// Ends in a release, off the stage, or not at all.
    void drag(Point from, Point to);
    void tapIfThere(const std::string& path);
    void comeBack();
    void wait(int most);
    void event(const std::string& name, const std::function<void()>& happen);

    /// Where the visible clips take the pointer, covered or not.
    std::vector<Rect> touchAreas();

    Rig& rig_;
    int slot_;
    int mostRuns_;
    Player player_{rig_};
    Finisher finisher_;
    Dice dice_;
    Trace trace_;
    bool held_ = false;  ///< the pointer is down
};

}  // namespace lk
