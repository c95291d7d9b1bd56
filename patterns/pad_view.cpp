#include "patterns/pad_view.hpp"

#include "patterns/staged_clip.hpp"

namespace lk {
namespace {

constexpr Milliseconds keyLitFor = 100;
constexpr Milliseconds completionDelay = 150;
constexpr int barFramesPerPress = 2;
constexpr const char* keyHandler = "listenfun";

/// One go at a pad. It lasts as long as the keys do, so leaving the view ends it.
class Attempt {
public:
    Attempt(gamecontainer& game, Pad pad) : game_(game), pad_(std::move(pad)) {}

    /// A key is pressed.
    void listenfun(Clip& key, int number) {
        key.gotoAndStop(2);
        game_.after(keyLitFor, [lit = key.shared()] { lit->gotoAndStop(1); });
        right_ = number == pad_.sequence.at(right_) ? right_ + 1 : 0;
        game_.gameMc[pad_.bar].gotoAndStop(std::max(1, right_ * barFramesPerPress));
        checkans(*key.parent());
    }

private:
    /// Opens the pad if the sequence is complete.
    void checkans(Clip& clip) {
        if (right_ < std::ssize(pad_.sequence)) return;
        for (Clip* key : clip.series(pad_.keyPrefix, pad_.keys)) key->disarm(On::press, keyHandler);
        game_.progress.set(pad_.counter, 1);
        game_.enablefalse();
        game_.after(completionDelay, [solved = clip.shared()] { solved->gotoAndPlay(2); });
    }

    gamecontainer& game_;
    Pad pad_;
    int right_ = 0;  ///< presses in a row
};

}  // namespace

View padView(std::string label, std::string parent, const Pad& pad) {
    const auto arm = [pad](gamecontainer& game, Clip& clip) {
        const auto attempt = std::make_shared<Attempt>(game, pad);
        int number = 0;
        for (Clip* key : clip.series(pad.keyPrefix, pad.keys)) {
            key->gotoAndStop(1);
            ++number;
            if (!game.progress.reached(Mark{pad.armedBy})) continue;
            key->arm(On::press, keyHandler,
                     [attempt, number](const Event& event) { attempt->listenfun(*event.current, number); });
        }
    };
    const Mark solved{pad.counter};
    View view =
        stagedView(std::move(label), std::move(parent),
                   {pad.clip, {{.passedWhen = {solved}, .offers = arm}, {.at = LastFrame{}, .rewards = pad.rewards}}});
    view.arrive = [solved, name = pad.bar](gamecontainer& game) {
        Clip& bar = game.gameMc[name];
        bar.gotoAndStop(game.progress.reached(solved) ? bar.lastFrame() : 1);
    };
    view.combination = {Combination::Input::keys, pad.keyPrefix, pad.sequence};
    return view;
}

}  // namespace lk
