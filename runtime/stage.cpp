// The stage's time and display.

#include "runtime/stage.hpp"

namespace lk {

// The stage holds the root weakly, so its owner must keep it alive.
void Stage::show(Clip& root) {
    root_ = root.shared();
    root.becomeDisplayRoot();
}

Module* Stage::nextToRun() const {
    Module* first = nullptr;
    for (Module* module : modules_) {
        const auto due = module->scheduler().nextDue();
        if (due && (first == nullptr || due < first->scheduler().nextDue())) first = module;
    }
    return first;
}

std::optional<Milliseconds> Stage::nextFrame() const {
    const auto root = root_.lock();
    if (!root || !root->anyPlaying()) return std::nullopt;
    auto passed = static_cast<long>(now_ / frameTime);
    if (double(passed) * frameTime > now_) --passed;  // the division may round up to a frame that is still to come
    // Frames missed while nothing played are not made up: with frame_ at 12 and now_ at 1010, 30
    // have passed, and the next is 31, at about 1033.3.
    return double(std::max(frame_, passed) + 1) * frameTime;
}

// Moves the time from one due moment to the next, so that a late update still runs timers and
// frames in order. What comes next is asked afresh on each pass, as a handler may add or cancel
// timers.
void Stage::update() {
    const Milliseconds until = services_.clock.now();
    constexpr auto never = std::numeric_limits<Milliseconds>::infinity();
    for (;;) {
        Module* module = nextToRun();
        const Milliseconds timer = module != nullptr ? module->scheduler().nextDue().value_or(never) : never;
        const Milliseconds frame = nextFrame().value_or(never);
        if (std::min(timer, frame) > until) break;
        now_ = std::max(now_, std::min(timer, frame));
        // On a tie the frame goes first. Without a module the timer is infinite, so a null module
        // does not get here.
        if (timer < frame) {
            module->scheduler().runNext();
        } else {
            frame_ = std::lround(frame / frameTime);
            root_.lock()->advanceAll();
        }
    }
    now_ = until;
    for (Module* module : modules_) module->scheduler().moveTweens();
    finishEvent();
}

std::optional<Milliseconds> Stage::nextDue() const {
    if (std::ranges::any_of(modules_, [](Module* module) { return module->scheduler().tweening(); })) return now_;
    Module* module = nextToRun();
    const auto timer = module != nullptr ? module->scheduler().nextDue() : std::nullopt;
    const auto frame = nextFrame();
    return timer && frame ? std::min(timer, frame) : timer ? timer : frame;
}

bool Stage::pending() const {
    return std::ranges::any_of(modules_, [](Module* module) { return module->scheduler().pending(); });
}

DrawList Stage::drawList() const {
    DrawList list;
    if (const auto root = root_.lock()) root->paint(list, {});
    return list;
}

// Hovering is settled first, as clips may have moved under a still pointer. Stores come last, so
// that everything set during the event goes out in one write per store.
void Stage::finishEvent() {
    followPointer();
    dispatch(On::frame, nullptr);
    for (Module* module : modules_) module->commitStores();
}

void Stage::focusChanged(bool gained) {
    dispatch(gained ? On::focusGained : On::focusLost, nullptr);
    finishEvent();
    // Comes after finishEvent, so that it also waits for what the handlers have just stored.
    if (!gained) services_.files.flush();
}

}  // namespace lk
