#include "patterns/puzzle_view.hpp"

namespace lk {
namespace {

constexpr Milliseconds slideTime = 200;
constexpr const char* moveHandler = "move";

/// Puts a place where it belongs, and stops whatever tween still moves it.
void putHome(GameFace& game, Clip& place, Point home) {
    place.pose.position = home;
    game.tween(place, {.x = home.x, .y = home.y});
}

/// Shows the hint, or puts it away.
void hintfun(const Event& event) {
    event.current->gotoAndStop(event.current->frame() == 1 ? 2 : 1);
}

/// The skip panel's yes.
void onbtnpuzz(const PuzzleTable& table, const PuzzleRow& row) {
    GameFace& game = table.game();
    if (row.skipOpensSite.value_or(!row.returnsTo.empty())) game.moregameclickfun();
    for (const char* name : {"mcSkip", "skip_btn", "reset_btn"}) game.gameMc[name].visible = false;
    table.puzzle1Solved(row.skip.value_or(row.win));
}

/// Opens the skip panel.
void skipfun(const PuzzleTable& table, const PuzzleRow& row) {
    GameFace& game = table.game();
    Clip& panel = game.gameMc["mcSkip"];
    panel.visible = true;
    panel.gotoAndStop(2);
    panel["txt1"].gotoAndStop(game.languge);
    game.enabletrue();
    panel["btn1"].arm(On::press, "onbtnpuzz", [table, &row](const Event&) { onbtnpuzz(table, row); });
    panel["btn2"].arm(On::press, "onbtn1puzz", [&panel](const Event&) { panel.visible = false; });
}

void enter(GameFace& game, const std::string& label, const std::shared_ptr<const PuzzleRow>& row,
           const std::shared_ptr<PuzzleState>& state) {
    const Clip& track = game.gameMc;
    track["mcSkip"].visible = false;
    const bool solved = game.progress.reached(Mark{row->solved});
    if (!solved || row->dealtWhenSolved) {
        const auto startpuzz = [&game, label, row, state](Clip& clip) {
            clip.stop();
            game.enabletrue();
            PuzzleTable(game, clip, label, row, state).deal();
            if (game.progress.reached(Mark{row->solved}) && row->solvedLook) row->solvedLook(game, clip);
        };
        track[row->clip].setScript(1, startpuzz);
    } else if (row->solvedLook) {
        track[row->clip].setScript(1, [&game, row](Clip& clip) {
            clip.stop();
            row->solvedLook(game, clip);
        });
    }
    for (const char* button : {"skip_btn", "reset_btn", "hint_btn"}) track[button].visible = !solved;

    const PuzzleTable table(game, track[row->clip], label, row, state);
    track["hint_btn"].arm(On::tap, "hintfun", hintfun);
    track["reset_btn"].arm(On::tap, "resetfun", [table](const Event&) { table.deal(); });
    track["skip_btn"].arm(On::tap, "skipfun", [table, row](const Event&) { skipfun(table, *row); });
}

}  // namespace

View puzzleView(const std::string& label, std::string parent, const PuzzleRow& row) {
    View view =
        plainView(label, std::move(parent),
                  [label, row = std::make_shared<const PuzzleRow>(row),
                   state = std::make_shared<PuzzleState>()](GameFace& game) { enter(game, label, row, state); });
    view.variables = {row.solved};
    if (!row.inertUntil.empty()) view.variables.push_back(row.inertUntil);
    return view;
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
    if (state_->dealtOn.lock() != clip_) {
        state_->dealtOn = clip_;
        state_->homes.clear();
        for (const Clip* child : clip_->childClips()) state_->homes.emplace(child->name, child->pose.position);
    } else {
        // What the earlier deal's steps held is let go, and every piece goes home at once.
        game_->enabletrue();
        game_->unlockContainer();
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

void PuzzleTable::move(const Cycle& cycle, Scheduler::Action done, Milliseconds pause) const {
    move(cycle, PlaceLists(cycle.size()), std::move(done), pause);
}

void PuzzleTable::move(const Cycle& cycle, const PlaceLists& legs, Scheduler::Action done, Milliseconds pause) const {
    game_->enablefalse();
    std::vector<Point> homes;
    for (Clip* place : cells()) homes.push_back(place->pose.position);
    std::size_t longest = 0;
    // Raised in reverse, so that the first face passes over the others.
    for (auto i = cycle.size(); i-- > 0;) {
        std::vector<int> way = legs.at(i);
        way.push_back(cycle[(i + 1) % cycle.size()]);
        longest = std::max(longest, way.size());
        Clip& travelling = cell(cycle[i]);
        travelling.raise();
        for (std::size_t leg = 0; leg < way.size(); ++leg) {
            const Point stop = homes.at(way[leg] - 1);
            const auto go = [game = game_, moving = travelling.shared(), stop] {
                game->tween(*moving, {.duration = slideTime, .x = stop.x, .y = stop.y});
            };
            leg == 0 ? go() : after(slideTime * static_cast<Milliseconds>(leg), go);
        }
    }
    after(slideTime * static_cast<Milliseconds>(longest) + pause,
          [table = *this, cycle, homes, done = std::move(done)] {
              auto home = homes.begin();
              for (Clip* place : table.cells()) putHome(table.game(), *place, *home++);
              table.show(moved(table.faces(), cycle));
              table.game().enabletrue();
              done();
          });
}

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
