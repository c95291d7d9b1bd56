#pragma once

#include "patterns/view.hpp"

namespace lk {

/// Keys to be pressed in one order, beside a bar that grows with each right press and empties at a wrong one.
struct Pad {
    std::string clip;
    std::string keyPrefix = "n";
    int keys = 0;
    std::vector<int> sequence;
    std::string armedBy;  ///< the keys react only once this variable is set
    std::string counter;  ///< 1 once it is solved
    std::string bar;      ///< on the scene track
    std::vector<Reward> rewards;
};

View padView(std::string label, std::string parent, const Pad& pad);

}  // namespace lk
