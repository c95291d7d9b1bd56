#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Two pieces tapped one after the other cross over and exchange faces: any two, or only neighbours.
struct Swap {
    Faces start;
    PlaceLists neighbours;  ///< for each place, those that it may swap with; any place if empty
    Faces goal;             ///< the faces to show; or, if empty, whatever `won` accepts
    std::function<bool(const Faces&)> won;
    bool keepsChoiceOnReset = false;  ///< a reset keeps a piece that was chosen; a fresh arrival always forgets it

    bool allowed(int first, int second) const;
    bool solved(const Faces& faces) const { return goal.empty() ? won(faces) : faces == goal; }
};

/// The pieces are the places `i1`, `i2`, …. While two of them cross, nothing of the game takes the pointer.
Puzzle swapPuzzle(const Swap& rules);

}  // namespace lk
