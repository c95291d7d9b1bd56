#pragma once

#include "patterns/ring_rotation.hpp"
#include "patterns/swap.hpp"

namespace lk::lumbrisk {

GameRecord record();
std::vector<View> views();

/// The toy stable's picture: any two tiles change places.
Swap paddock();
/// The rosette rings.
RingRotation rosettes();

}  // namespace lk::lumbrisk
