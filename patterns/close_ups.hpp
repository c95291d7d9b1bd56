#pragma once

// Item close-ups. One that takes items is a targetView or a stagedView with no parent.

#include "patterns/view.hpp"

namespace lk {

/// Opened by one tap.
struct TapObject {
    std::string clip;
    std::string counter;  ///< 1 once it is tapped
    std::vector<Reward> rewards;
};

View tapCloseUp(std::string label, const TapObject& object);

/// A clue that counts as read once it is seen whole. Its parts, if it has any, are the clips `i1`, `i2`, … on the
/// scene track, each shown once it is found.
struct Clue {
    std::string sets;
    Marks parts;
};

View clueCloseUp(std::string label, const Clue& clue);

}  // namespace lk
