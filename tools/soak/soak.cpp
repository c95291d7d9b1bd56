/*
 * Runs one seeded play under constant checks, then proves that the game can still be finished. The
 * rig's around hook performs each step and then runs the checks, which also gather the items held
 * and whether the ending was seen. Both the random player and the finisher work through the same
 * rig, so the checks cover both phases. Any failed check throws and ends the soak.
 */
#include "tools/soak/soak.hpp"

#include <iostream>

#include "tools/soak/random_player.hpp"

namespace lk {
namespace {

// These two throw no PlayFailure, which the finisher might take for a way that is not open yet.

void failOnHandlerError(NotingLog& log) {
    const auto errors = log.takeErrors();
    if (!errors.empty()) throw std::runtime_error("expected no error in a handler, found: " + errors.front());
}

// Takes a copy to sort, which brings equal kinds together: 4, 2, 4 becomes 2, 4, 4 and reports
// item 4.
void failOnItemHeldTwice(std::vector<int> kinds) {
    std::ranges::sort(kinds);
    const auto twice = std::ranges::adjacent_find(kinds);
    if (twice == kinds.end()) return;
    throw std::runtime_error("expected each item once, found item " + std::to_string(*twice) + " twice in the strip");
}

void print(const Rig& rig, const std::string& move) {
    std::cout << std::lround(rig.clock.time) << " ms, ";
    if (const gamecontainer* game = rig.loadedGame()) {
        std::cout << game->gameMc.label() << (game->inputLocked() ? " locked" : "") << ", strip";
        for (const int kind : game->strip.kinds()) std::cout << ' ' << kind;
    } else {
        std::cout << "hub";
    }
    std::cout << ": " << move << std::endl;  // flushed, since the move may crash
}

}  // namespace

Depth soak(const ListedGame& game, unsigned seed, const std::filesystem::path& saves, bool trace) {
    Depth depth;
    std::set<int> held;
    const auto watch = [&](Rig& rig) {
        failOnHandlerError(rig.log);
        const gamecontainer* loaded = rig.loadedGame();
        if (loaded == nullptr) return;
        const auto kinds = loaded->strip.kinds();
        failOnItemHeldTwice(kinds);
        // Random taps in the hub may open another game. It is checked like this one, but its items
        // and ending do not count.
        if (loaded->module.library().manifest().game != game.name) return;
        // A set, so an item that is used up or picked up again still counts once.
        held.insert(kinds.begin(), kinds.end());
        depth.ended = depth.ended || loaded->standsAt("cong");
    };

    Rig rig(saves);
    rig.around = [&](const auto& step) {
        step();
        watch(rig);
    };
    RandomPlayer(rig, game, seed, [&](const std::string& move) {
        // Counts every traced line, so waits and events are moves too.
        ++depth.moves;
        if (trace) print(rig, move);
    }).play();
    depth.kindsHeld = static_cast<int>(held.size());
    // Copied before the finisher runs, since the checks go on updating depth and would credit its
    // ending to the random play.
    const Depth reached = depth;

    if (trace) print(rig, "finish");
    Finisher(rig, game).finish();
    return reached;
}

}  // namespace lk
