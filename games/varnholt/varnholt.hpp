#pragma once

#include "patterns/token_step.hpp"

namespace lk::varnholt {

GameRecord record();
std::vector<View> views();

/// The token board's rules.
TokenStep tokenBoard();

}  // namespace lk::varnholt
