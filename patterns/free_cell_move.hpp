#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// A piece is tapped, then a free cell next to it (an exchange of faces with the free cell). The key piece has to reach
/// its cell, or the whole board its goal.
struct FreeCellMove {
    Faces start;
    PlaceLists neighbours;
    int goalCell = 0;  ///< where the key piece has to go, if there is no `goal`
    int keyPiece = 1;  ///< a face
    int freeFace = 3;  ///< the face of a free cell
    Faces goal;        ///< the whole board, if that is what has to be reached

    bool joined(int from, int to) const { return std::ranges::count(neighbours.at(from - 1), to) > 0; }
    bool won(const Faces& faces) const { return goal.empty() ? faces.at(goalCell - 1) == keyPiece : faces == goal; }
};

Puzzle freeCellMove(const FreeCellMove& rules);

}  // namespace lk
