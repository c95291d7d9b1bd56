/*
 * Builds a view of a combination lock from two stages, the dials and then the opened clip, which
 * gives the rewards and clears spent items.
 */
#include "patterns/lock_view.hpp"

#include "patterns/staged_clip.hpp"

namespace lk {

View lockView(std::string label, std::string parent, const Lock& lock) {
    const auto spend = [lock](GameFace& game, Clip&) {
        if (!game.progress.reached(lock.spendsWhen)) return;
        for (const int kind : lock.spends) game.visiblefalse(kind);
    };
    const Mark open{lock.counter};
    View view = stagedView(std::move(label), std::move(parent),
                           {lock.clip,
                            {lockStage(1, {.giving = {lock.counter}, .clue = lock.clue}),
                             {.at = LastFrame{}, .rewards = lock.rewards, .offers = spend}}});
    // On arrival the button takes the frame that matches the stored counter: 2 if the lock is
    // open, otherwise 1.
    view.arrive = [open](GameFace& game) { game.gameMc["lock1"].gotoAndStop(game.progress.reached(open) ? 2 : 1); };
    return view;
}

}  // namespace lk
