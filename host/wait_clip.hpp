#pragma once

#include <optional>

#include "runtime/module.hpp"

namespace lk {

/// The wait clip's warning: a glass runs out over play, and the pause that follows falls only once the player's
/// hand has been off the screen for a moment, so that it never catches a code or a drag half made. Waiting, it
/// looks again every little while on a repeating timer, which, unlike a delay, tells that nothing is under way.
class WaitClip {
public:
    explicit WaitClip(Module& host);

    void construct(Clip& clip);
    /// Another pause has come up: the warning is over, and no pause of its own follows.
    void endWarning(Clip& clip);

private:
    /// The warning has run out: the pause falls now, or once the hand is quiet.
    void warned(Clip& wait);
    bool quiet() const;
    /// Now and then while the clip waits.
    void watch();
    void fall();
    void stopWatching();

    Module& host_;
    bool handDown_ = false;
    std::optional<Milliseconds> releasedAt_;  ///< the last release since the warning began
    ClipPtr held_;                            ///< the clip while it waits at the end of its warning
    Milliseconds heldSince_ = 0;
    std::optional<Scheduler::TimerId> watching_;
};

}  // namespace lk
