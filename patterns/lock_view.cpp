#include "patterns/lock_view.hpp"

#include "patterns/staged_clip.hpp"

namespace lk {

View lockView(std::string label, std::string parent, const Lock& lock) {
    const auto arm = [lock](gamecontainer& game, Clip& clip) {
        game.locks.openLock(clip, {lock.answers, lock.clue, {lock.counter, game.progress[lock.counter]}},
                            game.gameMc.find("lock1"));
    };
    const auto spend = [lock](gamecontainer& game, Clip&) {
        if (!game.progress.reached(lock.spendsWhen)) return;
        for (const int kind : lock.spends) game.strip.visiblefalse(kind);
    };
    const Mark open{lock.counter};
    View view = stagedView(
        std::move(label), std::move(parent),
        {lock.clip,
         {{.passedWhen = {open}, .offers = arm}, {.at = LastFrame{}, .rewards = lock.rewards, .offers = spend}}});
    view.arrive = [open](gamecontainer& game) {
        game.gameMc["lock1"].gotoAndStop(game.progress.reached(open) ? 2 : 1);
    };
    view.combination = {Combination::Input::dials, CombinationLock{}.dialPrefix, lock.answers};
    return view;
}

}  // namespace lk
