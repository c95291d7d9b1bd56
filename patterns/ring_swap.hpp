#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Tiles on a ring. A tile tapped, then another one or two places away round the ring, exchange faces: side by side
/// they cross straight over; with one tile between them they meet at a waypoint and go on to each other's place.
struct RingSwap {
    /// The child through which two tiles two places apart pass each other.
    struct Waypoint {
        int one = 0;
        int other = 0;
        std::string clip;
    };

    Faces start;
    Faces goal;
    std::vector<Waypoint> waypoints;

    /// How many places apart two tiles are, the shorter way round.
    int apart(int first, int second) const;
    const std::string& waypoint(int first, int second) const;
};

/// The tiles are the places `i1`, `i2`, ….
Puzzle ringSwap(const RingSwap& rules);

}  // namespace lk
