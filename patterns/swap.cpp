/*
 * Supplies the exchange puzzle with rules for pieces that change places in pairs: which pairs may,
 * how they cross, and when the faces are solved. The clips travel only for show; afterwards each
 * is back at its own place with the other's face.
 */
#include "patterns/swap.hpp"

#include "patterns/exchange.hpp"

namespace lk {
namespace {

constexpr Milliseconds crossTime = 200;
constexpr Milliseconds settleTime = 200;  // crossed over, before they exchange faces

/// The two pieces cross straight over, rest, and go back to their own places with each other's face.
void crossOver(const PuzzleTable& table, int first, int second, const Scheduler::Action& done) {
    Clip& one = table.cell(first);
    Clip& other = table.cell(second);
    const Point oneHome = one.pose.position;
    const Point otherHome = other.pose.position;
    // Only the first piece is raised, so it passes over the other.
    one.raise();
    table.game().tween(one, {.duration = crossTime, .x = otherHome.x, .y = otherHome.y});
    table.game().tween(other, {.duration = crossTime, .x = oneHome.x, .y = oneHome.y});
    // Due at 400 ms, 200 for crossing and 200 at rest, so both tweens have ended before the
    // positions are set directly.
    table.after(crossTime + settleTime, [table, first, second, oneHome, otherHome, done] {
        Clip& firstPiece = table.cell(first);
        Clip& lastPiece = table.cell(second);
        firstPiece.pose.position = oneHome;
        lastPiece.pose.position = otherHome;
        const int face = firstPiece.frame();
        firstPiece.gotoAndStop(lastPiece.frame());
        lastPiece.gotoAndStop(face);
        done();
    });
}

}  // namespace

bool Swap::allowed(int first, int second) const {
    // Without neighbour lists any pair may swap. With {{2}, {1, 3}, {2}}, piece 1 may swap with 2
    // but not with 3. Only the first piece's list is consulted, so a pair meant to work both ways
    // must be in both lists.
    return neighbours.empty() || std::ranges::count(neighbours.at(first - 1), second) > 0;
}

Puzzle swapPuzzle(const Swap& rules) {
    return exchangePuzzle({.start = rules.start,
                           .allowed = [rules](int first, int second) { return rules.allowed(first, second); },
                           .move = crossOver,
                           .won = [rules](const Faces& faces) { return rules.solved(faces); },
                           .keepsChoiceOnReset = rules.keepsChoiceOnReset});
}

}  // namespace lk
