/*
 * Plays against a folder of modules whose archives are missing, damaged or swapped, and checks
 * what the player and the log are told. The fixture starts with an intact Host.zip and no
 * Game1.zip; tests then write variants of Game1 made from the bytes in memory. A bad game must
 * leave the host usable and the save untouched, whereas a bad host must stop the Rig from being
 * built.
 */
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

    /// The module under another name for the last sound that it holds, which is then missing.
    std::string withoutASound() const {
        std::string bytes = whole;
        // The last .ogg in the file stands in the zip's directory at the end. The 16 characters
        // before it and the extension make 20.
        const std::string file = bytes.substr(bytes.rfind(".ogg") - 16, 20);
        // A zip holds a name both before the entry's data and in the directory, so both must
        // change. Index 19 is the final g; once that is an x the name no longer matches, and the
        // search from the same place moves on.
        for (auto at = bytes.find(file); at != std::string::npos; at = bytes.find(file, at)) bytes[at + 19] = 'x';
        return bytes;
    }
};

TEST_F(DamagedModules, AGameThatCannotBeLoadedGivesOneLineAndTheWayHomeStaysOpen) {
    Rig rig(saves.path(), listedGames(), modules.path());
    Player player(rig);
    const auto visit = [&] {
        player.slot(1);
        rig.settle();
        // Asked before going home, because that unloads the game.
        const bool loaded = rig.loadedGame() != nullptr;
        player.home();
        rig.failOnHandlerErrors();
        return loaded;
    };

    EXPECT_FALSE(visit());
    EXPECT_THAT(rig.log.takeNotices(), ElementsAre(HasSubstr("Game1.zip is missing")));

    // One rig goes through these in the order of their names, so each visit also shows that the
    // failure before it left nothing behind.
    const std::map<std::string, std::string> damages{
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"its first header garbled", garbled(0)},
        {"its manifest garbled", garbled(1000)},
        {"its directory garbled", garbled(whole.size() - 1000)},
        {"a picture garbled", garbled(whole.size() / 2)},
        {"a sound missing", withoutASound()},
        {"another game's", bytesOf(modulesFolder() / "Game2.zip")},
    };
    // Whatever the module, the door's own save is not touched.
    const std::string save = R"({"labelname":"zoom5","puzzle1":1,"inven1":[true,true,1,"i1"],"saved":"saved"})";
    writeBytes(saves.path() / "Game1-EPISODE1.json", save);
    for (const auto& [damage, bytes] : damages) {
        writeBytes(game, bytes);
        EXPECT_FALSE(visit()) << damage;
        EXPECT_THAT(rig.log.takeNotices(), ElementsAre(HasSubstr("cannot load Game1"))) << damage;
        EXPECT_EQ(bytesOf(saves.path() / "Game1-EPISODE1.json"), save) << damage;
    }

    // The same rig loads the game once the file is whole, so a failure is not remembered.
    writeBytes(game, whole);
    EXPECT_TRUE(visit());
}

TEST_F(DamagedModules, AModuleThatGoesBadWhileItIsPlayedOnlyLosesItsPictures) {
    writeBytes(game, whole);
    Rig rig(saves.path(), listedGames(), modules.path());
    Player player(rig);
    player.slot(1);
    rig.settle();
    // The game is loaded by now, but its pictures are still read from the file when they are
    // drawn.
    writeBytes(game, "");
    OffScreen screen(320, 200, rig.log);
    screen.draw(rig.stage().drawList());
    EXPECT_THAT(rig.log.takeNotices(), testing::Contains(HasSubstr("Game1.zip is damaged")));
    player.home();
    EXPECT_EQ(rig.loadedGame(), nullptr);
}

TEST_F(DamagedModules, WithoutTheHostsOwnTheApplicationSaysWhyItCannotStart) {
    const std::string host = bytesOf(modules.path() / "Host.zip");
    // No archive at all, an archive with a damaged middle, and a sound archive that holds a game
    // instead of the host.
    for (const std::string& damaged :
         {std::string("no archive"), std::string(host).replace(host.size() / 2, 200, 200, '\xa5'), whole}) {
        writeBytes(modules.path() / "Host.zip", damaged);
        EXPECT_THAT([&] { const Rig rig(saves.path(), listedGames(), modules.path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Host.zip")));
    }
}

}  // namespace
}  // namespace lk
