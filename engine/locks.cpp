#include "engine/locks.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

std::vector<Clip*> dialsOf(const Clip& clip, const CombinationLock& lock) {
    return clip.series(lock.dialPrefix, lock.answers.size());
}

constexpr std::array rattleTurns{9.0, -8.0, 6.0, -4.0, 0.0};  // degrees, one after another
constexpr Milliseconds rattleStep = 60;
constexpr double asleep = .3;  // the opacity of dials and button that wait for their clue

/// A lock that refuses its button shakes it, whatever kept it shut.
void rattle(Scheduler& scheduler, Clip& button) {
    const auto step = [&scheduler, held = button.shared()](std::size_t index, const auto& next) -> void {
        if (index == rattleTurns.size()) return;
        scheduler.tween(*held, {.duration = rattleStep, .rotation = rattleTurns.at(index), .ease = Ease::linear},
                        [index, next] { next(index + 1, next); });
    };
    step(0, step);
}

}  // namespace

void Locks::openLock(Clip& clip, const CombinationLock& lock, Clip* button) {
    clip.stop();
    // A lock that waits for its clue looks asleep, and is awake at the first arrival after the clue is read.
    const double look = lock.clue.empty() || game_.progress[lock.clue] != 0 ? 1 : asleep;
    for (Clip* dial : dialsOf(clip, lock)) {
        dial->stop();
        dial->pose.alpha = look;
        dial->arm(On::tap, "clk_fun", [this, lock, hasButton = button != nullptr](const Event& event) {
            clk_fun(*event.current);
            if (!hasButton) checkfun_open(*event.current->parent(), lock, nullptr);
        });
    }
    if (button == nullptr) return;
    button->stop();
    button->pose.alpha = look;
    button->arm(On::tap, "checkfun_open", [this, lock, held = std::weak_ptr(clip.shared())](const Event& event) {
        if (const auto dials = held.lock()) checkfun_open(*dials, lock, event.current);
    });
}

void Locks::clk_fun(Clip& dial) {
    // A dial's last frame is never shown.
    dial.gotoAndStop(dial.frame() + 1 < dial.lastFrame() ? dial.frame() + 1 : 1);
    game_.playsound("click");
}

void Locks::checkfun_open(Clip& clip, const CombinationLock& lock, Clip* button) {
    if (button != nullptr && button->frame() != 1) return;
    const auto dials = dialsOf(clip, lock);
    const bool right = std::ranges::equal(dials, lock.answers, {}, &Clip::frame);
    if (!right || (!lock.clue.empty() && game_.progress[lock.clue] == 0)) {
        if (button == nullptr) return;
        rattle(game_.module.scheduler(), *button);
        // Where the player looks: the dials that were entered, and the button that was tapped.
        for (Clip* dial : dials) game_.refusals.show(*dial);
        game_.refusals.show(*button);
        return;
    }

    for (Clip* dial : dials) dial->disarm(On::tap, "clk_fun");
    if (button != nullptr) {
        button->disarm(On::tap, "checkfun_open");
        button->gotoAndStop(2);
    }
    open(clip, lock.opening);
}

void Locks::Click_Movefun(Clip& clip, const Opening& opening) {
    Click_Movefun(clip, opening, clip);
}

void Locks::Click_Movefun(Clip& clip, const Opening& opening, Clip& plays) {
    clip.arm(On::tap, "Movieclip_clk_fun", [this, opening, held = std::weak_ptr(plays.shared())](const Event& event) {
        if (const auto played = held.lock()) Movieclip_clk_fun(*event.current, opening, *played);
    });
}

void Locks::Movieclip_clk_fun(Clip& clip, const Opening& opening, Clip& plays) {
    clip.disarm(On::tap, "Movieclip_clk_fun");
    open(plays, opening);
}

void Locks::open(Clip& clip, const Opening& opening) {
    if (!opening.sound.empty()) game_.playsound(opening.sound);
    game_.enablefalse();
    game_.progress.set(opening.variable, opening.value + 1);
    clip.gotoAndPlay(opening.label);
}

}  // namespace lk
