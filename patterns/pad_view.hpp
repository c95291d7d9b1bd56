#pragma once

#include "patterns/staged_clip.hpp"

namespace lk {

/// Keys to be pressed in one order, beside a bar that grows with each right press and empties at a wrong one.
struct Pad {
    std::string clip;
    std::string keyPrefix = "n";
    int keys = 0;
    std::vector<int> sequence;
    std::string armedBy;  ///< the keys react only once this variable is set; none if empty
    std::string counter;  ///< 1 once it is solved
    std::string bar;      ///< on the scene track; none if empty
    int barStep = 2;      ///< the bar's frames for each right press
    int barBase = 0;      ///< the bar shows this plus its steps, and frame 1 at least
    std::vector<Reward> rewards;
    std::vector<int> spends;  ///< the kinds that leave the strip once its clip has played

    Clip::Script completion = playFrom(2);  ///< what the clip does once the sequence is in
    Milliseconds completionDelay = 150;
    bool locksInput = true;          ///< from the completion until the clip's next stage
    bool storesAtEnd = false;        ///< the counter is stored after the delay, not at once
    bool gatedAtCompletion = false;  ///< `armedBy` is asked when the sequence is in, not when the keys are armed
    bool allKeysBack = false;  ///< after a press, every key shows its first frame again, not the pressed one alone
};

/// The pad as a stage of a staged clip.
ClipStage padStage(Frame at, const Pad& pad);

/// The pad's view: the pad at the first frame, its rewards at the last.
View padView(std::string label, std::string parent, const Pad& pad);

}  // namespace lk
