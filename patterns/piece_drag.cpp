/*
 * Lets pieces be dragged to their holes and wins the puzzle once all are seated. Each deal makes a
 * new record of seats and home positions, which the handlers keep alive. A press starts the drag
 * and adds a release listener to the stage; the release then seats a piece or sends the dragged
 * one home. Two separate helpers turn and fade clips by tweens.
 */
#include "patterns/piece_drag.hpp"

namespace lk {
namespace {

constexpr const char* releaseHandler = "dropPiece";

std::string numbered(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

/// The pieces of one deal: which of them are seated, and where they belong.
class Pieces : public std::enable_shared_from_this<Pieces> {
public:
    explicit Pieces(PieceDrag rules) : rules_(std::move(rules)), seated_(std::size_t(rules_.pieces)) {}

    void deal(const PuzzleTable& table) {
        for (int number = 1; number <= rules_.pieces; ++number) {
            Clip& piece = pieceOf(table, number);
            piece.visible = true;
            holeOf(table, number).visible = false;
            // Added in number order, once per record, so piece N finds its home at index N - 1.
            homes_.push_back(piece.pose.position);
            piece.handCursor = true;
        }
        // The table's own arming, so that no piece holds the clip that holds it.
        table.arm(
            rules_.piecePrefix, std::size_t(rules_.pieces),
            [self = shared_from_this()](const PuzzleTable& pressed, int number) { self->press(pressed, number); },
            On::press);
        if (rules_.alsoDeals) rules_.alsoDeals(table);
    }

private:
    Clip& pieceOf(const PuzzleTable& table, int number) const {
        return table.clip()[numbered(rules_.piecePrefix, number)];
    }
    Clip& holeOf(const PuzzleTable& table, int number) const {
        return table.clip()[numbered(rules_.holePrefix, number)];
    }

    bool fits(const PuzzleTable& table, int number) const {
        // A seated piece is only hidden and may still overlap its area, so without this it could
        // be seated again when every piece is tried.
        if (seated_[std::size_t(number - 1)]) return false;
        Clip& piece = pieceOf(table, number);
        // For piece 2 with the default prefixes, the child hit of d2 is tested against the clip
        // hit2; with an empty area prefix, the whole of d2 is tested against the child hit of h2.
        const bool meets = rules_.areaPrefix.empty()
                               ? piece.hitTest(holeOf(table, number)["hit"])
                               : piece["hit"].hitTest(table.clip()[numbered(rules_.areaPrefix, number)]);
        return meets && (!rules_.seatable || rules_.seatable(table, number));
    }

    void press(const PuzzleTable& table, int number) {
        Clip& piece = pieceOf(table, number);
        piece.raise();
        GameFace& game = table.game();
        game.startDrag(piece);
        // Listening on the stage means the release need not land on the piece.
        game.stageListeners().add(
            On::release, releaseHandler,
            [self = shared_from_this(), table, number](const Event&) { self->release(table, number); });
    }

    void release(const PuzzleTable& table, int dragged) {
        GameFace& game = table.game();
        game.stopDrag();
        game.stageListeners().remove(On::release, releaseHandler);
        std::optional<int> fitting;
        // With 4 pieces and piece 3 dragged, trying every piece tests 1, 2, 3, 4 until one fits;
        // otherwise 3 alone is tested.
        for (int number = rules_.releaseTriesEvery ? 1 : dragged; number <= rules_.pieces && !fitting; ++number) {
            if (fits(table, number)) fitting = number;
            if (!rules_.releaseTriesEvery) break;
        }
        if (!fitting) {
            pieceOf(table, dragged).pose.position = homes_[std::size_t(dragged - 1)];
            return;
        }
        seat(table, *fitting);
        const bool all = std::ranges::all_of(seated_, std::identity{});
        if (all) {
            for (int each = 1; each <= rules_.pieces; ++each) pieceOf(table, each).handCursor = false;
        }
        table.winIf(all);
    }

    void seat(const PuzzleTable& table, int number) {
        seated_[std::size_t(number - 1)] = true;
        pieceOf(table, number).visible = false;
        holeOf(table, number).visible = true;
        if (rules_.seated) rules_.seated(table, number);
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
    // The angle is added to the present rotation, so a clip at 90 turned by 90 ends at 180. The
    // container is unlocked before the caller's action runs, so that action may start another turn
    // with its own lock.
    game.tween(clip, {.duration = duration, .rotation = clip.pose.rotation + degrees}, [&game, done = std::move(done)] {
        game.unlockContainer();
        if (done) done();
    });
}

void fade(GameFace& game, Clip& clip, double alpha, Milliseconds duration) {
    // The alpha is the final value, not a change, and unlike a turn the fade does not lock the
    // container.
    game.tween(clip, {.duration = duration, .alpha = alpha});
}

}  // namespace lk
