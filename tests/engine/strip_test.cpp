// The strip when it is long or full, and objects that are armed side by side.

#include <numeric>

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

class LongStrip : public Playing {
protected:
    /// Resumes Quorrel with every kind that lies elsewhere than "zoom30" in its strip. A game's kinds never fill all
    /// 34 slots, so the slots that are left get the Axe, as the strip would take it.
    void resumeFull(const std::string& label) {
        std::vector<int> kinds(Strip::inventaryitemcount - 2);
        std::iota(kinds.begin(), kinds.end(), 1);
        resume(quorrelSlot, label, kinds);
        Strip& strip = game().strip;
        while (const int free = strip.checkEmpyplace()) strip.fill(free, 14);
    }
};

TEST_F(LongStrip, APickUpIsIgnoredUntilASlotIsFree) {
    resumeFull("zoom30");
    EXPECT_THAT(effectsOf("!tap obj33"), testing::IsEmpty());
    play(R"(
        expect unlocked
        expect shown obj33
        expect store puzzle33 -
        go zoom5
        drop 1 zm5_mc
        expect store inven1 [true, true, 2, "i2"]
        expect store inven33 [true, true, 14, "i14"]
        expect store inven34 []
        go zoom30
        tap obj33
        expect store inven34 [true, true, 33, "i33"])");
}

TEST_F(LongStrip, ScrollsToItsLastSlotWhichCanBeEmptied) {
    resumeFull("zoom15");
    play(R"(
        drag _mcScrollbar.thumb 0 800
        drag mcContent.mcContainer.i34 onto zm15_mc
        expect store i14_hit 1
        expect store inven34 [])");
    const Clip& slots = rig().clip("mcContent.mcContainer");
    EXPECT_NEAR(slots.boundsOnStage().y + slots.boundsOnStage().h, stageRect.h, 1);

    // These scroll back by themselves.
    play(R"(
        open 19
        drop 20 in5_mc
        go zoom5
        drop 1 zm5_mc
        expect lacks 1 20)");
}

using Objects = Playing;

TEST_F(Objects, FlyFromThePointerToTheirSlot) {
    resume(quorrelSlot, "zoom1", {2, 3});
    play("!tap obj1");
    const Clip& icon = rig().clip("_tween1");
    EXPECT_EQ(icon.toStage().apply({}), rig().stage().pointer());
    play("wait 800");
    EXPECT_EQ(icon.toStage().apply({}), rig().clip("mcContent.mcContainer.i3").toStage().apply({}));
    // Each flight starts whole, however small the last one ended.
    play("go zoom4\n!tap obj4");
    EXPECT_EQ(icon.pose.scaleX, 1);
    EXPECT_EQ(icon.pose.scaleY, 1);
    play("wait 800");
    EXPECT_EQ(icon.toStage().apply({}), rig().clip("mcContent.mcContainer.i4").toStage().apply({}));
}

TEST_F(Objects, ASlotThatIsFilledOrFreedStandsAtItsHome) {
    resume(quorrelSlot, "main1", {2, 3});
    // Carried out of the window, an item stays where it left.
    play(R"(
        press mcContent.mcContainer.i2
        hover zoom1
        leave
        go zoom5
        drop 2 zm5_mc
        go zoom1
        tap obj1
        expect strip 3 1)");
    for (const auto& slot : game().strip.slots()) {
        if (slot.placed) {
            EXPECT_EQ(slot.clip->pose.position, slot.home) << slot.clip->name;
        }
    }
}

TEST_F(Objects, ScrollTheStripSoThatTheirSlotIsSeen) {
    resume(quorrelSlot, "zoom1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    play("!tap obj1");
    const Clip& slot = rig().clip("mcContent.mcContainer.i13");
    const Point landing = rig().clip("_tween1").toStage().apply({});
    play("wait 800");
    const Rect seen = slot.boundsOnStage();
    EXPECT_GE(seen.y, touchSize);
    EXPECT_LE(seen.y + seen.h, stageRect.h);
    EXPECT_NE(landing, slot.toStage().apply({})) << "it left from the pointer";
    EXPECT_EQ(rig().clip("_tween1").toStage().apply({}), slot.toStage().apply({})) << "and landed on its slot";
    EXPECT_GT(rig().clip("_mcScrollbar.thumb").pose.position.y, 0) << "the bar followed";
}

/// Whether a drag cue shows anywhere in the clip.
bool cueShown(const Clip& clip) {
    return std::ranges::any_of(clip.childClips(), [](const Clip* child) {
        return (child->symbol().className == "dragCue" && child->shown()) || cueShown(*child);
    });
}

TEST_F(Objects, TheDragCueGoesOnceAFirstDropIsMade) {
    // "zoom5" is a board of four, whose cue shows until then.
    resume(quorrelSlot, "zoom5", {1, 2});
    play("expect label zoom5");
    EXPECT_TRUE(cueShown(game().gameMc));
    play("drop 1 zm5_mc");
    EXPECT_FALSE(cueShown(game().gameMc));
    resume(quorrelSlot, "zoom5", {2}, {{"i1_hit", 1}});
    play("expect label zoom5");
    EXPECT_FALSE(cueShown(game().gameMc)) << "nor does it come back";
}

TEST_F(Objects, AnItemLetGoWhereNothingTakesItGlowsRedUntilTheNextTouch) {
    resume(quorrelSlot, "zoom5", {1, 2});
    const Clip& item = rig().clip("mcContent.mcContainer.i1");
    const Point home = item.pose.position;
    // A tap, and a slip shorter than a touch, say nothing.
    play("!tap mcContent.mcContainer.i1\n!drag mcContent.mcContainer.i1 -40 30");
    EXPECT_FALSE(item.glow);
    play("!drag mcContent.mcContainer.i1 -600 0");
    EXPECT_TRUE(item.glow);
    EXPECT_EQ(item.pose.position, home);
    play("wait 5000");
    EXPECT_TRUE(item.glow) << "until the next touch";
    play("!tap mcContent.mcContainer.i2");
    EXPECT_FALSE(item.glow);
    // A drop that is taken leaves no glow behind on the item that moves up into the slot.
    play("drop 1 zm5_mc\nexpect store i1_hit 1");
    EXPECT_FALSE(rig().clip("mcContent.mcContainer.i1").glow);
}

TEST_F(Objects, EachKeepWhatTheyWereLastArmedWith) {
    resume(quorrelSlot, "zoom28", {}, {{"puzzle28", 1}});
    game().pickUps.object_takenfun(rig().clip("zm28_mc.obj29"), 2, "puzzle2", 4);
    play(R"(
        tap zm28_mc.obj28
        expect hidden zm28_mc.obj28
        expect store puzzle28 2
        tap zm28_mc.obj29
        expect strip 28 2
        expect store puzzle2 5
        expect store puzzle29 -)");
}

TEST_F(Objects, ALockThatRefusesItsButtonRattlesForAWrongCodeAndAnUnreadClue) {
    // The chest of "zoom11" opens at 4 5 2 6 3 once its clue has been read.
    for (const int clueRead : {0, 1}) {
        resume(quorrelSlot, "zoom11", {}, {{"puzzle35", clueRead}});
        play(clueRead == 1 ? "tap zm11_mc.q1" : "dials zm11_mc 4 5 2 6 3");
        play("!tap lock1\n!wait 30");
        EXPECT_NE(rig().clip("lock1").pose.rotation, 0);
        play("wait 400\nexpect frame lock1 1\nexpect store puzzle11 -");
        EXPECT_EQ(rig().clip("lock1").pose.rotation, 0);
    }
}

TEST_F(Objects, ALockWithNoButtonOpensAtTheLastTurn) {
    resume(quorrelSlot, "zoom21");
    game().locks.openLock(rig().clip("zm21_mc"), {.answers = {1, 2, 1, 3}, .opening = {"puzzle21"}}, nullptr);
    play(R"(
        dials zm21_mc 1 2 1 2
        expect store puzzle21 -
        tap zm21_mc.q4
        expect store puzzle21 1
        expect frame zm21_mc last)");
}

}  // namespace
}  // namespace lk
