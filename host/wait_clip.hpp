#pragma once

#include <optional>

#include "runtime/module.hpp"

namespace lk {

/// The wait clip's warning: a glass runs out over play, and the pause that follows falls only once the player's
/// hand has been off the screen for a moment, so that it never catches a code or a drag half made.
class WaitClip {
public:
    explicit WaitClip(Module& host);

    void construct(Clip& clip);

private:
    /// The warning has run out: the pause falls now, or once the hand is quiet.
    void warned(Clip& wait);
    /// Looks again when the hand will have been still long enough.
    void waitForQuiet();
    void fall();
    void cancelTimer();

    Module& host_;
    bool handDown_ = false;
    std::optional<Milliseconds> releasedAt_;  ///< the last release since the warning began
    ClipPtr held_;                            ///< the clip while it waits at the end of its warning
    std::optional<Milliseconds> heldSince_;
    std::optional<Scheduler::TimerId> timer_;
};

}  // namespace lk
