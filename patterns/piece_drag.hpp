#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Pieces `d1`, `d2`, … are dragged onto their holes. A piece whose child `hit` meets its hole's `hit1`, `hit2`, …
/// is seated: it is hidden and the hole shows it in place (`h1`, `h2`, …, hidden until then). Any other release
/// sends the piece home.
struct PieceDrag {
    int pieces = 0;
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
