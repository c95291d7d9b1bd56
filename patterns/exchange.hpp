#pragma once

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Two places tapped one after the other exchange faces. The first tap chooses a place and it glows; the second
/// either lets the choice go, or is refused, or sets the two moving. While they move, or while a refusal rests,
/// nothing of the game takes the pointer; once they have moved, a short rest, and the win test.
struct Exchange {
    Faces start;
    /// Whether the place may be chosen first; any place if empty.
    std::function<bool(const PuzzleTable&, int place)> choosable;
    bool glowsUnchosen = false;  ///< a place tapped first that may not be chosen glows anyway, till the next let-go
    /// Whether a second tap on this place lets the choice go, with no move and no refusal; never if empty.
    std::function<bool(const PuzzleTable&, int place)> dropsChoice;
    /// Whether the two may exchange; a place never exchanges with itself.
    std::function<bool(int first, int second)> allowed;
    /// Moves the two until their faces are exchanged, then calls `done`.
    std::function<void(const PuzzleTable&, int first, int second, Scheduler::Action done)> move;
    std::function<bool(const Faces&)> won;
    bool keepsChoiceOnReset = false;  ///< a reset keeps a place that was chosen; a fresh arrival always forgets it
};

/// The places are `i1`, `i2`, ….
Puzzle exchangePuzzle(const Exchange& rules);

}  // namespace lk
