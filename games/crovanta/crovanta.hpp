#pragma once

#include "patterns/ring_rotation.hpp"
#include "patterns/swap.hpp"

namespace lk::crovanta {

GameRecord record();
std::vector<View> views();

// The puzzles' rules.
RingRotation wheelRings();
Swap dragonSquares();

}  // namespace lk::crovanta
