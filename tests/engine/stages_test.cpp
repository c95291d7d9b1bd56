// The stages of a staged clip, room copies, drops that jump, and content clips that are dragged, turned and faded,
// on the tests' own game (tests/fixture/stages.yaml): "main1" holds the views "zoom1" (the clip st_mc, with the
// labels "a3", "a1", "a2" at frames 10, 20 and 30 of 40) and "zoom2" (Other, kind 2), and the puzzle "zoom61".

#include "patterns/pad_view.hpp"
#include "patterns/piece_drag.hpp"
#include "platform/disk_files.hpp"
#include "tests/engine/playing.hpp"

namespace lk {
namespace {

class Stages : public Playing {
protected:
    /// The own game with "zoom1" on these stages, entered at that label.
    void enterWith(StagedClip staged, const std::string& label = "zoom1", Json store = Json::object()) {
        staged.clip = "st_mc";
        useOwnGame({plainView("main1"), stagedView("zoom1", "main1", staged),
                    pickUpView("zoom2", "main1", {"obj2", 2, "puzzle5"}), puzzle});
        resume(ownGameSlot, label, {}, std::move(store));
    }

    Clip& clip() { return rig().clip("st_mc"); }

    View puzzle = puzzleView("zoom61", "main1", {.clip = "puzz61", .solved = "puzzle9"});
};

/// A tap, a lock with its own dials, a pad with no bar, a drop under a named flag and a reward on the frame before
/// the last, in an order that is not the frames'.
std::vector<ClipStage> everyKind() {
    return {tapStage(1, {.giving = {"puzzle1", 0, "a3"}, .tapped = "knob"}),
            lockStage("a3", {.giving = {"puzzle2", 0, "a1"}, .prefix = "k"}),
            padStage("a1", {.keys = 3,
                            .sequence = {3, 1, 2},
                            .counter = "puzzle3",
                            .completion = playFrom("a2"),
                            .completionDelay = 300,
                            .locksInput = false,
                            .storesAtEnd = true}),
            {.at = "a2", .takes = Filling{.kinds = {2}, .flags = {"flag1"}}, .filled = playFrom(31)},
            {.at = LastFrame{1}, .rewards = {{"obj1", 1, "puzzle4"}}}};
}

TEST_F(Stages, EachKindOfStageGivesWayInTurn) {
    enterWith({.stages = everyKind()}, "zoom2");
    play(R"(
        tap obj2
        go zoom1
        expect frame st_mc 1
        tap st_mc.knob
        expect frame st_mc a3
        expect store puzzle1 1
        dials st_mc 2 3 1
        tap lock1
        expect frame st_mc a1
        expect store puzzle2 1
        tap st_mc.n3 st_mc.n1
        !tap st_mc.n2
        expect unlocked
        expect store puzzle3 -
        wait 300
        expect store puzzle3 1
        expect frame st_mc a2
        drop 2 st_mc
        expect store flag1 1
        expect frame st_mc 39
        tap st_mc.obj1
        expect strip 1
        restart
        slot 1
        go zoom1
        expect frame st_mc 39
        expect hidden st_mc.obj1)");
}

TEST_F(Stages, ALockRefusesAWrongCombinationAndAPadAWrongKey) {
    enterWith({.stages = everyKind()}, "zoom1", {{"puzzle1", 1}});
    play(R"(
        expect frame st_mc a3
        tap st_mc.k1 lock1
        expect frame st_mc a3
        expect store puzzle2 -)");
    enterWith({.stages = everyKind()}, "zoom1", {{"puzzle1", 1}, {"puzzle2", 1}});
    play(R"(
        expect frame st_mc a1
        tap st_mc.n3
        !tap st_mc.n2)");
    // With no bar, the wrong key itself glows.
    EXPECT_TRUE(rig().clip("st_mc.n2").glow);
    play(R"(
        tap st_mc.n1 st_mc.n2
        wait 1000
        expect frame st_mc a1
        tap st_mc.n3 st_mc.n1 st_mc.n2
        wait 300
        expect frame st_mc a2)");
}

TEST_F(Stages, ARoomCopyRunsItsOwnStagesAndTakesNoPointer) {
    const std::vector<ClipStage> shown{{.at = 1, .passedWhen = {{"puzzle1"}}}, {.at = LastFrame{}}};
    enterWith({.stages = everyKind(), .roomStages = shown}, "main1", {{"puzzle1", 1}});
    play("expect label main1\nexpect frame st_mc last");
    EXPECT_FALSE(clip().takesPointer);
    play("go zoom1\nexpect frame st_mc a3");
}

TEST_F(Stages, ACopyThatHoldsItsViewsHotspotTakesThePointer) {
    useOwnGame({plainView("main1"), stagedView("zoom3", "main1", {.clip = "lamp_mc", .stages = {{.at = 1}}})});
    resume(ownGameSlot, "main1");
    play("tap lamp_mc.zoom3\nexpect label zoom3");
}

TEST_F(Stages, AStageWhoseLabelTheArtLacksIsAFault) {
    EXPECT_THROW(enterWith({.stages = {{.at = 1, .passedWhen = {{"puzzle1"}}}, {.at = "a4"}}}), PlayFailure);
}

TEST_F(Stages, ADropCanJumpTheSceneTrackWithInputOn) {
    // A jump as the rule's action, or made by the clip's own action, which takes away the clip that would unlock.
    const Clip::Script leaves = [](Clip& target) { target.parent()->gotoAndStop("main1"); };
    for (const auto& stage : {ClipStage{.takes = Filling{.kinds = {2}, .jumpTo = "main1"}},
                              ClipStage{.takes = Filling{.kinds = {2}}, .filled = leaves}}) {
        enterWith({.stages = {stage}}, "zoom2");
        play(R"(
            tap obj2
            go zoom1
            drop 2 st_mc
            expect label main1
            expect unlocked
            expect store i2_hit 1)");
    }
}

TEST_F(Stages, ATapCanStepAClipAndTheClipCanPlayOnFromItsLabel) {
    enterWith({.stages = {{.at = 1, .offers = stepsTo("knob", "a3")},
                          {.at = "a3", .offers = [](GameFace&, Clip& c) { playOn()(c); }}}});
    play("expect frame st_mc 1\n!tap st_mc.knob\n!wait 100");
    EXPECT_GT(clip().frame(), clip().frameOf("a3")) << "it plays on from a3";
}

TEST_F(Stages, ContentClipsTurnWithTheContainerLockedAndFade) {
    enterWith({.stages = {{.at = 1}}});
    play("expect label zoom1");
    Clip& knob = clip()["knob"];
    turn(game().face, knob, 45, 200);
    fade(game().face, knob, .25, 200);
    play("!wait 100\nexpect locked\nwait 200\nexpect unlocked");
    EXPECT_DOUBLE_EQ(knob.pose.rotation, 45);
    EXPECT_DOUBLE_EQ(knob.pose.alpha, .25);
}

TEST_F(Stages, PiecesSeatOnTheirOwnHolesAndAResetSendsThemHome) {
    puzzle = puzzleView("zoom61", "main1", {.clip = "puzz61", .solved = "puzzle9", .puzzle = pieceDrag({.pieces = 2})});
    enterWith({.stages = {{.at = 1}}}, "zoom61");
    play("expect label zoom61\nexpect hidden puzz61.h1");
    const Point home = rig().clip("puzz61.d2").pose.position;
    play(R"(
        drag puzz61.d1 onto puzz61.hit1
        expect shown puzz61.h1
        expect hidden puzz61.d1
        drag puzz61.d2 onto puzz61.hit1
        expect hidden puzz61.h2
        tap reset_btn
        expect hidden puzz61.h1
        expect shown puzz61.d1)");
    EXPECT_EQ(rig().clip("puzz61.d2").pose.position, home);
    play(R"(
        drag puzz61.d1 onto puzz61.hit1
        drag puzz61.d2 onto puzz61.hit2
        expect store puzzle9 1)");
}

TEST_F(Stages, ADelayThatContentStartsCanBeCancelled) {
    enterWith({.stages = {{.at = 1}}});
    play("expect label zoom1");
    GameFace& face = game().face;
    const auto kept = face.after(100, [&face] { face.progress.set("puzzle1", 1); });
    const auto cancelled = face.after(100, [&face] { face.progress.set("puzzle2", 1); });
    face.cancel(cancelled);
    play("wait 200\nexpect store puzzle2 -\nexpect store puzzle1 1");
    face.cancel(kept);  // once it has run, cancelling it does nothing
}

TEST_F(Stages, APassThroughViewLeadsOnToItsRoom) {
    useOwnGame({plainView("main1"), passThroughView("zoom1", "main1", "main1")});
    resume(ownGameSlot, "zoom1");
    play("expect label main1\nexpect unlocked");
}

TEST_F(Stages, APlaceThatTheArtDeclaresBareNeedsNoRow) {
    enterWith({.stages = {{.at = 1}}}, "main1");
    play("expect label main1");
    game().gameMc.gotoAndStop("main5");
    play("expect store labelname main5");
}

}  // namespace
}  // namespace lk
