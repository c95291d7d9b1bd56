#pragma once

#include "patterns/gap_slide.hpp"

namespace lk::brimwick {

GameRecord record();
std::vector<View> views();

/// The sliding puzzle's rules.
GapSlide roundels();

}  // namespace lk::brimwick
