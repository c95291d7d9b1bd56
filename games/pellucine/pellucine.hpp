#pragma once

#include "patterns/piece_drag.hpp"
#include "patterns/ring_rotation.hpp"

namespace lk::pellucine {

GameRecord record();
std::vector<View> views();

/// The tile panel's rules: each button turns a block of four tiles clockwise.
RingRotation tilePanel();

}  // namespace lk::pellucine
