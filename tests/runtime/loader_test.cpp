/*
 * Loads a named module into a host clip and checks what is left when loading succeeds, is given
 * up, fails or is undone. The fixture's load() makes the loader and hangs its view in the host;
 * nothing runs until the virtual clock is moved and the stage updated. Unloading is simply
 * destroying the loader. Scripts, timers and listeners leave words in the shared notes, which show
 * what ran and in what order.
 */
#include "runtime/loader.hpp"

#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Loading : SmallStage {
    Clip& host = show(R"("root": {"children": []})");
    // The key is the module's name, and "toy" must equal the "game" in its manifest. The factory
    // only installs the script for frame 1, so "first frame" is noted later, when the module is
    // first shown.
    Catalogue catalogue{{"Toy", {"toy", [this](Module& game) {
                                     game.root().setScript(1, note("first frame"));
                                     return std::make_unique<Program>();
                                 }}}};
    std::unique_ptr<Loader> loader;

    Loading() {
        files.addModule("Toy", R"({"game": "toy", "sounds": ["hum"], "symbols": {"root": {"length": 50, "children": [
            {"name": "ball", "hand": true, "clip": {"areas": [[0, 0, 100, 100]], "children": [
                {"picture": {"file": "ball", "masked": true, "rect": [0, 0, 100, 100]}}]}}]}}})");
    }

    void load(const std::string& name) {
        // The new loader is built before the assignment destroys the old one, so for a moment both
        // exist.
        loader = std::make_unique<Loader>(*module, catalogue, name, note("complete"));
        host.addChild(loader->view());
    }
};

TEST_F(Loading, CompletesBetweenEventsAfterTheModulesFirstFrame) {
    load("Toy");
    EXPECT_EQ(noted(), Lines{});
    EXPECT_TRUE(stage.pending());
    // From time 0 this moves half a frame, about 17 ms, in one update, which has to be enough for
    // loading, the first frame and completion.
    waitFrames(0);
    EXPECT_EQ(noted(), (Lines{"first frame", "complete"}));
    EXPECT_EQ(stage.targetAt({50, 50}), &loader->module()->root()["ball"]);
}

TEST_F(Loading, AnAbandonedLoadNeverCompletes) {
    load("Toy");
    loader.reset();
    EXPECT_FALSE(stage.pending());
    wait(1000);
    EXPECT_EQ(noted(), Lines{});
    EXPECT_TRUE(host.childClips().empty());
}

TEST_F(Loading, UnloadingEndsAndFreesAllOfTheModuleAndNothingElse) {
    const Audio::Channel hostSound = module->playSound("click", 1);
    load("Toy");
    waitFrames(0);
    Module& game = *loader->module();
    Clip& ball = game.root()["ball"];
    const std::weak_ptr watched = ball.shared();
    game.root().setScript(5, note("script"));
    game.scheduler().every(100, note("timer"));
    // The timer's own share in the ball would keep it alive, so the weak pointer can only expire
    // if unloading destroys waiting timers too.
    game.scheduler().after(100, [held = ball.shared()] { held->stop(); });
    game.scheduler().tween(ball, {.duration = 100, .scale = 2}, note("tween"));
    game.stageListeners().add(On::release, "note", note("listener"));
    game.playSound("hum", 1, true);
    pressAt({50, 50});
    stage.startDrag(ball);
    // Drops what the press noted, so that the later check sees only what runs after unloading.
    noted();

    loader.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(files.isOpen("Toy"));
    EXPECT_EQ(stage.nextDue(), std::nullopt);
    EXPECT_THAT(audio.channels, ElementsAre(testing::Key(hostSound)));
    stage.pointerRelease();
    wait(1000);
    EXPECT_EQ(noted(), Lines{});
    EXPECT_TRUE(stage.drawList().empty());
    EXPECT_FALSE(device.hand);
}

TEST_F(Loading, ABadModuleGivesOneLineAndLeavesNothingBehind) {
    // Fails halfway: the timer is already running when the missing clip is asked for. Were it to
    // survive, the wait of 100 ms would let it note.
    const auto fussy = [this](Module& game) {
        game.scheduler().every(10, note("timer"));
        game.root()["ghost"].stop();
        return std::make_unique<Program>();
    };
    struct Case {
        const char* reason;
        const char* module;
        const char* manifest;
    };
    const std::vector<Case> cases{
        {"parse error", "Bad", R"({"game": "toy", "symbo)"},
        {"holds chess, not toy", "Bad", R"({"game": "chess", "symbols": {"root": {"children": []}}})"},
        {"no game is known by that name", "Stray", R"({"game": "toy", "symbols": {"root": {"children": []}}})"},
        {"no asset class \"root\"", "Bad", R"({"game": "toy", "symbols": {}})"},
        {"'absent' not found", "Bad", R"({"game": "toy", "symbols": {"root": {"children": [{"use": "absent"}]}}})"},
        {"holds itself", "Bad", R"({"game": "toy", "symbols": {"root": {"children": [{"use": "root"}]}}})"},
        {"no clip \"ghost\"", "Fussy", R"({"game": "fussy", "symbols": {"root": {"children": []}}})"},
    };
    // "Bad" still expects the game "toy", which is why a manifest with "chess" is refused. "Stray"
    // gets no entry at all.
    catalogue["Bad"] = catalogue.at("Toy");
    catalogue["Fussy"] = {"fussy", fussy};
    for (const auto& [reason, name, manifest] : cases) {
        files.addModule(name, manifest);
        load(name);
        wait(100);
        EXPECT_THAT(log.takeNotices(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(reason))));
        EXPECT_EQ(noted(), Lines{}) << reason;
        EXPECT_FALSE(files.isOpen(name)) << reason;
    }
}

}  // namespace
}  // namespace lk
