#pragma once

#include "patterns/view.hpp"

namespace lk {

/// Its combination is the one that its art shows when it stands open.
struct Lock {
    std::string clip;
    std::string counter;      ///< 1 once it is open
    std::string clue;         ///< must be set before it opens; none if empty
    std::vector<int> spends;  ///< the kinds that leave the strip when it has opened
    Marks spendsWhen;         ///< if they must wait for more than that
    std::vector<Reward> rewards;
};

/// A view with dials and the button `lock1`.
View lockView(std::string label, std::string parent, const Lock& lock);

}  // namespace lk
