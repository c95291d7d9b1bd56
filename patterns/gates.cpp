/*
 * Builds views whose clip takes an item, halts at a gate that sends the player into a puzzle, and
 * plays on to the reward once the puzzle's variable is set. Both kinds do this in the script of
 * their middle stage. Their state is kept in the game's progress, so it carries over from the
 * puzzle back to the gate.
 */
#include "patterns/gates.hpp"

namespace lk {

View frameGateView(const std::string& label, std::string parent, const FrameGate& gate) {
    // The solved puzzle is tested first, so coming back starts the reveal instead of leading in
    // again.
    const auto atGate = [gate, label](GameFace& game, Clip& clip) {
        if (game.progress.reached(Mark{gate.solved})) {
            game.progress.set(gate.revealed, 1);
            clip.gotoAndPlay(4);
        } else if (game.standsAt(label)) {
            game.gameMc.gotoAndStop(gate.puzzle);
        }
    };
    // Borrows the gate because it is called only before this function returns; the scripts, which
    // are kept in the view, hold copies.
    const auto stages = [&gate](ClipAction atFrame3) -> std::vector<ClipStage> {
        return {{.takes = gate.takes},
                {.at = 3,
                 .passedWhen = {{gate.revealed}},
                 .unlocks = gate.unlocksAtGate,
                 .offers = std::move(atFrame3),
                 .variables = {gate.solved}},
                {.at = LastFrame{}, .rewards = gate.rewards}};
    };
    if (!gate.roomWaits) return stagedView(label, std::move(parent), {gate.clip, stages(atGate)});
    return stagedView(label, std::move(parent), {gate.clip, stages(atGate), stages({})});
}

View labelGateView(const std::string& label, std::string parent, const LabelGate& gate) {
    const auto atGate = [gate, label](GameFace& game, Clip& clip) {
        // The door is set to 1 when the player is sent in and to 2 at the replay. A player who
        // returns without a solution meets neither branch and stays at the gate.
        const bool sent = game.progress.reached(Mark{gate.door});
        if (sent && game.progress.reached(Mark{gate.solved})) {
            game.enablefalse();
            clip.gotoAndPlay(frameNumber(clip, gate.replayFrom));
            game.progress.set(gate.door, 2);
        } else if (!sent && game.standsAt(label)) {
            game.gameMc.gotoAndStop(gate.puzzle);
            game.progress.set(gate.door, 1);
        }
    };
    const auto hideHotspot = [taken = gate.reward.taken(), label, spends = gate.spends](GameFace& game, Clip& clip) {
        for (const int kind : spends) game.visiblefalse(kind);
        Clip* hotspot = clip.find(label);
        if (hotspot != nullptr && game.progress.reached(taken)) hotspot->visible = false;
    };
    // The hotspot is the clip's own, so the room has none to hide.
    View view = finishedWhen(
        {}, stagedView(label, std::move(parent),
                       {gate.clip,
                        {{.takes = gate.takes},
                         {.at = "a2", .passedWhen = {{gate.door, 2}}, .offers = atGate, .variables = {gate.solved}},
                         {.at = "a3", .rewards = {gate.reward}, .offers = hideHotspot}}}));
    return view;
}

}  // namespace lk
