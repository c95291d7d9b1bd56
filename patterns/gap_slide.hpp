#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// A tapped tile slides into the gap, if that is next to it.
struct GapSlide {
    /// How the tile and the gap exchange places, calling `done` once their faces are exchanged.
    using Motion = std::function<void(const PuzzleTable&, const Cycle&, Scheduler::Action done)>;

    Faces start;
    Faces goal;
    PlaceLists neighbours;
    int gap = 0;    ///< the face
    Motion motion;  ///< the table's own slide if empty

    /// Nothing if the tile cannot move.
    std::optional<Cycle> moveOf(const Faces& faces, int tile) const;
};

Puzzle gapSlide(const GapSlide& rules);

}  // namespace lk
