#include "engine/refused.hpp"

#include <algorithm>

#include "runtime/stage.hpp"

namespace lk {
namespace {

constexpr Glow refusedGlow{.colour = 0xe8402c, .alpha = .9, .blur = 16};

}  // namespace

Refusals::Refusals(Module& module) : stage_(module.stage()) {
    // A stage listener hears a press after the clips do, so a key that refuses on the press itself has glowed already.
    module.stageListeners().add(On::press, "refusals", [this](const Event&) { touched(); });
}

void Refusals::show(Clip& clip) {
    clip.glow = refusedGlow;
    glowing_.push_back({clip.shared(), stage_.presses()});
}

void Refusals::touched() {
    // The glows of this touch go last; those before it end, unless this touch refused the same clip again.
    const auto now = std::stable_partition(
        glowing_.begin(), glowing_.end(), [this](const Glowing& glowing) { return glowing.touch != stage_.presses(); });
    for (auto old = glowing_.begin(); old != now; ++old) {
        const auto refused = old->clip.lock();
        const bool again =
            std::any_of(now, glowing_.end(), [&](const Glowing& glowing) { return glowing.clip.lock() == refused; });
        if (refused && !again && refused->glow == refusedGlow) refused->glow.reset();
    }
    glowing_.erase(glowing_.begin(), now);
}

}  // namespace lk
