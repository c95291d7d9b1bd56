#pragma once

#include "patterns/gap_slide.hpp"
#include "patterns/ring_rotation.hpp"

namespace lk::brimwick {

GameRecord record();
std::vector<View> views();

/// The sliding puzzle's rules.
GapSlide roundels();
/// The ring puzzle's rules.
RingRotation rings();

}  // namespace lk::brimwick
