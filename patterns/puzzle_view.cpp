/*
 * Makes a puzzle's view and decides at each arrival what its clip does. An unsolved or replayable
 * puzzle gets a frame script that deals it through a PuzzleTable; a solved one gets only its
 * solved look, if it has one. The three buttons follow the same solved test.
 */
#include "patterns/puzzle_view.hpp"

#include "patterns/puzzle_buttons.hpp"

namespace lk {
namespace {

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
            // The solved look comes after the deal, which would otherwise put the start faces over
            // it.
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

    armButtons(game, track[row->clip], label, row, state);
}

}  // namespace

View puzzleView(const std::string& label, std::string parent, const PuzzleRow& row) {
    // Row and state are made once and shared by all arrivals. The count of deals therefore goes on
    // rising, and a step left over from an earlier arrival no longer matches it.
    View view =
        plainView(label, std::move(parent),
                  [label, row = std::make_shared<const PuzzleRow>(row),
                   state = std::make_shared<PuzzleState>()](GameFace& game) { enter(game, label, row, state); });
    view.variables = {row.solved};
    if (!row.inertUntil.empty()) view.variables.push_back(row.inertUntil);
    return view;
}

}  // namespace lk
