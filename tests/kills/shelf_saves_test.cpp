// All ten games on one save folder: nine of them name their store alike, and none may see another's.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/kills/saved_state.hpp"
#include "tools/playtest/finisher.hpp"
#include "tools/playtest/temporary_folder.hpp"
#include "tools/soak/dice.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Plays the listed games on shared or damaged saves and checks that each gets back its own
// progress. The first test notes a game's save whenever it is left, and before every round
// compares all noted saves with their files, so a game that wrote into another's file would be
// found. The second starts each game on a broken file and plays it to the end.
constexpr int rounds = 40;
constexpr int stepsAtATime = 6;

fs::path saveOf(const fs::path& folder, const ListedGame& game) {
    // The slot number keeps games with the same store name in different files.
    return folder / ("Game" + std::to_string(game.slot) + '-' + game.record().storeName + ".json");
}

TEST(ShelfSaves, EachGameComesBackAsItWasLeftInAnyOrderOfPlay) {
    const TemporaryFolder saves;
    const auto games = listedGames();
    Rig rig(saves.path());
    std::map<int, Json> left;  // by slot: each game's save as it was when the game was last left
    // A fixed seed repeats the same order of games and ways of leaving on each run.
    Dice dice(7);
    for (int round = 0; round < rounds; ++round) {
        for (const auto& game : games) {
            if (!left.contains(game.slot)) continue;
            EXPECT_EQ(stateIn(saveOf(saves.path(), game), game.record()), left[game.slot])
                << game.name << " before round " << round;
        }
        const ListedGame& game = games.at(dice.between(0, int(games.size()) - 1));
        Player(rig).slot(game.slot);
        rig.settle();
        if (left.contains(game.slot)) {
            // What was saved comes back, with the clock running on from it.
            Json saved = left[game.slot];
            Json now = stateOf(rig.game());
            EXPECT_EQ(now.value("label", ""), saved.value("label", "")) << game.name << " in round " << round;
            EXPECT_GE(now.value("time", 0), saved.value("time", 0)) << game.name << " in round " << round;
        }
        Finisher finisher(rig, game);
        // The condition does the playing, so the body is empty. It ends early once the finisher
        // has no step left.
        for (int step = 0; step < stepsAtATime && finisher.step(); ++step) {
        }
        // Both ways of leaving must have the save on disk when they return, since the file is read
        // right after.
        dice.between(0, 1) == 0 ? Player(rig).home() : rig.restart();
        left[game.slot] = stateIn(saveOf(saves.path(), game), game.record());
    }
    // Chance may pass over one game in 40 rounds, but no more, or the comparison would say too
    // little.
    EXPECT_GE(left.size(), games.size() - 1);
}

TEST(ShelfSaves, ADamagedSaveOfEitherStoreNameIsSetAsideAndTheGamePlaysOn) {
    std::set<std::string> storeNames;
    for (const auto& game : listedGames()) storeNames.insert(game.record().storeName);
    // Holds the list to these two names, so that the loop below covers both.
    EXPECT_EQ(storeNames, (std::set<std::string>{"EPISODE1", "Varnholt"}));

    for (const auto& game : listedGames()) {
        const TemporaryFolder saves;
        const fs::path file = saveOf(saves.path(), game);
        // The text breaks off inside a string, so it cannot be parsed. The stream is a temporary
        // and closes with this statement, before the rig opens the folder.
        std::ofstream(file) << R"({"saved": 1, "labelname": "zoom)";
        Rig rig(saves.path());
        Finisher(rig, game).finish();
        EXPECT_TRUE(fs::exists(file.string() + ".unreadable1")) << game.name;
        EXPECT_FALSE(rig.log.takeNotices().empty()) << game.name;
    }
}

}  // namespace
}  // namespace lk
