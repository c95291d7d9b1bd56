#pragma once

#include "engine/game.hpp"

namespace lk {

/// One to five stars for a play time.
int starsFor(int seconds, const std::array<int, 4>& thresholds);

/// The end of a play: tear-down, rating and play again.
class Ending {
public:
    explicit Ending(gamecontainer& game) : game_(game) {}

    /// Tears play down after the delay, and shows the ending. A play ends once, however often this is asked for.
    void endAfter(Milliseconds delay);
    /// The tear-down: nothing of play works after it.
    void removel();
    /// The ending screen.
    void congHandler();

private:
    /// Play again.
    void playagnfn();

    gamecontainer& game_;
    int playsEnded_ = 0;
};

}  // namespace lk
