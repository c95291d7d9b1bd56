#include "patterns/swap.hpp"

namespace lk {
namespace {

constexpr Milliseconds crossTime = 200;
constexpr Milliseconds settleTime = 200;  // crossed over, before they exchange faces
constexpr Milliseconds restTime = 100;    // before the next tap counts

/// The piece chosen in one arrival at the puzzle, and whether a swap is under way.
class Pair : public std::enable_shared_from_this<Pair> {
public:
    explicit Pair(Swap rules) : rules_(std::move(rules)) {}

    void dealt(const PuzzleTable& table) {
        const bool reset = dealtOn_.lock().get() == &table.clip();
        dealtOn_ = table.clip().shared();
        // A deal cancels whatever was still to follow a swap, so a pair caught in one starts over.
        if (!reset || busy_ || !rules_.keepsChoiceOnReset) letGo();
        if (first_ != 0) table.cell(first_).glow = Glow{};
        table.arm("i", rules_.start.size(),
                  [self = shared_from_this()](const PuzzleTable& tapped, int place) { self->tapped(tapped, place); });
    }

private:
    void tapped(const PuzzleTable& table, int place) {
        if (busy_) return;
        table.cell(place).glow = Glow{};
        if (first_ == 0) {
            first_ = place;
            return;
        }
        busy_ = true;
        table.game().lockContainer();
        place != first_&& rules_.allowed(first_, place) ? swap(table, place) : refuse(table);
    }

    void swap(const PuzzleTable& table, int second) {
        Clip& one = table.cell(first_);
        Clip& other = table.cell(second);
        const Point oneHome = one.pose.position;
        const Point otherHome = other.pose.position;
        one.raise();
        table.game().tween(one, {.duration = crossTime, .x = otherHome.x, .y = otherHome.y});
        table.game().tween(other, {.duration = crossTime, .x = oneHome.x, .y = oneHome.y});
        table.after(crossTime + settleTime, [self = shared_from_this(), table, second, oneHome, otherHome] {
            Clip& first = table.cell(self->first_);
            Clip& last = table.cell(second);
            first.pose.position = oneHome;
            last.pose.position = otherHome;
            const int face = first.frame();
            first.gotoAndStop(last.frame());
            last.gotoAndStop(face);
            table.clearGlow();
            table.game().unlockContainer();
            table.after(restTime, [self, table] {
                self->letGo();
                table.winIf(self->rules_.solved(table.faces()));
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

    Swap rules_;
    std::weak_ptr<Clip> dealtOn_;  ///< the clip of the present arrival
    int first_ = 0;
    bool busy_ = false;
};

}  // namespace

bool Swap::allowed(int first, int second) const {
    return neighbours.empty() || std::ranges::count(neighbours.at(first - 1), second) > 0;
}

Puzzle swapPuzzle(const Swap& rules) {
    return {rules.start, [pair = std::make_shared<Pair>(rules)](const PuzzleTable& table) { pair->dealt(table); }};
}

}  // namespace lk
