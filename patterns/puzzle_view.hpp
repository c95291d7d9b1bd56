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

/// How a win is handed on.
struct Win {
    Milliseconds delay = 0;  ///< from the winning move to the solved step
    bool locksInput = true;  ///< the hand-over locks input
    bool testsLabel = true;  ///< hands over only if the player still stands in the puzzle
};

struct PuzzleRow {
    std::string clip;
    std::string solved;     ///< the variable
    std::string returnsTo;  ///< the gate's view; with none, skipping opens no page and stays
    Puzzle puzzle;
    bool dealtWhenSolved = false;  ///< can be played again, though without the buttons
    Win win;
    std::optional<Win> skip;            ///< the skip's hand-over, if not the win's
    std::optional<bool> skipOpensSite;  ///< if not as `returnsTo` says
    ClipAction solvedLook;              ///< what the clip shows, at each arrival, once it is solved
    std::string inertUntil;             ///< dealt, but armed only once this variable is set
};

View puzzleView(const std::string& label, std::string parent, const PuzzleRow& row);

/// What one puzzle view keeps between its deals: which deal is the present one.
struct PuzzleState {
    int deals = 0;
    std::weak_ptr<Clip> dealtOn;         ///< the clip of the present arrival
    std::map<std::string, Point> homes;  ///< where its children stand in the art
};

/// A puzzle's clip, as its rules handle it. It can be copied into handlers and delays; once the view is left, it
/// goes on showing the last faces to the delays that hold it.
class PuzzleTable {
public:
    PuzzleTable(GameFace& game, Clip& clip, std::string label, std::shared_ptr<const PuzzleRow> row,
                std::shared_ptr<PuzzleState> state);

    GameFace& game() const { return *game_; }
    Clip& clip() const { return *clip_; }
    /// The places `i1`, `i2`, ….
    std::vector<Clip*> cells() const;
    Clip& cell(int place) const;
    Faces faces() const;

    /// Gives every place its start face and no glow, and has the rules arm the puzzle. The steps of an earlier deal
    /// are cancelled, and whatever they held locked is let go.
    void deal() const;
    /// Makes the children `prefix`1 to `prefix``count` call `tapped` with their number, on a tap or on a press.
    void arm(const std::string& prefix, std::size_t count, const std::function<void(const PuzzleTable&, int)>& tapped,
             On event = On::tap) const;
    void disarm() const;
    void clearGlow() const;

    /// A step of this deal: it is dropped if the puzzle is dealt again before it is due, by a reset or by the next
    /// arrival. If the player has only left, it still runs, so that a winning move counts.
    void after(Milliseconds delay, Scheduler::Action step) const;

    /// Slides the faces along the cycle. Once they have arrived and `pause` is over, the places jump home and show
    /// their new faces, unglowing, and `done` follows. Input is locked meanwhile.
    void move(const Cycle& cycle, Scheduler::Action done, Milliseconds pause = 0) const;
    /// The same, with each face travelling by way of other places: `legs[i]` are the places that the face of
    /// `cycle[i]` passes on its way to the next place of the cycle.
    void move(const Cycle& cycle, const PlaceLists& legs, Scheduler::Action done, Milliseconds pause = 0) const;

    /// Stores the win and, if the row says so, goes back to the gate.
    /// The solved step, handed over as the win is, or as `handOver` says.
    void puzzle1Solved() const;
    void puzzle1Solved(const Win& handOver) const;
    /// The usual win test: the puzzle is disarmed, and the solved step follows after the row's delay.
    void winIfShowing(const Faces& goal) const;
    void winIf(bool won) const;

private:
    void show(const Faces& shown) const;

    GameFace* game_;
    ClipPtr clip_;
    std::string label_;
    std::shared_ptr<const PuzzleRow> row_;
    std::shared_ptr<PuzzleState> state_;
    int deal_;  ///< the deal that this table was made in
};

/// Puts a place where it belongs, and stops whatever tween still moves it.
void putHome(GameFace& game, Clip& place, Point home);

}  // namespace lk
