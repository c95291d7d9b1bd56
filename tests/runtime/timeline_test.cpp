/*
 * Checks how timelines advance, jump and run scripts, which children a jump keeps or builds anew,
 * and what ends up in the draw list. A jump first builds the children of the new frame, then runs
 * that frame's script, then the first scripts of the fresh children. Scripts may jump again, drop
 * their own clip or fail, and the rest must carry on from there. Clips are looked up by name after
 * a jump, since the same name may by then belong to a new clip.
 */
#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Timeline = SmallStage;

/// A scene track in small: two labels with a "lid" each, and a "bar" that lasts through both.
constexpr const char* track = R"(
    "lid": {"length": 5, "children": []},
    "box": {"children": [{"name": "inner", "use": "lid"}]},
    "root": {"length": 6, "rest": true, "labels": {"room": 2, "view": 4}, "children": [
        {"name": "lid", "use": "lid", "frames": [2, 3]},
        {"name": "box", "use": "box", "frames": [2, 3]},
        {"name": "lid", "use": "lid", "frames": [4, 6]},
        {"name": "bar", "use": "lid", "frames": [2, 6]}]})";

TEST_F(Timeline, AScriptRunsOnEachArrivalAndOnlyThen) {
    Clip& root = show(track);
    for (int frame = 1; frame <= 6; ++frame) root.setScript(frame, note(std::to_string(frame)));

    root.gotoAndStop(5);
    EXPECT_EQ(noted(), Lines{"5"});
    // The clip is already on frame 5, so nothing arrives and no script runs, but it starts to
    // play. Three frames later it has passed 6 and wrapped round to 2.
    root.gotoAndPlay(5);
    EXPECT_EQ(noted(), Lines{});
    waitFrames(3);
    EXPECT_EQ(noted(), (Lines{"6", "1", "2"}));
    root.gotoAndStop(2);
    waitFrames(3);
    EXPECT_EQ(noted(), Lines{});
    EXPECT_EQ(root.frame(), 2);
}

TEST_F(Timeline, AJumpBuildsThenRunsItsScriptThenThoseOfFreshChildrenAsInstalled) {
    Clip& root = show(track);
    // The children must exist before this script runs, or these lookups would fail. Their scripts
    // run in the order installed here, bar, inner, lid, and not in the order of the children.
    root.setScript(2, [&](Clip& clip) {
        clip["bar"].setScript(1, note("bar"));
        clip["box"]["inner"].setScript(1, note("inner"));
        clip["lid"].setScript(1, note("lid"));
        notes.emplace_back(clip.playing() ? "room, playing" : "room, stopped");
    });
    root.gotoAndPlay("room");
    EXPECT_EQ(noted(), (Lines{"room, playing", "bar", "inner", "lid"}));

    // The bar lasts from frame 2 to 6 and is kept. The lid is new, but nobody has given this one a
    // script.
    root.gotoAndStop("view");
    EXPECT_EQ(noted(), Lines{}) << "the bar is no longer fresh";
}

TEST_F(Timeline, AFreshChildThatIsSentOnSkipsItsFirstScript) {
    Clip& root = show(track);
    root.setScript(2, [&](Clip& clip) {
        clip["lid"].setScript(1, note("shut"));
        clip["lid"].setScript(5, note("open"));
        // Frame 5's script runs at once, within this call. As the lid has then left frame 1, the
        // script for that frame is skipped.
        clip["lid"].gotoAndStop(5);
    });
    root.gotoAndStop("room");
    EXPECT_EQ(noted(), Lines{"open"});
}

TEST_F(Timeline, JumpsNestAndTheInnerOneHasTheLastWord) {
    Clip& root = show(track);
    root.setScript(4, note("view"));
    root.setScript(2, [&](Clip& clip) {
        clip["lid"].setScript(1, note("the room's lid"));
        // The inner jump is completed, script included, before the next line runs. The outer one
        // must not start the clip again afterwards, nor run the script of a lid that has gone.
        clip.gotoAndStop("view");
        notes.emplace_back("end of room");
    });
    root.gotoAndPlay("room");
    EXPECT_EQ(noted(), (Lines{"view", "end of room"}));
    EXPECT_EQ(root.label(), "view");
    EXPECT_FALSE(root.playing());
}

TEST_F(Timeline, AScriptMayLoseItsOwnClipAndRunOn) {
    Clip& root = show(track);
    root.gotoAndStop("room");
    const std::weak_ptr lid = root["lid"].shared();
    // Keeps only a weak pointer above, so the clip has to be held by whoever runs its script: own
    // is still read after the jump has dropped it.
    root["lid"].setScript(2, [&](Clip& own) {
        root.gotoAndStop("view");
        notes.push_back(own.name + (own.onDisplay() ? " is on" : " is off"));
    });
    // The box's turn comes after the lid's in the same frame. By then it is off the display, so
    // the inner clip's script must not run.
    root["box"]["inner"].setScript(2, note("a clip that went with it"));
    waitFrames(1);
    EXPECT_EQ(noted(), Lines{"lid is off"});
    EXPECT_TRUE(lid.expired());
    EXPECT_EQ(root["lid"].frame(), 1) << "the new lid shows its first frame first";
}

TEST_F(Timeline, AClipSentSomewhereDuringAFrameIsNotAlsoAdvanced) {
    Clip& root = show(track);
    root.gotoAndStop("room");
    // The lid comes before the bar among the children. If the bar were advanced as well when its
    // turn came, it would stand at 5.
    root["lid"].setScript(2, [&](Clip&) { root["bar"].gotoAndPlay(4); });
    waitFrames(1);
    EXPECT_EQ(root["bar"].frame(), 4);
}

TEST_F(Timeline, TheLabelIsTheNearestAtOrBeforeTheFrame) {
    // The names sort the other way round from their frames, so a search in order of name would
    // give wrong labels.
    Clip& root = show(R"("root": {"length": 5, "labels": {"z": 2, "a": 4}, "children": []})");
    for (int frame = 1; frame <= 5; ++frame) {
        root.gotoAndStop(frame);
        notes.push_back(root.label());
    }
    EXPECT_EQ(noted(), (Lines{"", "z", "z", "a", "a"}));
}

TEST_F(Timeline, APlacedClipLoopsUnlessItRestsOrPlaysOnce) {
    const Clip& root = show(R"("root": {"children": [
        {"name": "loops", "clip": {"length": 3, "children": []}},
        {"name": "rests", "clip": {"length": 3, "rest": true, "children": []}},
        {"name": "once", "clip": {"length": 3, "once": true, "children": []}}]})");
    // In four frames the looping clip goes 2, 3, 1, 2, while the one that plays once stays at its
    // last frame, 3.
    waitFrames(4);
    EXPECT_EQ(root["loops"].frame(), 2);
    EXPECT_EQ(root["rests"].frame(), 1);
    EXPECT_EQ(root["once"].frame(), 3);

    root["loops"].stop();
    EXPECT_EQ(stage.nextDue(), std::nullopt) << "with nothing moving the loop may sleep";
}

TEST_F(Timeline, RunsThirtyFramesASecondHoweverTimeArrives) {
    const Clip& root = show(R"("root": {"length": 1000, "children": []})");
    module->scheduler().every(100, [] {});  // falls on every third frame
    for (int step = 0; step < 1000; ++step) wait(10);
    // Another 10,010 ms in a single update makes 20.01 s in all, or 600 frames, with 10 ms to
    // spare against rounding. The timer's times coincide with frames, where one could easily be
    // lost or counted twice.
    wait(10'010);
    EXPECT_EQ(root.frame(), 1 + 600);
}

TEST_F(Timeline, ALabelsChildrenAreFreshWhileOthersPersist) {
    Clip& root = show(track);
    root.gotoAndStop("room");
    const ClipPtr added = module->library().create("lid");
    root.addChild(added);
    // Hiding serves as a mark: a clip that is visible again later must have been built anew.
    for (Clip* clip : root.childClips()) clip->visible = false;

    root.gotoAndStop(3);
    EXPECT_FALSE(root["lid"].visible) << "still the same label";
    root.gotoAndStop("view");
    EXPECT_TRUE(root["lid"].visible);
    EXPECT_EQ(root.find("box"), nullptr);
    root.gotoAndStop("room");
    EXPECT_TRUE(root["lid"].visible);
    EXPECT_FALSE(root["bar"].visible);
    // The lid and the box were rebuilt for the room, while the bar and the clip added by code had
    // stayed.
    EXPECT_THAT(root.childClips(), ElementsAre(&root["lid"], &root["box"], &root["bar"], added.get()))
        << "fresh children go beneath what persists";
}

TEST_F(Timeline, AClipOffTheDisplayIsStillButSafeForItsDelaysAndTweens) {
    Clip& root = show(track);
    root.gotoAndStop("room");
    const std::weak_ptr box = root["box"].shared();
    const ClipPtr inner = root["box"]["inner"].shared();
    for (int frame = 2; frame <= 5; ++frame) inner->setScript(frame, note("script"));
    // The tween keeps the box alive after it has left the display, and lets it go at its end,
    // after 300 of the roughly 670 ms waited below.
    module->scheduler().tween(root["box"], {.duration = 300, .x = 50}, note("tween"));
    // Off the display the clip does go to frame 3, but runs no script there and doesn't play on.
    module->scheduler().after(100, [inner] { inner->gotoAndPlay(3); });

    root.gotoAndStop("view");
    waitFrames(20);
    EXPECT_EQ(noted(), Lines{"tween"});
    EXPECT_EQ(inner->frame(), 3);
    EXPECT_TRUE(box.expired());
    // The inner clip outlives the box, so its link to the parent must have been cleared.
    EXPECT_EQ(inner->parent(), nullptr);
}

TEST_F(Timeline, WhatIsMissingEndsTheRunningHandlerOnly) {
    Clip& root = show(track);
    const std::map<std::string, Clip::Script> mistakes{
        {"no clip \"ghost\"", [](Clip& clip) { clip["ghost"].stop(); }},
        {"no label \"attic\"", [](Clip& clip) { clip.gotoAndStop("attic"); }},
        {"no frame 9", [](Clip& clip) { clip.gotoAndStop(9); }},
        {"no sound \"bang\"", [&](Clip&) { module->playSound("bang", 1); }},
        {"no asset class \"imp\"", [&](Clip&) { module->library().create("imp"); }},
    };
    for (const auto& mistake : mistakes) {
        // Leaves the room, so that the next jump arrives there again and builds a fresh lid.
        root.gotoAndStop(1);
        root.setScript(2, [&](Clip& clip) {
            // Installed before the mistake, so it must still run once the failing script has been
            // cut short.
            clip["lid"].setScript(1, note("the next handler"));
            mistake.second(clip);
            notes.emplace_back("the rest of the handler");
        });
        root.gotoAndStop("room");
        EXPECT_EQ(noted(), Lines{"the next handler"});
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(mistake.first)));
    }
}

TEST_F(Timeline, KeyFramesHoldOutsideAndEaseBetween) {
    Clip& root = show(R"("root": {"length": 12, "rest": true, "children": [{"name": "axe", "clip": {"children": []},
        "keys": [{"frame": 2, "pose": [100], "ease": "linear"},
                 {"frame": 6, "pose": [200, 40, 3, 5, 90, 0], "ease": "linear"},
                 {"frame": 10, "pose": [600], "ease": "in"}]}]})");
    const Pose& pose = root["axe"].pose;
    // A key's ease governs the way towards it: frame 8 is halfway to the last key, and "in" gives
    // 200 + .25 · 400 = 300, where linear would give 400. The frames are visited out of order, as
    // a pose must not depend on the one before.
    for (const auto& [frame, x] : {std::pair{1, 100}, {12, 600}, {2, 100}, {8, 300}, {6, 200}, {4, 150}}) {
        root.gotoAndStop(frame);
        EXPECT_EQ(pose.position.x, x) << "at frame " << frame;
    }
    // The loop ended on frame 4, halfway between the first two keys, so each value is the mean of
    // both: the scales, for example, go from 1 to 3 and from 1 to 5, giving 2 and 3.
    EXPECT_THAT((std::array{pose.position.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha}),
                ElementsAre(20, 2, 3, 45, .5));
}

TEST_F(Timeline, TheDrawListHoldsWhatShowsWithItsAncestorsPlaceOpacityAndGlow) {
    const Clip& root = show(R"(
        "tile": {"children": [{"pose": [5, 0, 1, 1, 0, 0.5],
                               "picture": {"file": "tile", "masked": true, "rect": [0, 0, 10, 10]}}]},
        "root": {"children": [{"name": "lit", "use": "tile", "pose": [100, 50, 2, 2, 0, 0.5]},
                              {"use": "tile", "hidden": true},
                              {"use": "tile", "pose": [2000]}]})");
    root["lit"].glow = Glow{};
    // The picture's offset of 5 is doubled by its parent: 100 + 2 · 5 = 110. The opacities
    // multiply, .5 · .5 = .25. The hidden tile and the one at 2000, outside the stage, leave no
    // item.
    const DrawItem tile{
        Picture{"tile", true, {0, 0, 10, 10}}, &module->library().archive(), {2, 0, 0, 2, 110, 50}, .25};
    // The glow is an item of its own ahead of the picture, which itself carries none.
    DrawItem halo = tile;
    halo.glow = Glow{};
    EXPECT_EQ(stage.drawList(), (DrawList{halo, tile}));
}

}  // namespace
}  // namespace lk
