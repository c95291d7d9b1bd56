#include <gmock/gmock.h>

#include "platform/disk_files.hpp"
#include "runtime/store.hpp"
#include "tests/platform/whole_files.hpp"
#include "tools/playtest/fakes.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Permissions do not bind root, so these tests block a path by putting something else in its place.
struct Saves : testing::Test {
    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    NotingLog log;

    /// Opens a store, writes to it and waits for the file.
    void save(DiskFiles& files, int value, const std::string& name = "s.json") {
        Store store(files, log, name);
        store.set("n", value);
        store.commit();
        files.flush();
    }
};

TEST_F(Saves, TheLastTextOfEachFileHasLandedByTheEnd) {
    {
        DiskFiles files({}, folder / "not/made/yet", log);
        EXPECT_EQ(files.readSave("a"), std::nullopt);
        files.writeSave("a", "at once");
        EXPECT_EQ(files.readSave("a"), "at once");
        for (int n = 1; n <= 200; ++n) files.writeSave(n % 2 == 0 ? "a" : "b", std::to_string(n));
    }
    EXPECT_EQ(bytesOf(folder / "not/made/yet/a"), "200");
    EXPECT_EQ(bytesOf(folder / "not/made/yet/b"), "199");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "not/made/yet"), {}), 2);
    EXPECT_THAT(log.takeNotices(), IsEmpty());
}

TEST_F(Saves, EachUnreadableSaveIsKeptUnderANameOfItsOwn) {
    DiskFiles files({}, folder, log);
    const std::vector unreadable{R"({"old": 1, "lab)"s, ""s, "\0\xff\xfe{}\x80"s, "[1, 2]"s, std::string(100'000, '[')};
    for (const auto& bytes : unreadable) {
        writeBytes(folder / "s.json", bytes);
        save(files, 7);
        EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":7})");
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("s.json")));
    }
    int number = 0;
    for (const auto& bytes : unreadable) {
        const fs::path aside = folder / ("s.json.unreadable" + std::to_string(++number));
        EXPECT_TRUE(fs::exists(aside) && bytesOf(aside) == bytes) << aside;
    }
}

TEST_F(Saves, AnUnreadableSaveThatCannotBeMovedIsLeftAloneAndThatIsSaid) {
    DiskFiles files({}, folder, log);
    const std::string name(250, 's');  // leaves no room for the longer name
    writeBytes(folder / name, "{\"old");
    save(files, 1, name);
    EXPECT_EQ(bytesOf(folder / name), "{\"old");
    EXPECT_THAT(log.takeNotices(), testing::Contains(HasSubstr("not being saved")));

    fs::remove(folder / name);
    save(files, 2, name);
    EXPECT_EQ(bytesOf(folder / name), R"({"n":2})") << "once it is out of the way";
}

TEST_F(Saves, AFailedWriteGivesOneLineAndLeavesTheOldFileWhole) {
    DiskFiles files({}, folder, log);
    save(files, 1);
    fs::create_symlink("/dev/full", folder / "s.json.new");
    for (const int value : {2, 3, 4}) save(files, value);
    ASSERT_TRUE(fs::is_regular_file(folder / "s.json"));
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":1})");
    EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("s.json")));

    fs::remove(folder / "s.json.new");
    save(files, 5);
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":5})");
}

TEST_F(Saves, WithNoFolderToWriteInThereIsOneLine) {
    writeBytes(folder / "a file", "");
    for (const fs::path& saves : {folder / "a file", fs::path()}) {
        DiskFiles files({}, saves, log);
        for (const int value : {1, 2, 3}) save(files, value);
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("not being saved"))) << saves;
    }
}

}  // namespace
}  // namespace lk
