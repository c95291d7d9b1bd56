#pragma once

#include <chrono>
#include <string>

#include "app/application.hpp"

namespace lk::bench {

/// On a clock that all processes of the machine share.
inline Milliseconds wallTime() {
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each of these runs in a process of its own, and prints its figures on one line.

/// When the hub was first drawn.
void measureStart();
/// Percent of a core with nothing happening: on the hub for slot 0, else in that game's first room.
void measureRest(int slot);
/// The time to the first room, the worst time to a label, that label, the 99th percentile of the frames between,
/// and the peak memory in MiB.
void measurePlay(const ListedGame& game);
/// MiB gained over 100 loads and unloads, after the first ten.
void measureGrowth(const ListedGame& game);

}  // namespace lk::bench
