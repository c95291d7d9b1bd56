#pragma once

#include <set>

#include "tools/playtest/rig.hpp"

namespace lk {

using Faults = std::set<std::string>;

/// What the room, view or close-up that the game rests in does against the rules of docs/art.md.
Faults faultsOfScene(Rig& rig, const View& view);

}  // namespace lk
