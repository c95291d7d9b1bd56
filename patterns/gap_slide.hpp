#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// A tapped tile slides into the gap, if that is next to it.
struct GapSlide {
    Faces start;
    Faces goal;
    PlaceLists neighbours;
    int gap = 0;  ///< the face

    /// Nothing if the tile cannot move.
    std::optional<Cycle> moveOf(const Faces& faces, int tile) const;
};

Puzzle gapSlide(const GapSlide& rules);

}  // namespace lk
