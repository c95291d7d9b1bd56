#include "patterns/puzzle_buttons.hpp"

namespace lk {
namespace {

/// The puzzle's table as it stands when a button is tapped; none once its view has gone. The buttons and the panel
/// outlive the view, so they hold its clip only weakly.
using TableNow = std::function<std::optional<PuzzleTable>()>;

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
void skipfun(GameFace& game, const TableNow& tableNow, const std::shared_ptr<const PuzzleRow>& row) {
    Clip& panel = game.gameMc["mcSkip"];
    panel.visible = true;
    panel.gotoAndStop(2);
    panel["txt1"].gotoAndStop(game.languge);
    game.enabletrue();
    panel["btn1"].arm(On::press, "onbtnpuzz", [tableNow, row](const Event&) {
        if (const auto table = tableNow()) onbtnpuzz(*table, *row);
    });
    panel["btn2"].arm(On::press, "onbtn1puzz", [&panel](const Event&) { panel.visible = false; });
}

}  // namespace

void armButtons(GameFace& game, Clip& clip, const std::string& label, const std::shared_ptr<const PuzzleRow>& row,
                const std::shared_ptr<PuzzleState>& state) {
    const TableNow tableNow = [&game, held = std::weak_ptr(clip.shared()), label, row,
                               state]() -> std::optional<PuzzleTable> {
        const auto shown = held.lock();
        if (!shown) return std::nullopt;
        return PuzzleTable(game, *shown, label, row, state);
    };
    Clip& track = game.gameMc;
    track["hint_btn"].arm(On::tap, "hintfun", hintfun);
    track["reset_btn"].arm(On::tap, "resetfun", [tableNow](const Event&) {
        if (const auto table = tableNow()) table->deal();
    });
    track["skip_btn"].arm(On::tap, "skipfun", [&game, tableNow, row](const Event&) { skipfun(game, tableNow, row); });
}

}  // namespace lk
