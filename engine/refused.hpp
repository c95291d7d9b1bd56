#pragma once

#include "runtime/clip.hpp"
#include "runtime/scheduler.hpp"

namespace lk {

/// Glows red a moment: whatever the player just entered or let go was refused. Locks, pads and drops share it.
void glowRefused(Scheduler& scheduler, Clip& clip);

}  // namespace lk
