#pragma once

#include <chrono>
#include <string>

#include "app/application.hpp"

namespace lk::bench {

/// On a clock that all processes of the machine share.
inline Milliseconds wallTime() {
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A line of /proc/self/status, in MiB.
double memory(const std::string& field);

// Each of these runs in a process of its own, and prints its figures on one line.

/// When the hub was first drawn, and the peak memory in MiB by then.
void measureStart();
/// Percent of a core with nothing happening: on the hub for slot 0, else in that game's first room.
void measureRest(int slot);
/// The time to the first room, the worst time to a label, that label, the 99th percentile of the frames between,
/// and the peak memory in MiB.
void measurePlay(const ListedGame& game);
/// The floors of the same playthrough with SDL alone: the first room, the label, and the 99th percentile of the
/// frames, in ms. It leaves the pictures that it held at its most for measureFloorMemory.
void measureFloor(const ListedGame& game, const std::string& label);
/// The peak memory in MiB of SDL alone holding those pictures while the music plays.
void measureFloorMemory(const ListedGame& game);
/// MiB gained over 100 loads and unloads, after the first ten.
void measureGrowth(const ListedGame& game);

}  // namespace lk::bench
