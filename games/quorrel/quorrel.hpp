#pragma once

#include "patterns/view.hpp"

namespace lk::quorrel {

GameRecord record();
std::vector<View> views();

}  // namespace lk::quorrel
