#include "patterns/ring_swap.hpp"

namespace lk {
namespace {

constexpr Milliseconds legTime = 200;
constexpr Milliseconds settleTime = 200;  // crossed over side by side, before they exchange faces
constexpr Milliseconds restTime = 100;    // before the next tap counts

/// The tiles picked in one deal of the puzzle. Every step that it leaves for later is the deal's own, so a reset or
/// the next arrival drops it.
class Pick : public std::enable_shared_from_this<Pick> {
public:
    explicit Pick(RingSwap rules) : rules_(std::move(rules)) {}

    void tapped(const PuzzleTable& table, int place) {
        if (busy_) return;
        table.cell(place).glow = Glow{};
        if (first_ == 0) {
            first_ = place;
            return;
        }
        busy_ = true;
        table.game().enablefalse();
        const int apart = place == first_ ? 0 : rules_.apart(first_, place);
        if (apart == 1) {
            table.move(
                {first_, place}, [self = shared_from_this(), table] { self->rest(table); }, settleTime);
        } else if (apart == 2) {
            byWaypoint(table, place);
        } else {
            refuse(table);
        }
    }

private:
    /// Both tiles go to the waypoint together, then each on to the other's place.
    void byWaypoint(const PuzzleTable& table, int second) {
        Clip& one = table.cell(first_);
        Clip& other = table.cell(second);
        const Point oneHome = one.pose.position;
        const Point otherHome = other.pose.position;
        const Point meeting = table.clip()[rules_.waypoint(first_, second)].pose.position;
        one.raise();
        other.raise();
        for (Clip* tile : {&one, &other})
            table.game().tween(*tile, {.duration = legTime, .x = meeting.x, .y = meeting.y});
        table.after(legTime, [table, one = one.shared(), other = other.shared(), oneHome, otherHome] {
            table.game().tween(*one, {.duration = legTime, .x = otherHome.x, .y = otherHome.y});
            table.game().tween(*other, {.duration = legTime, .x = oneHome.x, .y = oneHome.y});
        });
        table.after(2 * legTime, [self = shared_from_this(), table, second, oneHome, otherHome] {
            Clip& first = table.cell(self->first_);
            Clip& last = table.cell(second);
            for (auto [tile, home] : {std::pair{&first, oneHome}, std::pair{&last, otherHome}}) {
                tile->pose.position = home;
                table.game().tween(*tile, {.x = home.x, .y = home.y});
            }
            const int face = first.frame();
            first.gotoAndStop(last.frame());
            last.gotoAndStop(face);
            table.clearGlow();
            table.game().enabletrue();
            self->rest(table);
        });
    }

    void refuse(const PuzzleTable& table) {
        table.clearGlow();
        table.after(restTime, [self = shared_from_this(), table] {
            self->letGo();
            table.game().enabletrue();
        });
    }

    /// A short rest after a swap, then the win test.
    void rest(const PuzzleTable& table) {
        table.after(restTime, [self = shared_from_this(), table] {
            self->letGo();
            table.winIfShowing(self->rules_.goal);
        });
    }

    void letGo() {
        first_ = 0;
        busy_ = false;
    }

    RingSwap rules_;
    int first_ = 0;
    bool busy_ = false;
};

}  // namespace

int RingSwap::apart(int first, int second) const {
    const int size = static_cast<int>(start.size());
    const int forward = ((second - first) % size + size) % size;
    return std::min(forward, size - forward);
}

const std::string& RingSwap::waypoint(int first, int second) const {
    for (const auto& way : waypoints) {
        if ((way.one == first && way.other == second) || (way.one == second && way.other == first)) return way.clip;
    }
    throw std::out_of_range("no waypoint between tiles " + std::to_string(first) + " and " + std::to_string(second));
}

Puzzle ringSwap(const RingSwap& rules) {
    return {rules.start, [rules](const PuzzleTable& dealt) {
                dealt.arm("i", rules.start.size(),
                          [pick = std::make_shared<Pick>(rules)](const PuzzleTable& table, int place) {
                              pick->tapped(table, place);
                          });
            }};
}

}  // namespace lk
