#include <gmock/gmock.h>

#include "tests/platform/whole_files.hpp"
#include "tools/playtest/player.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct DamagedModules : testing::Test {
    TemporaryFolder saves;
    TemporaryFolder modules;
    fs::path game = modules.path() / "Game1.zip";
    std::string whole = bytesOf(modulesFolder() / "Game1.zip");

    DamagedModules() { fs::copy_file(modulesFolder() / "Host.zip", modules.path() / "Host.zip"); }

    /// The module with a stretch from `at` on overwritten.
    std::string garbled(std::size_t at) const { return std::string(whole).replace(at, 200, 200, '\xa5'); }
};

TEST_F(DamagedModules, AGameThatCannotBeLoadedGivesOneLineAndTheWayHomeStaysOpen) {
    Rig rig(saves.path(), listedGames(), modules.path());
    Player player(rig);
    const auto visit = [&] {
        player.slot(1);
        rig.settle();
        const bool loaded = rig.loadedGame() != nullptr;
        player.home();
        rig.failOnHandlerErrors();
        return loaded;
    };

    EXPECT_FALSE(visit());
    EXPECT_THAT(rig.log.takeNotices(), ElementsAre(HasSubstr("Game1.zip is missing")));

    const std::map<std::string, std::string> damages{
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"its first header garbled", garbled(0)},
        {"its manifest garbled", garbled(1000)},
        {"its directory garbled", garbled(whole.size() - 1000)},
    };
    for (const auto& [damage, bytes] : damages) {
        writeBytes(game, bytes);
        EXPECT_FALSE(visit()) << damage;
        EXPECT_THAT(rig.log.takeNotices(), ElementsAre(HasSubstr("cannot load Game1"))) << damage;
    }

    writeBytes(game, whole);
    EXPECT_TRUE(visit());
}

TEST_F(DamagedModules, AModuleThatGoesBadWhileItIsPlayedOnlyLosesItsPictures) {
    writeBytes(game, whole);
    Rig rig(saves.path(), listedGames(), modules.path());
    Player player(rig);
    player.slot(1);
    rig.settle();
    writeBytes(game, "");
    OffScreen screen(320, 200, rig.log);
    screen.draw(rig.stage().drawList());
    EXPECT_THAT(rig.log.takeNotices(), testing::Contains(HasSubstr("Game1.zip is damaged")));
    player.home();
    EXPECT_EQ(rig.loadedGame(), nullptr);
}

TEST_F(DamagedModules, WithoutTheHostsOwnTheApplicationSaysWhyItCannotStart) {
    writeBytes(modules.path() / "Host.zip", "no archive");
    EXPECT_THAT([&] { const Rig rig(saves.path(), listedGames(), modules.path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Host.zip is damaged")));
}

}  // namespace
}  // namespace lk
