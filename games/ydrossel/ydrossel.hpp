#pragma once

#include "patterns/piece_drag.hpp"

namespace lk::ydrossel {

GameRecord record();
std::vector<View> views();

// The puzzles: the star of ten cells, and the slate of dials and hollows.
Puzzle star();
Puzzle slate();

}  // namespace lk::ydrossel
