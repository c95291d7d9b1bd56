#include "patterns/pad_view.hpp"

namespace lk {
namespace {

constexpr Milliseconds keyLitFor = 100;
constexpr double asleep = .3;  // the opacity of keys that wait for their clue
constexpr const char* keyHandler = "listenfun";

/// One go at a pad. It lasts as long as the keys do, so leaving the view ends it.
class Attempt {
public:
    Attempt(GameFace& game, Pad pad) : game_(game), pad_(std::move(pad)) {}

    /// A key is pressed.
    void listenfun(Clip& key, int number) {
        key.gotoAndStop(2);
        const auto lit = pad_.allKeysBack ? key.parent()->series(pad_.keyPrefix, pad_.keys) : std::vector{&key};
        std::vector<ClipPtr> held;
        held.reserve(lit.size());
        for (Clip* one : lit) held.push_back(one->shared());
        game_.after(keyLitFor, [held] {
            for (const auto& one : held) one->gotoAndStop(1);
        });
        const bool due = right_ < std::ssize(pad_.sequence);
        const bool right = due && number == pad_.sequence.at(right_);
        right_ = right ? right_ + 1 : 0;
        Clip* bar = pad_.bar.empty() ? nullptr : &game_.gameMc[pad_.bar];
        if (bar != nullptr) bar->gotoAndStop(std::max(1, pad_.barBase + right_ * pad_.barStep));
        // The wrong key glows, and so does the bar that it empties, which says nothing if it was empty already.
        if (!right) {
            game_.showRefused(key);
            if (bar != nullptr) game_.showRefused(*bar);
        }
        checkans(*key.parent());
    }

private:
    /// Opens the pad if the sequence is complete.
    void checkans(Clip& clip) {
        if (right_ < std::ssize(pad_.sequence)) return;
        if (pad_.gatedAtCompletion && !pad_.armedBy.empty() && !game_.progress.reached(Mark{pad_.armedBy})) return;
        for (Clip* key : clip.series(pad_.keyPrefix, pad_.keys)) key->disarm(On::press, keyHandler);
        if (!pad_.storesAtEnd) game_.progress.set(pad_.counter, 1);
        if (pad_.locksInput) game_.enablefalse();
        // Stored even if the player leaves meanwhile.
        game_.after(pad_.completionDelay, [&game = game_, pad = pad_, solved = clip.shared()] {
            if (pad.storesAtEnd) game.progress.set(pad.counter, 1);
            pad.completion(*solved);
        });
    }

    GameFace& game_;
    Pad pad_;
    int right_ = 0;  ///< presses in a row
};

}  // namespace

ClipStage padStage(Frame at, const Pad& pad) {
    const auto arm = [pad](GameFace& game, Clip& clip) {
        const auto attempt = std::make_shared<Attempt>(game, pad);
        const bool armed = pad.gatedAtCompletion || pad.armedBy.empty() || game.progress.reached(Mark{pad.armedBy});
        int number = 0;
        for (Clip* key : clip.series(pad.keyPrefix, pad.keys)) {
            key->gotoAndStop(1);
            // Asleep until the clue is read, and awake at the first arrival after.
            key->pose.alpha = armed ? 1 : asleep;
            ++number;
            if (!armed) continue;
            key->arm(On::press, keyHandler,
                     [attempt, number](const Event& event) { attempt->listenfun(*event.current, number); });
        }
    };
    return {.at = std::move(at),
            .passedWhen = {{pad.counter}},
            .offers = arm,
            .combination = Combination{Combination::Input::keys, pad.keyPrefix, pad.sequence},
            .variables = {pad.armedBy}};
}

View padView(std::string label, std::string parent, const Pad& pad) {
    const Mark solved{pad.counter};
    const auto spend = [spends = pad.spends](GameFace& game, Clip&) {
        for (const int kind : spends) game.visiblefalse(kind);
    };
    View view =
        stagedView(std::move(label), std::move(parent),
                   {pad.clip, {padStage(1, pad), {.at = LastFrame{}, .rewards = pad.rewards, .offers = spend}}});
    if (pad.bar.empty()) return view;
    view.arrive = [solved, name = pad.bar](GameFace& game) {
        Clip& bar = game.gameMc[name];
        bar.gotoAndStop(game.progress.reached(solved) ? bar.lastFrame() : 1);
    };
    return view;
}

}  // namespace lk
