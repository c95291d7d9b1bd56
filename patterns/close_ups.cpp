/*
 * Builds two views that write to the game's progress: one hands a tap to a staged clip and gives
 * rewards at its last frame, the other records that a clue has been seen.
 */
#include "patterns/close_ups.hpp"

#include "patterns/staged_clip.hpp"

namespace lk {

View tapCloseUp(std::string label, const TapObject& object) {
    const auto arm = [counter = object.counter](GameFace& game, Clip& clip) {
        game.Click_Movefun(clip, {counter, game.progress[counter]});
    };
    return stagedView(
        std::move(label), "",
        {object.clip,
         {{.passedWhen = {{object.counter}}, .offers = arm}, {.at = LastFrame{}, .rewards = object.rewards}}});
}

View clueCloseUp(std::string label, const Clue& clue) {
    View view = plainView(std::move(label), "", [clue](GameFace& game) {
        showParts(game.progress, game.gameMc, clue.parts);
        if (game.progress.reached(clue.parts)) game.progress.set(clue.sets, 1);
    });
    // The view declares the flag it writes as well as the parts it reads.
    view.variables = {clue.sets};
    for (const auto& part : clue.parts) view.variables.push_back(part.variable);
    return view;
}

}  // namespace lk
