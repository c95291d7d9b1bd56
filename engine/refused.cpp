#include "engine/refused.hpp"

namespace lk {
namespace {

constexpr Glow refusedGlow{.colour = 0xe8402c, .alpha = .9, .blur = 16};
/// Long enough to be seen after the tap, by a player who looks up from the dials.
constexpr Milliseconds refusedFor = 1200;

}  // namespace

void glowRefused(Scheduler& scheduler, Clip& clip) {
    clip.glow = refusedGlow;
    scheduler.after(refusedFor, [held = std::weak_ptr(clip.shared())] {
        if (const auto refused = held.lock(); refused && refused->glow == refusedGlow) refused->glow.reset();
    });
}

}  // namespace lk
