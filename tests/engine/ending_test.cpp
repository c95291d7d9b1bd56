// The last second of a play, and its rating. Quorrel's "main4" ends the play after 1000 ms, with input on.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using LastSecond = Playing;

TEST_F(LastSecond, IsCountedAndAThresholdGetsTheBetterRating) {
    const std::map<int, int> starsBySeconds{{1, 5},    {900, 5},  {901, 4},  {960, 4}, {961, 3},
                                            {1020, 3}, {1021, 2}, {1080, 2}, {1081, 1}};
    for (const auto& [seconds, stars] : starsBySeconds) {
        // The save holds one second less than the time to be rated, and the 1000 ms until the
        // ending supply the last one. A save of 899 must thus be rated as 900 and get 5 stars,
        // while 900 becomes 901 and gets 4.
        resume(quorrelSlot, "main4", {}, {{"timeCount", seconds - 1}});
        play("wait 1000");
        EXPECT_EQ(rig().clip("starMc").frame(), stars) << seconds << " seconds";
    }
}

// The long wait after the ending gives a forgotten clock time to store timeCount again. The
// restart then shows that slot 1 opens a new play with an empty strip.
TEST_F(LastSecond, LeavesNoSaveNoSoundAndNoTimer) {
    resume(quorrelSlot, "main4", {4}, {{"puzzle4", 1}});
    play(R"(
        !wait 999
        expect label main4
        wait 5000
        expect label cong
        expect music off
        expect store timeCount -
        tap android
        expect pages 1
        restart
        slot 1
        expect label main1
        expect strip
        expect shown zoom4)");
}

TEST_F(LastSecond, APauseOrAnOpenPanelDoesNotOutliveIt) {
    resume(quorrelSlot, "main4");
    play(R"(
        !tap btnMute
        tap pausebut
        expect label cong
        expect hidden _soundmc
        expect hidden _mcScrollbar
        tap playagnbtn Titlecontinue btnPlay backbtn
        expect frame pauseMc 1
        wait 1000
        expect text timeText 00:01)");
}

// Closing the close-up brings the player back into main4 while the first countdown still runs. The
// second arrival must not lead to a second ending, nor put off the first for good.
TEST_F(LastSecond, EndsThePlayOnceThoughItsRoomIsEnteredTwice) {
    resume(quorrelSlot, "main4", {5}, {{"timeCount", 2000}});
    play(R"(
        !wait 500
        !open 5
        tap closeBtn
        expect label cong
        expect frame starMc 1)");
}

TEST_F(LastSecond, DoesNotPassWhileTheGameIsUnloaded) {
    resume(quorrelSlot, "main4");
    // After the return the countdown starts from its beginning: if the first 500 ms counted, the
    // 900 that follow would already pass 1000. The 5000 ms spent at home must not count either.
    play(R"(
        !wait 500
        home
        wait 5000
        !slot 1
        !wait 900
        expect label main4
        wait 200
        expect label cong)");
}

}  // namespace
}  // namespace lk
