/*
 * Expresses a slide into a free cell as an exchange of two faces, leaving the choice, the glow and
 * the timing of taps to the exchange puzzle.
 */
#include "patterns/free_cell_move.hpp"

#include "patterns/exchange.hpp"

namespace lk {
namespace {

constexpr Milliseconds settleTime = 200;  // the pieces rest before they exchange faces

}  // namespace

Puzzle freeCellMove(const FreeCellMove& rules) {
    // Serves both taps: a piece can be chosen first, and a piece tapped second drops the choice,
    // so only a free cell reaches the adjacency test.
    const auto holdsPiece = [free = rules.freeFace](const PuzzleTable& table, int place) {
        return table.cell(place).frame() != free;
    };
    return exchangePuzzle({.start = rules.start,
                           .choosable = holdsPiece,
                           .glowsUnchosen = true,
                           .dropsChoice = holdsPiece,
                           .allowed = [rules](int from, int to) { return rules.joined(from, to); },
                           .move =
                               [](const PuzzleTable& table, int from, int to, const Scheduler::Action& done) {
                                   table.move({from, to}, done, settleTime);
                               },
                           .won = [rules](const Faces& faces) { return rules.won(faces); }});
}

}  // namespace lk
