#pragma once

// What all puzzle views share: hint, reset and skip, the way back to the gate, and moving faces between places.

#include "patterns/puzzle_rules.hpp"
#include "patterns/view.hpp"

namespace lk {

class PuzzleTable;

/// Arms a puzzle that has just been dealt its start faces.
using Deal = std::function<void(const PuzzleTable&)>;

struct Puzzle {
    Faces start;
    Deal deal;
};

struct PuzzleRow {
    std::string clip;
    std::string solved;     ///< the variable
    std::string returnsTo;  ///< the gate's view; with none, skipping opens no page and stays
    Puzzle puzzle;
    bool dealtWhenSolved = false;  ///< can be played again, though without the buttons
};

View puzzleView(const std::string& label, std::string parent, const PuzzleRow& row);

/// A puzzle's clip, as its rules handle it. It can be copied into handlers and delays; once the view is left, it
/// goes on showing the last faces to the delays that hold it.
class PuzzleTable {
public:
    PuzzleTable(gamecontainer& game, Clip& clip, std::string label, std::shared_ptr<const PuzzleRow> row);

    gamecontainer& game() const { return *game_; }
    /// The places `i1`, `i2`, ….
    std::vector<Clip*> cells() const;
    Clip& cell(int place) const;
    Faces faces() const;

    /// Gives every place its start face and no glow, and has the rules arm the puzzle.
    void deal() const;
    /// Makes the children `prefix`1 to `prefix``count` call `tapped` with their number.
    void arm(const std::string& prefix, std::size_t count,
             const std::function<void(const PuzzleTable&, int)>& tapped) const;
    void disarm() const;
    void clearGlow() const;

    /// Slides the faces along the cycle. Once they have arrived and `pause` is over, the places jump home and show
    /// their new faces, unglowing, and `done` follows. Input is locked meanwhile.
    void move(const Cycle& cycle, Scheduler::Action done, Milliseconds pause = 0) const;

    /// Stores the win and, if the player is still here, goes back to the gate.
    void puzzle1Solved() const;
    /// The usual win test.
    void winIfShowing(const Faces& goal) const;

private:
    void show(const Faces& shown) const;

    gamecontainer* game_;
    ClipPtr clip_;
    std::string label_;
    std::shared_ptr<const PuzzleRow> row_;
};

}  // namespace lk
