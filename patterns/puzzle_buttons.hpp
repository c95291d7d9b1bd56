#pragma once

// The three buttons beside a puzzle: its hint, its reset and its skip, with the skip's panel.

#include "patterns/puzzle_view.hpp"

namespace lk {

/// Arms them for the puzzle's clip as this arrival deals it.
void armButtons(GameFace& game, Clip& clip, const std::string& label, const std::shared_ptr<const PuzzleRow>& row,
                const std::shared_ptr<PuzzleState>& state);

}  // namespace lk
