#pragma once

// A gate is a target that leads into a puzzle view before it gives its reward.

#include "patterns/staged_clip.hpp"

namespace lk {

/// Rests at frame 3 and leads into its puzzle at every arrival until that is solved; then frames 4 on are the reveal.
struct FrameGate {
    std::string clip;
    Filling takes;
    std::string puzzle;    ///< the puzzle view's label
    std::string solved;    ///< the puzzle's variable
    std::string revealed;  ///< 1 once the reveal has begun
    bool unlocksAtGate = true;
    /// The room's copy only waits at frame 3 until the view has begun the reveal, and then stands at its end; else it
    /// runs the gate as the view does, reveal and all.
    bool roomWaits = false;
    std::vector<Reward> rewards;
};

View frameGateView(const std::string& label, std::string parent, const FrameGate& gate);

/// Has the stages "a1" (waiting), "a2" (the gate) and "a3" (the reward), and leads into its puzzle only once. Its room
/// copy holds the view's hotspot.
struct LabelGate {
    std::string clip;
    Filling takes;
    std::string door;  ///< 1 once the player was sent in, 2 once the replay has begun
    std::string puzzle;
    std::string solved;
    Frame replayFrom = 2;
    Reward reward;
    std::vector<int> spends;  ///< the kinds that leave the strip at the reward
};

View labelGateView(const std::string& label, std::string parent, const LabelGate& gate);

}  // namespace lk
