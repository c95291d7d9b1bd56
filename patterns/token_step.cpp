#include "patterns/token_step.hpp"

namespace lk {
namespace {

/// As many passes as a row of tokens needs to follow its leader, and then some.
constexpr int passes = 6;

/// The cells of the tokens on the board of one deal.
struct Tokens {
    std::vector<int> cells;
};

}  // namespace

Faces TokenStep::pressed(const Faces& faces, std::vector<int>& cells, int direction,
                         const std::function<void(const Faces&)>& stepped) const {
    Faces after = faces;
    std::vector<bool> moved(cells.size(), false);
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass aims every token first, then steps those whose cell ahead is free by now.
        std::vector<int> targets;
        targets.reserve(cells.size());
        for (const int cell : cells) targets.push_back(neighbours.at(cell - 1).at(direction - 1));
        for (std::size_t token = 0; token < cells.size(); ++token) {
            const int target = targets[token];
            if (target == 0 || moved[token] || after.at(target - 1) != empty) continue;
            moved[token] = true;
            after.at(target - 1) = after.at(cells[token] - 1);
            after.at(cells[token] - 1) = empty;
            cells[token] = target;
            if (stepped) stepped(after);
        }
    }
    return after;
}

bool TokenStep::won(const Faces& faces) const {
    for (std::size_t cell = 0; cell < goal.size(); ++cell) {
        if (goal[cell] != 0 && faces.at(cell) != goal[cell]) return false;
    }
    return true;
}

Puzzle tokenStep(const TokenStep& rules) {
    // The cells are not the table's places, so each deal shows its own start.
    return {{}, [rules](const PuzzleTable& dealt) {
                const auto cells = dealt.clip().series("n", rules.start.size());
                for (std::size_t cell = 0; cell < cells.size(); ++cell) cells[cell]->gotoAndStop(rules.start[cell]);
                const auto tokens = std::make_shared<Tokens>(Tokens{rules.order});
                const auto press = [rules, tokens](const PuzzleTable& table, int direction) {
                    const auto board = table.clip().series("n", rules.start.size());
                    Faces shown;
                    for (const Clip* cell : board) shown.push_back(cell->frame());
                    bool won = false;
                    const Faces after = rules.pressed(shown, tokens->cells, direction,
                                                      [&](const Faces& faces) { won = won || rules.won(faces); });
                    for (std::size_t cell = 0; cell < board.size(); ++cell) board[cell]->gotoAndStop(after[cell]);
                    table.winIf(won);
                };
                dealt.arm("R", 4, press, On::press);
            }};
}

}  // namespace lk
