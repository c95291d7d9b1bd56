/*
 * Drives the pointer over a small tree of clips and checks which clip is the target, which
 * listeners hear an event and in what order, and how hovering, the hand and dragging follow.
 * Positions are given on the stage while poses are in the parent's units, and the panel's scale of
 * 2 lies between them. Most listeners append to the shared notes, and noted() empties these, so
 * each check covers only what came since the one before.
 */
#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In the panel's units this is (110 - 100) / 2 = 5 each way, inside "a". The next point falls at x
// = 105, which is 5 into "b", and onPanel at (5, 125), below both buttons. The panel ends at (500,
// 400), short of onNothing.
constexpr Point onA{110, 110};
constexpr Point onB{310, 110};
constexpr Point onPanel{110, 350};
constexpr Point onNothing{900, 700};

/// Two buttons in a panel that is drawn at twice its size. The touch area of "b" is an unnamed clip within it.
struct Pointer : SmallStage {
    Clip& root = show(R"(
        "button": {"areas": [[0, 0, 50, 50]], "children": []},
        "root": {"length": 2, "rest": true, "children": [
            {"name": "panel", "pose": [100, 100, 2, 2], "frames": [1, 1], "clip": {
                "areas": [[0, 0, 200, 150]],
                "children": [{"name": "a", "use": "button"},
                             {"name": "b", "pose": [100], "clip": {"children": [{"use": "button"}]}}]}},
            {"name": "cover", "clip": {"children": [
                {"picture": {"file": "cover", "masked": false, "rect": [0, 0, 1280, 800]}}]}}]})");
    Clip& panel = root["panel"];
    Clip& a = panel["a"];
    Clip& b = panel["b"];

    /// Notes each of these events as it reaches the stage, with its target.
    void noteOnStage(const std::map<On, std::string>& events) {
        for (const auto& event : events) {
            module->stageListeners().add(event.first, "note", [this, word = event.second](const Event& heard) {
                notes.push_back(heard.target != nullptr ? word + ' ' + heard.target->name : word);
            });
        }
    }
};

TEST_F(Pointer, AnEventBubblesFromTheInnermostNamedClipToTheStage) {
    // The root has no name, hence the bare "at " in the expected lines. The button within "b" has
    // none either, so "b" is the target in its place.
    for (Clip* clip : {&root, &panel, &a, &b}) {
        clip->on(On::tap, "note", [&](const Event& event) { notes.push_back("at " + event.current->name); });
    }
    noteOnStage({{On::press, "press"}, {On::release, "release"}, {On::tap, "tap"}});
    tapAt(onB);
    EXPECT_EQ(noted(), (Lines{"press b", "release b", "at b", "at panel", "at ", "tap b"}));
    // Press and release reach the stage even without a target, but there is no tap.
    tapAt(onNothing);
    EXPECT_EQ(noted(), (Lines{"press", "release"}));
}

TEST_F(Pointer, TheTargetIsTheTopmostThatIsShownAndTakesThePointer) {
    b.pose.position = a.pose.position;
    EXPECT_EQ(stage.targetAt(onA), &b);
    a.raise();
    EXPECT_EQ(stage.targetAt(onA), &a);
    a.visible = false;
    EXPECT_EQ(stage.targetAt(onA), &b);
    panel.childrenTakePointer = false;
    EXPECT_EQ(stage.targetAt(onA), &panel);
    panel.takesPointer = false;
    EXPECT_EQ(stage.targetAt(onA), nullptr);
}

TEST_F(Pointer, TouchFollowsATurnedClipWhileDropsCompareBoundingBoxes) {
    // The square's diagonal is about 70.7, so the diamond spans x from 34.6 to 105.4 and y from 0
    // to 70.7 in the panel, while "b" starts at x = 100.
    a.pose = {.position = {70, 0}, .rotation = 45};  // a diamond whose box reaches just into b's
    EXPECT_EQ(stage.targetAt({240, 170}), &a);
    // This is (40, 5) in the panel: inside the diamond's box but outside the diamond, so the panel
    // beneath is touched.
    EXPECT_EQ(stage.targetAt({180, 110}), &panel);
    // At 65 the boxes still overlap, since the diamond's box ends at 70.7, though the shapes
    // themselves don't meet. At 75 there is a gap.
    b.pose.position.y = 65;
    EXPECT_TRUE(a.hitTest(b));
    b.pose.position.y = 75;
    EXPECT_FALSE(a.hitTest(b));
}

TEST_F(Pointer, ATapNeedsTheSameClipUnderPressAndRelease) {
    noteOnStage({{On::tap, "tap"}});
    pressAt(onA);
    stage.pointerMove(onB);
    stage.pointerRelease();
    EXPECT_EQ(noted(), Lines{});

    pressAt(onA);
    stage.pointerMove(onB);
    stage.pointerMove(onA);
    stage.pointerRelease();
    // A second release without a press must not repeat the tap.
    stage.pointerRelease();
    EXPECT_EQ(noted(), Lines{"tap a"});

    pressAt(onA);
    // Frame 2 is without the panel, so going back to frame 1 builds new clips. From here on the
    // fixture's panel, a and b no longer stand for what is shown and must not be used.
    root.gotoAndStop(2);
    root.gotoAndStop(1);
    stage.pointerRelease();
    EXPECT_EQ(noted(), Lines{}) << "a fresh clip of the same name is another clip";
}

TEST_F(Pointer, NoTapFollowsAReleaseThatLocksInput) {
    noteOnStage({{On::tap, "tap"}});
    // The release is heard before the tap is decided, so a handler that locks the panel also
    // prevents the tap.
    a.on(On::release, "lock", [&](const Event&) { panel.takesPointer = false; });
    tapAt(onA);
    EXPECT_EQ(noted(), Lines{});
}

TEST_F(Pointer, AnEventGoesOnWhenAHandlerFailsOrTakesItsClipAway) {
    // The clip goes off the display while its event is under way, yet its second listener, the
    // panel and the stage must still hear it, and the stage still reads its name.
    a.on(On::tap, "leave", [&](const Event&) { root.gotoAndStop(2); });
    a.on(On::tap, "fail", [&](const Event&) { root["panel"].stop(); });
    panel.on(On::tap, "note", note("panel"));
    noteOnStage({{On::tap, "tap"}});
    tapAt(onA);
    EXPECT_EQ(noted(), (Lines{"panel", "tap a"}));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("no clip \"panel\"")));
}

TEST_F(Pointer, ListenersRunOnceEachInOrderOfRegistration) {
    a.on(On::tap, "z", note("z as it was"));
    a.on(On::tap, "a", note("a"));
    // Registering a name again for the same event replaces the listener but keeps its place, so
    // "z" stays ahead of "a". The same name under another event is separate.
    a.on(On::tap, "z", note("z"));
    a.on(On::press, "z", note("pressed"));
    tapAt(onA);
    EXPECT_EQ(noted(), (Lines{"pressed", "z", "a"}));
}

TEST_F(Pointer, AListenerAddedOrRemovedDuringAnEventDoesNotHearIt) {
    a.on(On::tap, "change", [&](const Event&) {
        // The handler goes on using its captures after removing itself, so its function has to
        // outlive the removal.
        a.off(On::tap, "change");
        a.off(On::tap, "old");
        a.on(On::tap, "new", note("new"));
        // The panel's turn has not yet come when this is added, and still the listener waits for
        // the next tap.
        panel.on(On::tap, "new", note("new above"));
    });
    a.on(On::tap, "old", note("old"));
    tapAt(onA);
    EXPECT_EQ(noted(), Lines{});
    tapAt(onA);
    EXPECT_EQ(noted(), (Lines{"new", "new above"}));
}

TEST_F(Pointer, OverAndOutFollowThePointerAndTheClips) {
    noteOnStage({{On::over, "over"}, {On::out, "out"}});
    // The second point is still within "a" and so brings no new event.
    for (const Point point : {onA, onA + Point{5, 5}, onB}) stage.pointerMove(point);
    EXPECT_EQ(noted(), (Lines{"over a", "out a", "over b"}));
    // The pointer rests; the next update alone must find that the panel is now beneath it.
    b.visible = false;
    wait(1);
    EXPECT_EQ(noted(), (Lines{"out b", "over panel"}));
}

TEST_F(Pointer, LeavingTheStageEndsTheHoverAndThePress) {
    pressAt(onA);
    noteOnStage({{On::out, "out"}, {On::leave, "leave"}, {On::tap, "tap"}});
    stage.pointerLeave();
    stage.pointerMove(onA);
    stage.pointerRelease();
    EXPECT_EQ(noted(), (Lines{"leave", "out a"}));
}

TEST_F(Pointer, TheHandShowsOverAnArmedClipAndAllWithinIt) {
    panel.arm(On::tap, "tap", note("tap"));
    stage.pointerMove(onA);
    EXPECT_TRUE(device.hand);
    stage.pointerMove(onNothing);
    EXPECT_FALSE(device.hand);

    // The press comes before the tap, so disarming here takes away both the tap's listener and the
    // hand.
    panel.on(On::press, "disarm", [&](const Event&) { panel.disarm(On::tap, "tap"); });
    tapAt(onPanel);
    EXPECT_FALSE(device.hand);
    EXPECT_EQ(noted(), Lines{});
}

TEST_F(Pointer, ADraggedClipKeepsItsOffsetAndItsBoundsInItsParentsUnits) {
    pressAt(onA);
    stage.startDrag(a, Rect{0, 0, 100, 20});
    // 60 by 20 on the stage is 30 by 10 in the panel, which is drawn at twice its size.
    stage.pointerMove(onA + Point{60, 20});
    EXPECT_EQ(a.pose.position, (Point{30, 10}));
    // Unbounded this would be (445, -55), which the bounds turn into (100, 0).
    stage.pointerMove({1000, 0});
    EXPECT_EQ(a.pose.position, (Point{100, 0}));
    stage.stopDrag();
    stage.pointerMove(onA);
    EXPECT_EQ(a.pose.position, (Point{100, 0}));
}

TEST_F(Pointer, ADraggedClipMayLeaveTheDisplay) {
    // Keeps the clip alive once frame 2 has dropped the panel. Without a parent on the display the
    // drag has to leave its position alone.
    const ClipPtr held = a.shared();
    pressAt(onA);
    stage.startDrag(a);
    root.gotoAndStop(2);
    stage.pointerMove(onB);
    EXPECT_EQ(held->pose.position, Point{});
}

}  // namespace
}  // namespace lk
