#include "patterns/piece_drag.hpp"

namespace lk {
namespace {

constexpr const char* releaseHandler = "dropPiece";

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

/// The pieces of one deal: which of them are seated, and where they belong.
class Pieces : public std::enable_shared_from_this<Pieces> {
public:
    explicit Pieces(PieceDrag rules) : rules_(std::move(rules)), seated_(std::size_t(rules_.pieces)) {}

    void deal(const PuzzleTable& table) {
        for (int number = 1; number <= rules_.pieces; ++number) {
            Clip& piece = table.clip()[numbered("d", number)];
            piece.visible = true;
            table.clip()[numbered("h", number)].visible = false;
            homes_.push_back(piece.pose.position);
            piece.handCursor = true;
        }
        // The table's own arming, so that no piece holds the clip that holds it.
        table.arm(
            "d", std::size_t(rules_.pieces),
            [self = shared_from_this()](const PuzzleTable& pressed, int number) { self->press(pressed, number); },
            On::press);
        if (rules_.alsoDeals) rules_.alsoDeals(table);
    }

private:
    void press(const PuzzleTable& table, int number) {
        Clip& piece = table.clip()[numbered("d", number)];
        piece.raise();
        GameFace& game = table.game();
        game.startDrag(piece);
        game.stageListeners().add(
            On::release, releaseHandler,
            [self = shared_from_this(), table, number](const Event&) { self->release(table, number); });
    }

    void release(const PuzzleTable& table, int number) {
        GameFace& game = table.game();
        game.stopDrag();
        game.stageListeners().remove(On::release, releaseHandler);
        Clip& piece = table.clip()[numbered("d", number)];
        const auto index = std::size_t(number - 1);
        const bool fits = !seated_[index] && piece["hit"].hitTest(table.clip()[numbered("hit", number)]) &&
                          (!rules_.seatable || rules_.seatable(table, number));
        if (!fits) {
            piece.pose.position = homes_[index];
            return;
        }
        seated_[index] = true;
        piece.visible = false;
        table.clip()[numbered("h", number)].visible = true;
        if (rules_.seated) rules_.seated(table, number);
        if (std::ranges::all_of(seated_, std::identity{})) {
            for (int each = 1; each <= rules_.pieces; ++each) {
                table.clip()[numbered("d", each)].handCursor = false;
            }
        }
        table.winIf(std::ranges::all_of(seated_, std::identity{}));
    }

    PieceDrag rules_;
    std::vector<bool> seated_;
    std::vector<Point> homes_;
};

}  // namespace

Puzzle pieceDrag(const PieceDrag& rules) {
    return {{}, [rules](const PuzzleTable& table) { std::make_shared<Pieces>(rules)->deal(table); }};
}

void turn(GameFace& game, Clip& clip, double degrees, Milliseconds duration, Scheduler::Action done) {
    game.lockContainer();
    game.tween(clip, {.duration = duration, .rotation = clip.pose.rotation + degrees}, [&game, done = std::move(done)] {
        game.unlockContainer();
        if (done) done();
    });
}

void fade(GameFace& game, Clip& clip, double alpha, Milliseconds duration) {
    game.tween(clip, {.duration = duration, .alpha = alpha});
}

}  // namespace lk
