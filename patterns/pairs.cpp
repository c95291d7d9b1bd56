/*
 * Runs a memory game in which cards are turned two at a time, judged after a pause, and hidden
 * when their numbers match. Each deal creates one record of the turns, shared by the tap handlers
 * of every prefix, so that cards of different prefixes can be compared. The record goes from no
 * card to one, then to two, and back to none when they are judged.
 */
#include "patterns/pairs.hpp"

namespace lk {
namespace {

constexpr int faceDown = 1;
constexpr int faceUp = 2;

/// The cards turned in one deal of the puzzle, and the pairs found in it.
class Turns : public std::enable_shared_from_this<Turns> {
public:
    explicit Turns(Pairs rules) : rules_(std::move(rules)) {}

    void tapped(const PuzzleTable& table, Clip& card, int number) {
        if (second_ != nullptr) return;  // two are face up already
        if (first_ == nullptr) {
            first_ = &card;
            firstNumber_ = number;
            card.gotoAndStop(faceUp);
            return;
        }
        // A second tap on the same card turns it back, which also keeps a card from being paired
        // with itself.
        if (first_ == &card) {
            card.gotoAndStop(faceDown);
            first_ = nullptr;
            return;
        }
        second_ = &card;
        card.gotoAndStop(faceUp);
        table.after(rules_.look, [self = shared_from_this(), table, number] { self->judge(table, number); });
    }

private:
    void judge(const PuzzleTable& table, int secondNumber) {
        // A look that outlives its view judges nothing: the next arrival deals afresh.
        if (!table.clip().onDisplay()) return;
        // Both are cleared before the verdict, so the next tap starts a new pair whether these
        // match or not.
        Clip* first = std::exchange(first_, nullptr);
        Clip* second = std::exchange(second_, nullptr);
        if (firstNumber_ != secondNumber) {
            first->gotoAndStop(faceDown);
            second->gotoAndStop(faceDown);
            return;
        }
        first->visible = false;
        second->visible = false;
        // Counts pairs, not cards: with 3 pairs the third match wins.
        if (++found_ < rules_.pairs) return;
        for (const char* button : {"skip_btn", "reset_btn"}) table.game().gameMc[button].visible = false;
        table.winIf(true);
    }

    Pairs rules_;
    Clip* first_ = nullptr;
    Clip* second_ = nullptr;
    int firstNumber_ = 0;
    int found_ = 0;
};

}  // namespace

Puzzle pairsPuzzle(const Pairs& rules) {
    return {{}, [rules](const PuzzleTable& dealt) {
                const auto turns = std::make_shared<Turns>(rules);
                for (const auto& prefix : rules.prefixes) {
                    for (Clip* card : dealt.clip().series(prefix, rules.pairs)) {
                        // A card matched in an earlier deal was hidden, so it has to be shown
                        // again.
                        card->visible = true;
                        card->gotoAndStop(faceDown);
                    }
                    dealt.arm(prefix, rules.pairs, [turns, prefix](const PuzzleTable& table, int number) {
                        turns->tapped(table, table.clip()[prefix + std::to_string(number)], number);
                    });
                }
            }};
}

}  // namespace lk
