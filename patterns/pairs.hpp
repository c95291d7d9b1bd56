#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Cards lie face down on their frame 1 and show their face on frame 2. Two turned cards stay face up for a look;
/// then they leave the table if they are a pair, or turn back. Cards of the same number under each prefix are a pair
/// (`N3` and `S3`). Once every pair has left, the puzzle is won.
struct Pairs {
    int pairs = 0;
    std::vector<std::string> prefixes{"N", "S"};
    Milliseconds look = 1000;
};

/// Every deal lays all the cards face down again. A look still pending is dropped by the next deal, and by leaving.
Puzzle pairsPuzzle(const Pairs& rules);

}  // namespace lk
