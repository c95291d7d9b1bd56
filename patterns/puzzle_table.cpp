// A puzzle's clip as its rules see it: its places, their faces, its deal and the steps that a deal owns.

#include "patterns/puzzle_view.hpp"

namespace lk {
namespace {

constexpr const char* moveHandler = "move";

}  // namespace

void putHome(GameFace& game, Clip& place, Point home) {
    place.pose.position = home;
    game.tween(place, {.x = home.x, .y = home.y});
}

PuzzleTable::PuzzleTable(GameFace& game, Clip& clip, std::string label, std::shared_ptr<const PuzzleRow> row,
                         std::shared_ptr<PuzzleState> state)
    : game_(&game),
      clip_(clip.shared()),
      label_(std::move(label)),
      row_(std::move(row)),
      state_(std::move(state)),
      deal_(state_->deals) {}

std::vector<Clip*> PuzzleTable::cells() const {
    return clip_->series("i", row_->puzzle.start.size());
}

Clip& PuzzleTable::cell(int place) const {
    return *cells().at(place - 1);
}

Faces PuzzleTable::faces() const {
    Faces shown;
    for (const Clip* place : cells()) shown.push_back(place->frame());
    return shown;
}

void PuzzleTable::show(const Faces& shown) const {
    auto face = shown.begin();
    for (Clip* place : cells()) place->gotoAndStop(*face++);
    clearGlow();
}

void PuzzleTable::clearGlow() const {
    for (Clip* place : cells()) place->glow.reset();
}

void PuzzleTable::deal() const {
    ++state_->deals;
    PuzzleTable dealt(*game_, *clip_, label_, row_, state_);
    // Whatever an earlier deal's steps held, here or in a view since left, is let go.
    game_->enabletrue();
    game_->unlockContainer();
    if (state_->dealtOn.lock() != clip_) {
        state_->dealtOn = clip_;
        state_->homes.clear();
        for (const Clip* child : clip_->childClips()) state_->homes.emplace(child->name, child->pose.position);
    } else {
        // Every piece goes home at once.
        for (Clip* child : clip_->childClips()) {
            if (const auto home = state_->homes.find(child->name); home != state_->homes.end()) {
                putHome(*game_, *child, home->second);
            }
        }
    }
    dealt.show(row_->puzzle.start);
    if (!row_->inertUntil.empty() && !game_->progress.reached(Mark{row_->inertUntil})) return;
    if (row_->puzzle.deal) row_->puzzle.deal(dealt);
}

void PuzzleTable::arm(const std::string& prefix, std::size_t count,
                      const std::function<void(const PuzzleTable&, int)>& tapped, On event) const {
    int number = 0;
    for (Clip* control : clip_->series(prefix, count)) {
        // The table is made anew for each tap, since a child that held its own parent would never be freed.
        control->arm(event, moveHandler,
                     [game = game_, label = label_, row = row_, state = state_, tapped,
                      number = ++number](const Event& touched) {
                         tapped({*game, *touched.current->parent(), label, row, state}, number);
                     });
    }
}

void PuzzleTable::disarm() const {
    for (Clip* control : clip_->childClips()) {
        control->disarm(On::tap, moveHandler);
        control->disarm(On::press, moveHandler);
    }
}

void PuzzleTable::after(Milliseconds delay, Scheduler::Action step) const {
    game_->after(delay, [table = *this, step = std::move(step)] {
        if (table.deal_ == table.state_->deals) step();
    });
}

}  // namespace lk
