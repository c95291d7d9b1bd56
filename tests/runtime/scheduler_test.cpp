/*
 * Runs timers, timeline frames and tweens on a clock that moves only when told to. Each wait()
 * jumps ahead and updates the stage once, so whatever fell due on the way must be caught up in the
 * order of its time. The notes record that order, while nextDue() and pending() tell whether
 * anything is left to do.
 */
#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Scheduling : SmallStage {
    Clip& root = show(R"("root": {"length": 9, "rest": true, "children": []})");
    Scheduler& scheduler = module->scheduler();
};

TEST_F(Scheduling, ALateUpdateRunsTimersAndFramesInTheOrderOfTheirTimes) {
    // Frame 4 is three frames of 33.3 ms after frame 1, which makes 100 ms.
    root.setScript(4, note("frame at 100"));
    root.gotoAndPlay(1);
    scheduler.every(60, note("every 60"));
    scheduler.after(110, note("110"));
    scheduler.after(110, note("110 too"));
    // The inner timer is set during the first wait and falls due in the second, between 60 and
    // 100.
    scheduler.after(50, [&] { scheduler.after(40, note("50 + 40")); });
    wait(59);
    EXPECT_EQ(noted(), Lines{});
    // Ends at exactly 180, and the timer due at that moment still runs.
    wait(121);
    EXPECT_EQ(noted(), (Lines{"every 60", "50 + 40", "frame at 100", "110", "110 too", "every 60", "every 60"}));
}

TEST_F(Scheduling, ATimerMayCancelItselfAndOthers) {
    Scheduler::TimerId own = 0;
    Scheduler::TimerId other = 0;
    // The ids are captured by reference because they are assigned only after this function is
    // made. Both timers are due at 10, and the one registered first cancels the other in time.
    own = scheduler.every(10, [&] {
        scheduler.cancel(own);
        scheduler.cancel(other);
        notes.emplace_back("once");
    });
    other = scheduler.after(10, note("cancelled"));
    wait(100);
    EXPECT_EQ(noted(), Lines{"once"});
    EXPECT_EQ(stage.nextDue(), std::nullopt);
}

TEST_F(Scheduling, ARepeatingTimerOutlivesAnErrorAndIsNeverPending) {
    scheduler.every(1000, [&] { root.gotoAndStop("attic"); });
    wait(2500);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("attic"), HasSubstr("attic")));
    EXPECT_EQ(stage.nextDue(), 3000);
    EXPECT_FALSE(stage.pending());
}

TEST_F(Scheduling, ATweenEasesOutUnlessToldOtherwise) {
    // A quarter of the way, the default gives 1 - .75² = .4375, "in" gives .25² = .0625, and
    // "smooth" gives 3 · .25² - 2 · .25³ = .15625, each times 1000.
    const std::array<std::pair<Tween, double>, 5> afterAQuarter{{
        {{}, 437.5},
        {{.ease = Ease::exponentialOut}, 823.2},
        {{.ease = Ease::linear}, 250},
        {{.ease = Ease::in}, 62.5},
        {{.ease = Ease::smooth}, 156.25},
    }};
    for (auto [tween, x] : afterAQuarter) {
        root.pose = {};
        tween.duration = 400;
        tween.x = 1000;
        scheduler.tween(root, tween);
        wait(100);
        EXPECT_NEAR(root.pose.position.x, x, .1);
        wait(300);
        EXPECT_EQ(root.pose.position.x, 1000);
    }
}

TEST_F(Scheduling, ATweenHasArrivedWhenItSaysSoAndThenLetsGo) {
    root.pose.position = {7, 7};
    Pose arrived;
    // No x is named, so the 7 stays. The callback resets the pose, which would be overwritten if
    // the tween wrote once more after its end.
    scheduler.tween(root, {.duration = 100, .y = 20, .scale = .5, .rotation = 90, .alpha = 0}, [&] {
        arrived = root.pose;
        root.pose = {};
    });
    EXPECT_EQ(stage.nextDue(), stage.now()) << "it moves at the display's rate";
    EXPECT_TRUE(stage.pending());
    wait(50);
    EXPECT_GT(root.pose.alpha, 0);
    EXPECT_LT(root.pose.alpha, 1);
    wait(450);
    EXPECT_EQ(arrived.matrix(), (Pose{{7, 20}, .5, .5, 90}.matrix()));
    EXPECT_EQ(arrived.alpha, 0);
    EXPECT_EQ(root.pose.matrix(), Matrix{});
    EXPECT_EQ(stage.nextDue(), std::nullopt);
}

TEST_F(Scheduling, ALaterTweenTakesOverOnlyTheValuesThatItNames) {
    scheduler.tween(root, {.duration = 1000, .x = 100, .y = 100}, note("first"));
    wait(100);
    // Takes x from the first tween, which goes on with y alone and ends later, at 1000 instead of
    // 200.
    scheduler.tween(root, {.duration = 100, .x = -5}, note("second"));
    wait(1000);
    EXPECT_EQ(root.pose.position, (Point{-5, 100}));
    EXPECT_EQ(noted(), (Lines{"second", "first"}));
}

TEST_F(Scheduling, ATweenLeftWithNothingToMoveHandsItsEndToTheOneThatReplacedIt) {
    scheduler.tween(root, {.duration = 100, .rotation = 90}, note("first"));
    wait(50);
    // The rotation was all that the first tween moved. Its end, due at 100, now waits until 150
    // and is told just before the second one's.
    scheduler.tween(root, {.duration = 100, .rotation = 180}, note("second"));
    wait(60);
    EXPECT_EQ(noted(), Lines{}) << "nothing at the first one's old end";
    wait(50);
    EXPECT_EQ(root.pose.rotation, 180);
    EXPECT_EQ(noted(), (Lines{"first", "second"}));
    EXPECT_FALSE(scheduler.tweening());
}

}  // namespace
}  // namespace lk
