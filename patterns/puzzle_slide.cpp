// Faces that slide from place to place.

#include "patterns/puzzle_view.hpp"

namespace lk {
namespace {

constexpr Milliseconds slideTime = 200;

}  // namespace

void PuzzleTable::move(const Cycle& cycle, Scheduler::Action done, Milliseconds pause) const {
    move(cycle, PlaceLists(cycle.size()), std::move(done), pause);
}

void PuzzleTable::move(const Cycle& cycle, const PlaceLists& legs, Scheduler::Action done, Milliseconds pause) const {
    game_->enablefalse();
    // Homes are read before a tween starts, since the clips' own positions change as they travel.
    std::vector<Point> homes;
    for (Clip* place : cells()) homes.push_back(place->pose.position);
    std::size_t longest = 0;
    // Raised in reverse, so that the first face passes over the others.
    for (auto i = cycle.size(); i-- > 0;) {
        std::vector<int> way = legs.at(i);
        // The way ends at the next place of the cycle. With cycle {1, 2} and legs {{3}, {}}, face
        // 1 goes to place 3 and then 2, while face 2 goes straight to 1; longest is 2, so the
        // finish comes after 400 ms plus the pause.
        way.push_back(cycle[(i + 1) % cycle.size()]);
        longest = std::max(longest, way.size());
        Clip& travelling = cell(cycle[i]);
        travelling.raise();
        for (std::size_t leg = 0; leg < way.size(); ++leg) {
            const Point stop = homes.at(way[leg] - 1);
            const auto go = [game = game_, moving = travelling.shared(), stop] {
                game->tween(*moving, {.duration = slideTime, .x = stop.x, .y = stop.y});
            };
            // Later legs go through after, so a fresh deal in between drops them.
            leg == 0 ? go() : after(slideTime * static_cast<Milliseconds>(leg), go);
        }
    }
    after(slideTime * static_cast<Milliseconds>(longest) + pause,
          [table = *this, cycle, homes, done = std::move(done)] {
              auto home = homes.begin();
              for (Clip* place : table.cells()) putHome(table.game(), *place, *home++);
              table.show(moved(table.faces(), cycle));
              // Input comes back before done runs, so a win handed over inside done can lock it
              // again.
              table.game().enabletrue();
              done();
          });
}

}  // namespace lk
