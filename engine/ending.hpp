#pragma once

#include "engine/game.hpp"

namespace lk {

/// One to five stars for a play time.
int starsFor(int seconds, const std::array<int, 4>& thresholds, RatingBands bands = RatingBands::boundsInclusive);

/// The end of a play: tear-down, rating and play again.
class Ending {
public:
    explicit Ending(gamecontainer& game) : game_(game) {}

    /// Tears play down after the delay, and shows the ending. A play ends once, however often, and in whichever of
    /// these ways, it is asked for.
    void endAfter(Milliseconds delay);
    /// Tears play down at once, and shows the ending after the delay.
    void endTornDown(Milliseconds delay);
    /// A new play begins: it may end again.
    void playStarts() { asked_ = false; }
    /// Counts the plays that have been torn down, so that what a play left in flight knows that it is over.
    int playsEnded() const { return playsEnded_; }
    /// The tear-down: nothing of play works after it.
    void removel();
    /// The ending screen.
    void congHandler();

private:
    /// Play again.
    void playagnfn();

    /// Shows the ending unless another play has been torn down since.
    void showEnding(int play);

    gamecontainer& game_;
    int playsEnded_ = 0;
    bool asked_ = false;  ///< this play's ending is on its way
};

}  // namespace lk
