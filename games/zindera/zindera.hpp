#pragma once

#include "patterns/swap.hpp"

namespace lk::zindera {

GameRecord record();
std::vector<View> views();

/// The tile swap's rules: any two tiles change places until each row of five adds up to its sum.
Swap sporeTiles();

}  // namespace lk::zindera
