// Every save that a game writes on the way through it is taken back whole, and can be played on to the ending.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/games/every_game.hpp"
#include "tests/platform/whole_files.hpp"
#include "tools/playtest/finisher.hpp"
#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

/// Finishing takes a while, so only every so many of the saves are played on.
constexpr std::size_t finishEvery = 6;

class WalkthroughSaves : public testing::TestWithParam<ListedGame> {};

/// Each different save that the game leaves behind as its walkthrough is played line by line.
std::vector<std::string> savesAlongTheWalkthrough(const ListedGame& game, const fs::path& file) {
    const TemporaryFolder folder;
    Rig rig(folder.path());
    std::ifstream script(fs::path(PLAY_SCRIPTS) / game.name / "walkthrough.play");
    std::vector<std::string> saves;
    for (std::string line; std::getline(script, line);) {
        std::istringstream one(line);
        runScript(rig, one);
        if (rig.loadedGame() == nullptr) continue;
        rig.stage().services().files.flush();
        if (!fs::exists(folder.path() / file)) continue;
        std::string save = bytesOf(folder.path() / file);
        if (saves.empty() || saves.back() != save) saves.push_back(std::move(save));
    }
    return saves;
}

TEST_P(WalkthroughSaves, EachIsTakenBackAndPlaysOnToTheEnding) {
    const ListedGame& game = GetParam();
    const fs::path file = "Game" + std::to_string(game.slot) + '-' + game.record().storeName + ".json";
    const auto saves = savesAlongTheWalkthrough(game, file);
    EXPECT_GT(saves.size(), 20U);
    for (std::size_t n = 0; n < saves.size(); ++n) {
        const TemporaryFolder folder;
        writeBytes(folder.path() / file, saves[n]);
        Rig rig(folder.path());
        std::istringstream open("slot " + std::to_string(game.slot));
        runScript(rig, open);
        EXPECT_EQ(rig.game().progress.store().trouble(), SaveTrouble::none) << game.name << " save " << n;
        EXPECT_TRUE(rig.log.takeNotices().empty()) << game.name << " save " << n << ": " << saves[n];
        if (n % finishEvery == 0 || n + 1 == saves.size()) Finisher(rig, game).finish();
    }
}

INSTANTIATE_TEST_SUITE_P(, WalkthroughSaves, testing::ValuesIn(listedGames()),
                         [](const auto& game) { return game.param.name; });

}  // namespace
}  // namespace lk
