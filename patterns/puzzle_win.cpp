// The win, and the solved step that hands the player back to the puzzle's gate.

#include "patterns/puzzle_view.hpp"

namespace lk {

void PuzzleTable::puzzle1Solved() const {
    puzzle1Solved(row_->win);
}

void PuzzleTable::puzzle1Solved(const Win& handOver) const {
    game_->progress.set(row_->solved, 1);
    if (row_->returnsTo.empty() || (handOver.testsLabel && !game_->standsAt(label_))) return;
    if (handOver.locksInput) game_->enablefalse();
    game_->gameMc.gotoAndStop(row_->returnsTo);
}

void PuzzleTable::winIfShowing(const Faces& goal) const {
    winIf(faces() == goal);
}

void PuzzleTable::winIf(bool won) const {
    if (!won) return;
    disarm();
    if (row_->win.delay == 0) return puzzle1Solved();
    // The win is stored even if the player leaves meanwhile.
    game_->after(row_->win.delay, [table = *this] { table.puzzle1Solved(); });
}

}  // namespace lk
