// What the engine expects of every game's art. A missing clip, label, sound or variable shows as an error in a handler.

#include "tests/games/every_game.hpp"
#include "tests/games/scene_rules.hpp"
#include "tools/playtest/finisher.hpp"

namespace lk {
namespace {

// Checks the art of each listed game for errors in handlers, broken scene rules, touch areas too
// small for a finger and the size of the module. Scenes are inspected on a running game, reached
// by jumps to every view or by a complete play, while touch areas are measured on the symbols
// without running anything. What is found gathers in one set, which TearDown() turns into failures
// at the end.
void collectSmallAreas(const Symbol& symbol, const Matrix& toStage, const std::string& path, Faults& faults) {
    constexpr double scrollBarWidth = 44;
    constexpr double rounding = .1;
    for (const auto& child : symbol.children) {
        if (child.symbol() == nullptr) continue;
        const std::string name = child.name.empty() ? path : path + '.' + child.name;
        const Matrix matrix = toStage * child.pose.matrix();
        const double leastWidth = path.ends_with("_mcScrollbar") ? scrollBarWidth : touchSize;
        for (const auto& area : child.areas.empty() ? child.symbol()->areas : child.areas) {
            const Rect box = matrix.box(area);
            if (box.w + rounding >= leastWidth && box.h + rounding >= touchSize) continue;
            faults.insert(name + " is " + std::to_string(int(box.w)) + " by " + std::to_string(int(box.h)));
        }
        // The matrix carries all scaling from the top down: an area 100 wide in a child at half
        // size, within a parent at half size, counts as 25. A child without a name is reported
        // under its nearest named ancestor.
        collectSmallAreas(*child.symbol(), matrix, name, faults);
    }
}

class Art : public EveryGame {
protected:
    void TearDown() override {
        // Errors that handlers logged count as faults too, so a test can fail without a check of
        // its own.
        for (const auto& error : rig.log.takeErrors()) faults.insert(error);
        for (const auto& fault : faults) ADD_FAILURE() << fault;
    }

    void inspect() {
        const auto view = std::ranges::find(views, rig.game().gameMc.label(), &View::label);
        // The same fault seen in many states is kept once, as its text names the label and not the
        // state.
        if (view != views.end()) faults.merge(faultsOfScene(rig, *view));
    }

    /// Also those that nothing leads to. Settling fails where something never comes to rest.
    void visitEveryLabel(int progress) {
        for (const auto& view : views) {
            // A jump may have ended the game, so it is loaded afresh before the next view.
            if (rig.game().standsAt("cong")) {
                player.home();
                load();
            }
            // Taken anew for each view, since load() above may have replaced the game.
            gamecontainer& game = rig.game();
            // The detour makes the jump to the view a real change of label; main1 itself is
            // entered from the last view. The variables are set between the two jumps, so that
            // entering the view finds them at the wanted value.
            game.gameMc.gotoAndStop(view.label == "main1" ? views.back().label : "main1");
            for (const auto& variable : record.variables) game.progress.set(variable, progress);
            game.gameMc.gotoAndStop(view.label);
            rig.settle();
            inspect();
        }
    }

    Faults faults;
};

TEST_P(Art, EveryLabelHoldsAtTheStart) {
    visitEveryLabel(0);
}

TEST_P(Art, EveryLabelHoldsWithAllDone) {
    constexpr int pastEveryStage = 9;
    visitEveryLabel(pastEveryStage);
}

TEST_P(Art, EverySceneOfAPlayHolds) {
    // Before each move, and so in every state that the finisher comes by. Items and panels may cover things.
    rig.around = [this](const auto& step) {
        const auto lying = [](const Strip::Slot& slot) { return slot.clip->pose.position != slot.home; };
        // An item away from its slot's home, or an open panel, could lie over the middle of a
        // touch area and be reported as a fault of the scene.
        if (rig.settled() && std::ranges::none_of(rig.game().strip.slots(), lying) &&
            rig.find("mcSkip.btn1") == nullptr && rig.find("host.pauseMclip.back_btn") == nullptr) {
            inspect();
        }
        // The hook stands around the move and has to make it, or the play would not advance.
        step();
    };
    Finisher(rig, GetParam()).finish();
}

TEST_P(Art, EveryTouchAreaFitsAFinger) {
    const auto& symbols = rig.game().module.library().manifest().symbols;
    for (const char* name : {"root", "fGamePlayUI", "fgamesoundUI", "fgameIndicationUI", "fgameCong"}) {
        collectSmallAreas(*symbols.at(name), {}, name, faults);
    }
    collectSmallAreas(rig.host().symbol(), {}, "host", faults);
}

TEST_P(Art, TheModuleIsSmallEnough) {
    const std::string module = "Game" + std::to_string(GetParam().slot) + ".zip";
    EXPECT_LE(std::filesystem::file_size(modulesFolder() / module), 25'000'000);
}

INSTANTIATE_TEST_SUITE_P(Games, Art, testing::ValuesIn(listedGames()));

}  // namespace
}  // namespace lk
