/*
 * Finds the gap beside a tapped tile, exchanges the two faces and tests the board against the goal
 * once the motion reports that it is done.
 */
#include "patterns/gap_slide.hpp"

namespace lk {

// Places count from 1: with neighbours {2, 4} for tile 1 and the gap's face at index 3, the result
// is {1, 4}.
std::optional<Cycle> GapSlide::moveOf(const Faces& faces, int tile) const {
    for (const int neighbour : neighbours.at(tile - 1)) {
        if (faces.at(neighbour - 1) == gap) return Cycle{tile, neighbour};
    }
    return std::nullopt;
}

Puzzle gapSlide(const GapSlide& rules) {
    const auto tapped = [rules](const PuzzleTable& table, int tile) {
        const auto move = rules.moveOf(table.faces(), tile);
        if (!move) return;
        table.cell(tile).glow = Glow{};
        const Scheduler::Action done = [table, goal = rules.goal] { table.winIfShowing(goal); };
        rules.motion ? rules.motion(table, *move, done) : table.move(*move, done);
    };
    return {rules.start,
            [tiles = rules.start.size(), tapped](const PuzzleTable& table) { table.arm("i", tiles, tapped); }};
}

}  // namespace lk
