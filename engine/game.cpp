/*
 * Resolves a frame given by number, label or distance from the end, and compares a clip's position
 * with it.
 */
#include "engine/game.hpp"

namespace lk {

int frameNumber(const Clip& clip, const Frame& frame) {
    if (const auto* number = std::get_if<int>(&frame)) return *number;
    if (const auto* label = std::get_if<std::string>(&frame)) return clip.frameOf(*label);
    // In a clip of 10 frames, LastFrame{2} is frame 8.
    return clip.lastFrame() - std::get<LastFrame>(frame).before;
}

bool standsAt(const Clip& clip, const Frame& frame) {
    const auto* label = std::get_if<std::string>(&frame);
    return label != nullptr ? clip.label() == *label : clip.frame() == frameNumber(clip, frame);
}

bool isBare(const Clip& track, const std::string& label) {
    // The play screen's own clips span many labels.
    return !track.hasLabel(label) || std::ranges::none_of(track.symbol().children, [&](const Placement& child) {
        // Only a child placed for exactly the label's first frame counts as the label's own.
        return child.firstFrame == track.frameOf(label) && child.lastFrame == child.firstFrame;
    });
}

}  // namespace lk
