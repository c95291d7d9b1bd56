#pragma once

#include "patterns/free_cell_move.hpp"
#include "patterns/ring_swap.hpp"

namespace lk::ostravel {

GameRecord record();
std::vector<View> views();

// The puzzles' rules.
FreeCellMove shuntingYard();
RingSwap gaugeRing();

}  // namespace lk::ostravel
