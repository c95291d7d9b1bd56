/*
 * Builds a puzzle whose button n slides the faces along ring n and then tests them against the
 * goal.
 */
#include "patterns/ring_rotation.hpp"

namespace lk {

Puzzle ringRotation(const RingRotation& rules) {
    const auto rotateFun = [rules](const PuzzleTable& table, int button) {
        // If a new deal drops the step that unlocks the container, the deal unlocks it itself.
        if (rules.locksContainer) table.game().lockContainer();
        table.move(rules.rings.at(button - 1), [table, rules] {
            if (rules.locksContainer) table.game().unlockContainer();
            table.winIfShowing(rules.goal);
        });
    };
    return {rules.start, [buttons = rules.rings.size(), rotateFun](const PuzzleTable& table) {
                table.arm("n", buttons, rotateFun);
            }};
}

}  // namespace lk
