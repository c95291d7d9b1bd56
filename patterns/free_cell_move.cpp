#include "patterns/free_cell_move.hpp"

namespace lk {
namespace {

constexpr Milliseconds settleTime = 200;  // the pieces rest before they exchange faces
constexpr Milliseconds finishDelay = 100;
constexpr Milliseconds winDelay = 500;

/// The selection in one deal of the puzzle.
class Hand : public std::enable_shared_from_this<Hand> {
public:
    explicit Hand(FreeCellMove rules) : rules_(std::move(rules)) {}

    void tapped(const PuzzleTable& table, int place) {
        if (finishing_) return;
        const bool free = table.cell(place).frame() == rules_.freeFace;
        table.cell(place).glow = Glow{};
        if (selected_ == 0) {
            if (!free) selected_ = place;
        } else if (!free) {
            selected_ = 0;
            table.clearGlow();
        } else if (rules_.joined(selected_, place)) {
            move(table, place);
        } else {
            refuse(table);
        }
    }

private:
    void move(const PuzzleTable& table, int to) {
        finishing_ = true;
        const auto finish = [self = shared_from_this(), table] {
            self->letGo();
            self->checkfun(table);
        };
        table.move(
            {selected_, to}, [table, finish] { table.after(finishDelay, finish); }, settleTime);
    }

    void refuse(const PuzzleTable& table) {
        finishing_ = true;
        table.clearGlow();
        table.game().enablefalse();
        table.after(finishDelay, [self = shared_from_this(), table] {
            self->letGo();
            table.game().enabletrue();
        });
    }

    void letGo() {
        selected_ = 0;
        finishing_ = false;
    }

    /// The win test. It sees the clip on which the move was made, even if the player has left since.
    void checkfun(const PuzzleTable& table) const {
        if (!rules_.won(table.faces())) return;
        table.disarm();
        // Stored even if the player leaves meanwhile.
        table.game().after(winDelay, [table] { table.puzzle1Solved(); });
    }

    FreeCellMove rules_;
    int selected_ = 0;
    bool finishing_ = false;
};

}  // namespace

Puzzle freeCellMove(const FreeCellMove& rules) {
    return {rules.start, [rules](const PuzzleTable& dealt) {
                dealt.arm("i", rules.start.size(),
                          [hand = std::make_shared<Hand>(rules)](const PuzzleTable& table, int place) {
                              hand->tapped(table, place);
                          });
            }};
}

}  // namespace lk
