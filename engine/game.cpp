#include "engine/game.hpp"

namespace lk {

int frameNumber(const Clip& clip, const Frame& frame) {
    if (const auto* number = std::get_if<int>(&frame)) return *number;
    if (const auto* label = std::get_if<std::string>(&frame)) return clip.frameOf(*label);
    return clip.lastFrame() - std::get<LastFrame>(frame).before;
}

bool standsAt(const Clip& clip, const Frame& frame) {
    const auto* label = std::get_if<std::string>(&frame);
    return label != nullptr ? clip.label() == *label : clip.frame() == frameNumber(clip, frame);
}

}  // namespace lk
