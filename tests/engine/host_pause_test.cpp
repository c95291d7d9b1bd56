// The host's five-minute pause, as the loop sees it.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using HostPause = Playing;

TEST_F(HostPause, AWarningHeldThroughTwoPausesLeavesTheLoopFreeToRest) {
    play(R"(
        slot 1
        press timeText
        wait 603000
        expect frame host.waitMc 48
        release
        wait 2000
        expect frame host.pauseMclip 2
        tap host.pauseMclip.back_btn
        expect frame host.pauseMclip 1)");
    // Nothing but the seconds of the clocks is due: no watch is left repeating.
    const Milliseconds now = rig().stage().now();
    for (int second = 0; second < 5; ++second) {
        rig().wait(1000);
        ASSERT_TRUE(rig().stage().nextDue());
        EXPECT_GE(*rig().stage().nextDue() - rig().stage().now(), 100) << "at " << rig().stage().now() - now;
    }
}

}  // namespace
}  // namespace lk
