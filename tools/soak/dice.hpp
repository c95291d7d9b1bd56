#pragma once

#include <cstdint>
#include <random>

#include "runtime/geometry.hpp"

namespace lk {

/// Seeded chance that is the same everywhere: the standard fixes this engine's output, but not its distributions'.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) {
        const std::uint64_t cases = high - low + 1;
        return low + static_cast<int>((engine_() * cases) >> std::mt19937::word_size);
    }
    bool oneIn(int cases) { return between(1, cases) == 1; }

    Point within(const Rect& area) {
        constexpr int grain = 1000;
        const double across = between(0, grain - 1);
        const double down = between(0, grain - 1);
        return area.corner() + Point{area.w * across, area.h * down} * (1.0 / grain);
    }

    template <class List>
    auto pick(const List& list) {
        return list.at(between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace lk
