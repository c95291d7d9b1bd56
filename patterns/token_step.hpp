#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Tokens on a grid of cells, all moved one cell at a time by four direction buttons until they stand where the goal
/// wants them. The cells are `n1`, `n2`, …, showing a token's face or the empty face; the buttons are `R1` (up),
/// `R2` (right), `R3` (down) and `R4` (left), and act on press.
struct TokenStep {
    Faces start;             ///< the face of each cell
    PlaceLists neighbours;   ///< for each cell: the cell up, right, down and left of it, or 0 past an edge or a wall
    std::vector<int> order;  ///< the tokens' start cells, in the order in which each pass steps them
    Faces goal;              ///< the face that each cell must show, or 0 for any
    int empty = 5;           ///< the face of a cell with no token

    /// Where a press moves the tokens that stand in `cells`: each at most one cell, every one whose way is free or is
    /// freed in the same press. `stepped` hears the faces after every single step.
    Faces pressed(const Faces& faces, std::vector<int>& cells, int direction,
                  const std::function<void(const Faces&)>& stepped = {}) const;
    bool won(const Faces& faces) const;
};

Puzzle tokenStep(const TokenStep& rules);

}  // namespace lk
