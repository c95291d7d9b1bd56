#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// A piece is tapped, then a free cell next to it. The key piece has to reach its cell.
struct FreeCellMove {
    static constexpr int keyPiece = 1;
    static constexpr int freeCell = 3;

    Faces start;
    PlaceLists neighbours;
    int goalCell = 0;

    bool joined(int from, int to) const { return std::ranges::count(neighbours.at(from - 1), to) > 0; }
    bool won(const Faces& faces) const { return faces.at(goalCell - 1) == keyPiece; }
};

Puzzle freeCellMove(const FreeCellMove& rules);

}  // namespace lk
