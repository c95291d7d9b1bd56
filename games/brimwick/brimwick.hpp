#pragma once

#include "patterns/view.hpp"

namespace lk::brimwick {

GameRecord record();
std::vector<View> views();

}  // namespace lk::brimwick
