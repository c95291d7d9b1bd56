// The device's screen, and modules that cannot be played.

#include <zip.h>

#include <fstream>

#include "runtime/owned.hpp"
#include "tests/engine/playing.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

// The archive is written when zip_close runs as the owner goes out of scope. The source buffer is
// not copied before that, so the manifest must live until this function returns.
void writeModule(const fs::path& file, const std::string& manifest) {
    const Owned<zip_t, zip_close> zip(zip_open(file.c_str(), ZIP_CREATE, nullptr));
    zip_file_add(zip.get(), "module.json", zip_source_buffer(zip.get(), manifest.data(), manifest.size(), 0), 0);
    zip_set_file_compression(zip.get(), 0, ZIP_CM_STORE, 0);
}

// The text is passed with its opening quote, so the character after the start is the first letter
// of the name: "quorrel" becomes "_uorrel". The length and the quotes stay, so the JSON still
// parses and only the name is wrong.
std::string misspelt(std::string manifest, const std::string& text) {
    manifest.at(manifest.find(text) + 1) = '_';
    return manifest;
}

using Host = Playing;

TEST_F(Host, KeepsTheScreenAwakeOnlyWhileItHasFocus) {
    EXPECT_TRUE(rig().device.landscape);
    EXPECT_TRUE(rig().device.awake);
    play("blur");
    EXPECT_FALSE(rig().device.awake);
    play("focus");
    EXPECT_TRUE(rig().device.awake);
}

TEST_F(Host, AModuleThatCannotBePlayedCostsOneLineAndLeavesHomeWorking) {
    play("slot 1");
    const std::string manifest = game().module.library().archive().read("module.json");
    const TemporaryFolder modules;
    // The host's own module has to be the real one, since the home screen must keep working around
    // the broken games.
    fs::create_symlink(modulesFolder() / "Host.zip", modules.path() / "Host.zip");
    // The first slot's is missing.
    std::ofstream(modules.path() / "Game2.zip") << "not an archive";
    // Half of the text gives a sound archive whose manifest does not parse, a different failure
    // from Game2, which is no archive at all.
    writeModule(modules.path() / "Game3.zip", manifest.substr(0, manifest.size() / 2));
    writeModule(modules.path() / "Game4.zip", misspelt(manifest, R"("quorrel")"));
    writeModule(modules.path() / "Game5.zip", misspelt(manifest, R"("gamecontainer")"));
    writeModule(modules.path() / "Game6.zip", misspelt(manifest, R"("gameMc")"));
    Json withoutLabel = Json::parse(manifest);
    // Erasing must report one label removed. Otherwise Game7 would be an intact module and its
    // case would test nothing.
    ASSERT_EQ(withoutLabel.at("/symbols/root/children/0/clip/children/0/clip/labels"_json_pointer).erase("game"), 1);
    writeModule(modules.path() / "Game7.zip", withoutLabel.dump());
    useModules(modules.path());

    for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(slot);
        play("!slot " + std::to_string(slot));
        rig().wait(2000);
        // Notices and errors are counted together, so a failure may be reported as either, but
        // must not be reported twice.
        EXPECT_EQ(rig().log.takeNotices().size() + rig().log.takeErrors().size(), 1);
        play("expect frame host.gameMc s" + std::to_string(slot) + R"(
            expect frame host.gameMc.home 1
            expect music off
            home
            expect frame host.gameMc start)");
    }
}

}  // namespace
}  // namespace lk
