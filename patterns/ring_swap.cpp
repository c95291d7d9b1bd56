/*
 * Supplies the exchange puzzle with the rules of a ring: which two tiles may change places, how
 * they travel, and when the faces match the goal. Neighbours go through the table's own move, and
 * tiles two apart go by a waypoint. Either way the clips end up at their own homes and only the
 * faces have changed places.
 */
#include "patterns/ring_swap.hpp"

#include "patterns/exchange.hpp"

namespace lk {
namespace {

constexpr Milliseconds legTime = 200;
constexpr Milliseconds settleTime = 200;  // crossed over side by side, before they exchange faces

/// Both tiles go to the waypoint together, then each on to the other's place.
void byWaypoint(const PuzzleTable& table, const std::string& waypoint, int first, int second,
                const Scheduler::Action& done) {
    Clip& one = table.cell(first);
    Clip& other = table.cell(second);
    // Both homes are taken before the tweens begin, as each is the other tile's destination and
    // the point to which its own tile returns later.
    const Point oneHome = one.pose.position;
    const Point otherHome = other.pose.position;
    const Point meeting = table.clip()[waypoint].pose.position;
    one.raise();
    other.raise();
    for (Clip* tile : {&one, &other}) table.game().tween(*tile, {.duration = legTime, .x = meeting.x, .y = meeting.y});
    table.after(legTime, [table, one = one.shared(), other = other.shared(), oneHome, otherHome] {
        table.game().tween(*one, {.duration = legTime, .x = otherHome.x, .y = otherHome.y});
        table.game().tween(*other, {.duration = legTime, .x = oneHome.x, .y = oneHome.y});
    });
    // Due at 400 ms, when both legs are over. It goes through the table, like the step before it,
    // so a new deal cancels the exchange instead of having its start faces swapped.
    table.after(2 * legTime, [table, first, second, oneHome, otherHome, done] {
        Clip& firstTile = table.cell(first);
        Clip& lastTile = table.cell(second);
        for (auto [tile, home] : {std::pair{&firstTile, oneHome}, std::pair{&lastTile, otherHome}})
            putHome(table.game(), *tile, home);
        // The first face is kept aside, because the next line overwrites it.
        const int face = firstTile.frame();
        firstTile.gotoAndStop(lastTile.frame());
        lastTile.gotoAndStop(face);
        done();
    });
}

}  // namespace

int RingSwap::apart(int first, int second) const {
    const int size = static_cast<int>(start.size());
    // The remainder of a negative number is negative in C++, hence the added size. On a ring of 6,
    // from 5 to 1 is -4, which becomes 2 forward; the other way round is 4, so the tiles are 2
    // apart.
    const int forward = ((second - first) % size + size) % size;
    return std::min(forward, size - forward);
}

const std::string& RingSwap::waypoint(int first, int second) const {
    for (const auto& way : waypoints) {
        // A waypoint serves its pair in both directions, so it needs to be listed just once.
        if ((way.one == first && way.other == second) || (way.one == second && way.other == first)) return way.clip;
    }
    throw std::out_of_range("no waypoint between tiles " + std::to_string(first) + " and " + std::to_string(second));
}

Puzzle ringSwap(const RingSwap& rules) {
    const auto move = [rules](const PuzzleTable& table, int first, int second, const Scheduler::Action& done) {
        // A cycle of two places is a plain exchange: each face goes on to the other's place.
        if (rules.apart(first, second) == 1) return table.move({first, second}, done, settleTime);
        byWaypoint(table, rules.waypoint(first, second), first, second, done);
    };
    return exchangePuzzle({.start = rules.start,
                           .allowed = [rules](int first, int second) { return rules.apart(first, second) <= 2; },
                           .move = move,
                           .won = [goal = rules.goal](const Faces& faces) { return faces == goal; }});
}

}  // namespace lk
