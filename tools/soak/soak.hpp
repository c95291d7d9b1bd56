#pragma once

#include "tools/playtest/rig.hpp"

namespace lk {

/// How far the random play got.
struct Depth {
    int moves = 0;
    int kindsHeld = 0;  ///< at one time or another
    bool ended = false;
};

/// Plays at random, then finishes the game. Throws at an error in a handler, input that stays locked, an
/// item that is held twice, or a game that cannot be finished. `trace` prints each move.
Depth soak(const ListedGame& game, unsigned seed, const std::filesystem::path& saves, bool trace);

}  // namespace lk
