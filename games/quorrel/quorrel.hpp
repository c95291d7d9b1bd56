#pragma once

#include "patterns/free_cell_move.hpp"
#include "patterns/gap_slide.hpp"

namespace lk::quorrel {

GameRecord record();
std::vector<View> views();

// The puzzles' rules.
FreeCellMove keyStone();
GapSlide altarTiles();

}  // namespace lk::quorrel
