#include "patterns/puzzle_view.hpp"

namespace lk {
namespace {

constexpr Milliseconds slideTime = 200;
constexpr const char* moveHandler = "move";

/// Shows the hint, or puts it away.
void hintfun(const Event& event) {
    event.current->gotoAndStop(event.current->frame() == 1 ? 2 : 1);
}

/// The skip panel's yes.
void onbtnpuzz(const PuzzleTable& table, const PuzzleRow& row) {
    gamecontainer& game = table.game();
    if (!row.returnsTo.empty()) game.links.moregameclickfun();
    for (const char* name : {"mcSkip", "skip_btn", "reset_btn"}) game.gameMc[name].visible = false;
    table.puzzle1Solved();
}

/// Opens the skip panel.
void skipfun(const PuzzleTable& table, const PuzzleRow& row) {
    gamecontainer& game = table.game();
    Clip& panel = game.gameMc["mcSkip"];
    panel.visible = true;
    panel.gotoAndStop(2);
    panel["txt1"].gotoAndStop(game.languge);
    game.enabletrue();
    panel["btn1"].arm(On::press, "onbtnpuzz", [table, &row](const Event&) { onbtnpuzz(table, row); });
    panel["btn2"].arm(On::press, "onbtn1puzz", [&panel](const Event&) { panel.visible = false; });
}

void enter(gamecontainer& game, const std::string& label, const std::shared_ptr<const PuzzleRow>& row) {
    const Clip& track = game.gameMc;
    track["mcSkip"].visible = false;
    const bool solved = game.progress.reached(Mark{row->solved});
    if (!solved || row->dealtWhenSolved) {
        const auto startpuzz = [&game, label, row](Clip& clip) {
            clip.stop();
            game.enabletrue();
            PuzzleTable(game, clip, label, row).deal();
        };
        track[row->clip].setScript(1, startpuzz);
    }
    for (const char* button : {"skip_btn", "reset_btn", "hint_btn"}) track[button].visible = !solved;

    const PuzzleTable table(game, track[row->clip], label, row);
    track["hint_btn"].arm(On::tap, "hintfun", hintfun);
    track["reset_btn"].arm(On::tap, "resetfun", [table](const Event&) { table.deal(); });
    track["skip_btn"].arm(On::tap, "skipfun", [table, row](const Event&) { skipfun(table, *row); });
}

}  // namespace

View puzzleView(const std::string& label, std::string parent, const PuzzleRow& row) {
    return plainView(
        label, std::move(parent),
        [label, row = std::make_shared<const PuzzleRow>(row)](gamecontainer& game) { enter(game, label, row); });
}

PuzzleTable::PuzzleTable(gamecontainer& game, Clip& clip, std::string label, std::shared_ptr<const PuzzleRow> row)
    : game_(&game), clip_(clip.shared()), label_(std::move(label)), row_(std::move(row)) {}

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
    show(row_->puzzle.start);
    if (row_->puzzle.deal) row_->puzzle.deal(*this);
}

void PuzzleTable::arm(const std::string& prefix, std::size_t count,
                      const std::function<void(const PuzzleTable&, int)>& tapped) const {
    int number = 0;
    for (Clip* control : clip_->series(prefix, count)) {
        // The table is made anew for each tap, since a child that held its own parent would never be freed.
        control->arm(On::tap, moveHandler,
                     [game = game_, label = label_, row = row_, tapped, number = ++number](const Event& event) {
                         tapped({*game, *event.current->parent(), label, row}, number);
                     });
    }
}

void PuzzleTable::disarm() const {
    for (Clip* control : clip_->childClips()) control->disarm(On::tap, moveHandler);
}

void PuzzleTable::move(const Cycle& cycle, Scheduler::Action done, Milliseconds pause) const {
    game_->enablefalse();
    std::vector<Point> homes;
    for (const int place : cycle) homes.push_back(cell(place).pose.position);
    // Raised in reverse, so that the first face passes over the others.
    for (auto i = cycle.size(); i-- > 0;) {
        const Point next = homes[(i + 1) % homes.size()];
        cell(cycle[i]).raise();
        game_->module.scheduler().tween(cell(cycle[i]), {.duration = slideTime, .x = next.x, .y = next.y});
    }
    game_->after(slideTime + pause, [table = *this, cycle, homes, done = std::move(done)] {
        for (std::size_t i = 0; i < cycle.size(); ++i) table.cell(cycle[i]).pose.position = homes[i];
        table.show(moved(table.faces(), cycle));
        table.game().enabletrue();
        done();
    });
}

void PuzzleTable::puzzle1Solved() const {
    game_->progress.set(row_->solved, 1);
    if (row_->returnsTo.empty() || !game_->standsAt(label_)) return;
    game_->enablefalse();
    game_->gameMc.gotoAndStop(row_->returnsTo);
}

void PuzzleTable::winIfShowing(const Faces& goal) const {
    if (faces() != goal) return;
    disarm();
    puzzle1Solved();
}

}  // namespace lk
