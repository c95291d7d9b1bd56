/*
 * Moves a scroll bar by dragging its thumb, pressing its track and turning the wheel, and reads
 * the result from the callback, which reports a position from 0 to 1. The thumb's centre can go
 * from 150 to 550 on the stage, so a position is the way covered from 150, divided by 400.
 */
#include "runtime/scroll_bar.hpp"

#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

/// The track runs from 100 to 600 and the thumb is 100 high, so it travels 400.
struct Scrolling : SmallStage {
    Clip& root = show(R"("root": {"children": [
        {"name": "list", "clip": {"areas": [[0, 0, 400, 800]], "children": []}},
        {"name": "bar", "pose": [500, 100], "clip": {"children": [
            {"name": "track", "clip": {"areas": [[0, 0, 50, 500]], "children": []}},
            {"name": "thumb", "pose": [25, 300], "clip": {"areas": [[-25, -50, 50, 100]], "children": []}}]}}]})");
    double position = 0;
    // Declared after position, which its callback writes, and destroyed before the module whose
    // clips it uses.
    std::unique_ptr<ScrollBar> bar =
        std::make_unique<ScrollBar>(*module, root["bar"], root["list"], [this](double to) { position = to; });
};

TEST_F(Scrolling, TheThumbFollowsThePointerAlongItsTrackUntilReleased) {
    pressAt({510, 110});
    EXPECT_EQ(position, 0);
    // The thumb keeps the point where it was gripped: 100 of 400 gives .25. That x is far outside
    // the bar makes no difference to a drag.
    stage.pointerMove({900, 210});
    EXPECT_EQ(position, .25);
    stage.pointerMove({900, 790});
    EXPECT_EQ(position, 1);
    EXPECT_EQ(root["bar"]["thumb"].boundsOnStage(), (Rect{500, 500, 50, 100}));
    stage.pointerRelease();
    stage.pointerMove({510, 110});
    EXPECT_EQ(position, 1);
}

TEST_F(Scrolling, APressOnTheTrackBringsTheThumbAndHoldsItUntilThePointerLeaves) {
    // The thumb is centred on the press: (350 - 150) / 400 = .5.
    pressAt({510, 350});
    EXPECT_EQ(position, .5);
    stage.pointerMove({510, 450});
    stage.pointerLeave();
    stage.pointerMove({510, 110});
    EXPECT_EQ(position, .75);
    tapAt({510, 599});
    EXPECT_EQ(position, 1);
}

TEST_F(Scrolling, TheWheelWorksOverTheBarAndItsContentOnly) {
    const auto turn = [&](Point at, double notches) {
        stage.pointerMove(at);
        stage.wheel(notches);
        return position;
    };
    const double step = turn({100, 100}, 1);
    EXPECT_GT(step, 0);
    // One notch over the list and two over the bar add up to three steps. The next turn, at x =
    // 900, is over neither and changes nothing.
    EXPECT_DOUBLE_EQ(turn({510, 500}, 2), 3 * step);
    EXPECT_DOUBLE_EQ(turn({900, 500}, 2), 3 * step);
    EXPECT_EQ(turn({100, 100}, 500), 1);
    EXPECT_EQ(turn({100, 100}, -500), 0);
}

TEST_F(Scrolling, DestroyedInTheMiddleOfADragItLetsGoOfEverything) {
    pressAt({510, 110});
    bar.reset();
    stage.pointerMove({510, 400});
    stage.pointerRelease();
    // One point lies on the track, the other on the list; listeners left there would call into a
    // bar that is gone.
    for (const Point point : {Point{510, 400}, Point{100, 100}}) {
        tapAt(point);
        stage.wheel(1);
    }
    EXPECT_EQ(root["bar"]["thumb"].boundsOnStage().y, 100);
}

}  // namespace
}  // namespace lk
