#include "patterns/exchange.hpp"

namespace lk {
namespace {

constexpr Milliseconds restTime = 100;  // after a move or a refusal, before the next tap counts

/// The place chosen in one arrival at the puzzle, and whether a move or a refusal is under way.
class Choice : public std::enable_shared_from_this<Choice> {
public:
    explicit Choice(Exchange rules) : rules_(std::move(rules)) {}

    void dealt(const PuzzleTable& table) {
        const bool reset = dealtOn_.lock().get() == &table.clip();
        dealtOn_ = table.clip().shared();
        // A deal cancels whatever was still to follow a move, so a choice caught in one starts over.
        if (!reset || busy_ || !rules_.keepsChoiceOnReset) letGo();
        if (first_ != 0) table.cell(first_).glow = Glow{};
        table.arm("i", rules_.start.size(),
                  [self = shared_from_this()](const PuzzleTable& tapped, int place) { self->tapped(tapped, place); });
    }

private:
    void tapped(const PuzzleTable& table, int place) {
        if (busy_) return;
        if (first_ == 0) {
            if (rules_.choosable && !rules_.choosable(table, place)) {
                if (rules_.glowsUnchosen) table.cell(place).glow = Glow{};
                return;
            }
            first_ = place;
            table.cell(place).glow = Glow{};
            return;
        }
        if (rules_.dropsChoice && rules_.dropsChoice(table, place)) {
            letGo();
            table.clearGlow();
            return;
        }
        busy_ = true;
        table.game().lockContainer();
        if (place == first_ || !rules_.allowed(first_, place)) return refuse(table);
        table.cell(place).glow = Glow{};
        rules_.move(table, first_, place, [self = shared_from_this(), table] {
            table.clearGlow();
            table.game().unlockContainer();
            table.after(restTime, [self, table] {
                self->letGo();
                table.winIf(self->rules_.won(table.faces()));
            });
        });
    }

    void refuse(const PuzzleTable& table) {
        table.clearGlow();
        table.after(restTime, [self = shared_from_this(), table] {
            self->letGo();
            table.game().unlockContainer();
        });
    }

    void letGo() {
        first_ = 0;
        busy_ = false;
    }

    Exchange rules_;
    std::weak_ptr<Clip> dealtOn_;  ///< the clip of the present arrival
    int first_ = 0;
    bool busy_ = false;
};

}  // namespace

Puzzle exchangePuzzle(const Exchange& rules) {
    return {rules.start,
            [choice = std::make_shared<Choice>(rules)](const PuzzleTable& table) { choice->dealt(table); }};
}

}  // namespace lk
