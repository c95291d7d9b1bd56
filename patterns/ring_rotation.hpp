#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// The buttons `n1`, `n2`, … each turn their ring by one place.
struct RingRotation {
    Faces start;
    Faces goal;
    std::vector<Cycle> rings;
    bool locksContainer = false;  ///< a turn holds the whole game still, the strip and the back button too
};

Puzzle ringRotation(const RingRotation& rules);

}  // namespace lk
