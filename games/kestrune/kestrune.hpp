#pragma once

#include "patterns/gap_slide.hpp"
#include "patterns/ring_rotation.hpp"

namespace lk::kestrune {

GameRecord record();
std::vector<View> views();

/// The lobby clock's rules.
RingRotation clock();
/// The logo wheel's rules.
GapSlide wheel();

}  // namespace lk::kestrune
