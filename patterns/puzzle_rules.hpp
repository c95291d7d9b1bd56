#pragma once

// The puzzles' rules as plain values. Places count from 1, as their clips do.

#include <optional>
#include <vector>

namespace lk {

/// What each place shows.
using Faces = std::vector<int>;
/// For each place, a list of places.
using PlaceLists = std::vector<std::vector<int>>;

/// Every move is a cycle of places: each face goes on to the next place, the last one to the first.
using Cycle = std::vector<int>;

inline Faces moved(const Faces& faces, const Cycle& cycle) {
    Faces after = faces;
    for (std::size_t i = 0; i < cycle.size(); ++i) after.at(cycle[(i + 1) % cycle.size()] - 1) = faces.at(cycle[i] - 1);
    return after;
}

}  // namespace lk
