#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Pieces are dragged onto their holes. A piece that meets the area where it is dropped is seated: it is hidden and
/// its hole shows it in place (hidden until then). A release that seats nothing sends the dragged piece home.
struct PieceDrag {
    int pieces = 0;
    std::string piecePrefix = "d";  ///< pieces `d1`, `d2`, …
    std::string holePrefix = "h";   ///< holes `h1`, `h2`, …
    /// Each piece's area: a clip of its own (`hit1`, `hit2`, …) that the piece's child `hit` must meet; or, if empty,
    /// its hole's child `hit`, which the whole piece must meet.
    std::string areaPrefix = "hit";
    /// A release tries every piece in turn, the first one first, whichever was dragged, and seats the first that fits;
    /// otherwise only the dragged one.
    bool releaseTriesEvery = false;
    /// Whatever else must hold for piece N to be seated; always if empty.
    std::function<bool(const PuzzleTable&, int)> seatable;
    /// Whatever else a seated piece changes.
    std::function<void(const PuzzleTable&, int)> seated;
    /// Whatever else each deal arms.
    Deal alsoDeals;
};

Puzzle pieceDrag(const PieceDrag& rules);

/// Turns a clip by some degrees over the time, while nothing of the game takes the pointer.
void turn(GameFace& game, Clip& clip, double degrees, Milliseconds duration, Scheduler::Action done = {});
/// Fades a clip to the alpha over the time.
void fade(GameFace& game, Clip& clip, double alpha, Milliseconds duration);

}  // namespace lk
