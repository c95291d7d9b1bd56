/*
 * Checks how DiskFiles keeps saves on a real disk, mostly by way of a Store that reads, changes
 * and commits one. Writing happens behind the caller's back, so a test calls flush() or destroys
 * the DiskFiles before it looks at the folder. The obstacles are real ones: broken text, pipes,
 * links, a file size limit, and a lock held by someone else. The tests compare the bytes on disk,
 * the notices in the log and the trouble reported for a file. A lasting problem should give one
 * notice, not one for each write.
 */
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "platform/descriptor.hpp"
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

    /// The files in a folder but the application's own hidden ones (its lock).
    static long savesIn(const fs::path& saves) {
        return std::ranges::count_if(fs::directory_iterator(saves),
                                     [](const auto& entry) { return entry.path().filename().string()[0] != '.'; });
    }

    /// Opens a store, writes to it and waits for the file.
    void save(DiskFiles& files, int value, const std::string& name = "s.json") {
        Store store(files, log, name);
        store.set("n", value);
        store.commit();
        // Without this the caller could look at the file before the text has landed.
        files.flush();
    }
};

TEST_F(Saves, TheLastTextOfEachFileHasLandedByTheEnd) {
    {
        // None of the three folders exists yet; they are made for the save. The inner scope
        // matters because the destructor has to finish what is still waiting to be written.
        DiskFiles files({}, folder / "not/made/yet", log);
        EXPECT_EQ(files.readSave("a"), std::nullopt);
        files.writeSave("a", "at once");
        // Read back without a flush, so a text that is still waiting must be visible to the
        // reader.
        EXPECT_EQ(files.readSave("a"), "at once");
        // Even numbers go to a and odd ones to b, so the last texts are 200 and 199. Those in
        // between may be skipped, but never land after a later one.
        for (int n = 1; n <= 200; ++n) files.writeSave(n % 2 == 0 ? "a" : "b", std::to_string(n));
    }
    EXPECT_EQ(bytesOf(folder / "not/made/yet/a"), "200");
    EXPECT_EQ(bytesOf(folder / "not/made/yet/b"), "199");
    EXPECT_EQ(savesIn(folder / "not/made/yet"), 2) << "and nothing left over from the writing";
    EXPECT_THAT(log.takeNotices(), IsEmpty());
}

TEST_F(Saves, EachUnreadableSaveIsKeptUnderANameOfItsOwn) {
    DiskFiles files({}, folder, log);
    // Text cut short, nothing at all, bytes that are not text, valid JSON that is not an object,
    // and nesting deep enough to exhaust a parser that recurses without a limit. The s suffix
    // keeps the zero byte that starts the third.
    const std::vector unreadable{R"({"old": 1, "lab)"s, ""s, "\0\xff\xfe{}\x80"s, "[1, 2]"s, std::string(100'000, '[')};
    for (const auto& bytes : unreadable) {
        writeBytes(folder / "s.json", bytes);
        save(files, 7);
        EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":7})");
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("s.json")));
        // The trouble stays setAside although the new save has landed, so the player can still be
        // told.
        EXPECT_EQ(files.trouble("s.json"), SaveTrouble::setAside);
    }
    int number = 0;
    for (const auto& bytes : unreadable) {
        // The names count up from 1, so a later unreadable save does not replace an earlier one.
        const fs::path aside = folder / ("s.json.unreadable" + std::to_string(++number));
        EXPECT_TRUE(fs::exists(aside) && bytesOf(aside) == bytes) << aside;
    }
}

TEST_F(Saves, AnUnreadableSaveThatCannotBeMovedIsLeftAloneAndThatIsSaid) {
    DiskFiles files({}, folder, log);
    // With ".unreadable1" the name would have 262 characters, and the usual limit is 255.
    const std::string name(250, 's');  // leaves no room for the longer name
    writeBytes(folder / name, "{\"old");
    save(files, 1, name);
    EXPECT_EQ(bytesOf(folder / name), "{\"old");
    EXPECT_THAT(log.takeNotices(), testing::Contains(HasSubstr("not being saved")));

    fs::remove(folder / name);
    // The same DiskFiles tries again; it has not given the name up for good.
    save(files, 2, name);
    EXPECT_EQ(bytesOf(folder / name), R"({"n":2})") << "once it is out of the way";
}

/// Files may grow no larger than a few bytes for as long as it lives, as on a disk that is full.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);  // a write that is too large then fails instead of ending the tests
        // Only the soft limit is lowered. Without privileges a lowered hard limit could not be
        // raised again, and the destructor could not restore it. Four bytes are fewer than the
        // seven of {"n":2}, so a write may begin but cannot finish.
        const rlimit full{4, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    // The end of a copy would lift the limit while the original still stands for a full disk.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

TEST_F(Saves, AFailedWriteGivesOneLineLeavesTheOldFileWholeAndIsShownUntilAWriteLands) {
    DiskFiles files({}, folder, log);
    save(files, 1);
    {
        // The limit holds for the whole process, so the scope ends before the files are examined
        // and before the save that must succeed.
        const FullDisk full;
        for (const int value : {2, 3, 4}) save(files, value);
        EXPECT_EQ(files.trouble("s.json"), SaveTrouble::notWritten);
    }
    ASSERT_TRUE(fs::is_regular_file(folder / "s.json"));
    // The old text survives because a new one does not go straight into the file that it replaces.
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":1})");
    EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("s.json")));
    EXPECT_EQ(savesIn(folder), 1) << "no half-written file is left";

    save(files, 5);
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":5})");
    EXPECT_EQ(files.trouble("s.json"), SaveTrouble::none);
}

TEST_F(Saves, TheWritingFollowsNoLinkAndCollidesWithNothingLeftBeforeIt) {
    DiskFiles files({}, folder, log);
    writeBytes(folder / "outside", "theirs");
    // Both names are ones that a writer might pick for its temporary file. Writing through the
    // link would change the file outside, and the folder would block a plain file of that name.
    fs::create_symlink(folder / "outside", folder / "s.json.new");
    fs::create_directory(folder / "s.json.tmp");
    // The first save creates the file and the second replaces it.
    for (const int value : {1, 2}) save(files, value);
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":2})");
    EXPECT_EQ(bytesOf(folder / "outside"), "theirs");
    EXPECT_THAT(log.takeNotices(), IsEmpty());
}

TEST_F(Saves, OnlyAPlainFileOrALinkToOneIsReadAndWritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& save)> make;
        std::optional<std::string> read;  ///< what the store is handed
        SaveTrouble trouble;              ///< after a store has read and written it; all but a set-aside save
                                          ///< is left in its place as it was
    };
    // One byte over the limit, so the size alone decides.
    const std::string tooLarge(DiskFiles::largestSave + 1, ' ');
    const std::vector<Case> cases{
        {"a pipe, which would never end", [](const fs::path& save) { ::mkfifo(save.c_str(), 0600); }, std::nullopt,
         SaveTrouble::unreadable},
        {"a link to an endless device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
         std::nullopt, SaveTrouble::unreadable},
        {"a folder", [](const fs::path& save) { fs::create_directory(save); }, std::nullopt, SaveTrouble::unreadable},
        {"larger than any save", [&](const fs::path& save) { writeBytes(save, tooLarge); }, "", SaveTrouble::setAside},
        {"a link to a save elsewhere",
         [&](const fs::path& save) {
             writeBytes(folder / "elsewhere.json", R"({"n":1})");
             fs::create_symlink(folder / "elsewhere.json", save);
         },
         R"({"n":1})", SaveTrouble::none},
    };
    // The save goes through readSave first, then through a Store that reads it, sets n to 7 and
    // commits.
    for (const auto& [what, make, read, trouble] : cases) {
        // A fresh folder for each case keeps one obstacle out of the next. The target of the link
        // lies in the fixture's folder instead, as it is examined after the loop.
        const TemporaryFolder each;
        DiskFiles files({}, each.path(), log);
        const fs::path file = each.path() / "s.json";
        // Made after DiskFiles has opened the folder, so the check has to come with the reading,
        // not at the start.
        make(file);
        // Asks about the path itself, not about what a link leads to. Were the link replaced by a
        // plain file, the kind would differ below.
        const auto kind = fs::symlink_status(file).type();
        EXPECT_EQ(files.readSave("s.json"), read) << what;
        save(files, 7);
        EXPECT_EQ(files.trouble("s.json"), trouble) << what;
        if (trouble == SaveTrouble::setAside) {
            // Too large a save is handed over as empty text but moved aside in full.
            EXPECT_EQ(fs::file_size(each.path() / "s.json.unreadable1"), tooLarge.size()) << what;
        } else {
            EXPECT_EQ(fs::symlink_status(file).type(), kind) << what;
        }
        log.takeNotices();
    }
    EXPECT_EQ(bytesOf(folder / "elsewhere.json"), R"({"n":7})") << "written where the link leads";
}

TEST_F(Saves, WhileAnotherCopyHoldsTheFolderItIsToldSoAndWritesNothing) {
    {
        // Leaves behind both a save to protect and the lock file, which the open below does not
        // create.
        DiskFiles files({}, folder, log);
        save(files, 1);
    }
    {
        // The lock that the other copy holds for as long as it runs.
        const Descriptor other(::open((folder / ".lock").c_str(), O_RDWR | O_CLOEXEC));
        // A flock belongs to the opened file, not to the process, so this second opening in the
        // same process shuts out DiskFiles just as another copy would.
        ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
        DiskFiles files({}, folder, log);
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("another copy")));
        save(files, 2);
        EXPECT_EQ(files.trouble("s.json"), SaveTrouble::notWritten);
        EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":1})");
    }
    // The lock ended with its descriptor, and a leftover lock file alone does not count as another
    // copy.
    DiskFiles files({}, folder, log);
    save(files, 3);
    EXPECT_EQ(bytesOf(folder / "s.json"), R"({"n":3})");
    EXPECT_THAT(log.takeNotices(), IsEmpty());
}

TEST_F(Saves, WithNoFolderToWriteInThereIsOneLine) {
    // A plain file where the folder should be cannot be written into even by root.
    writeBytes(folder / "a file", "");
    for (const fs::path& saves : {folder / "a file", fs::path()}) {
        DiskFiles files({}, saves, log);
        for (const int value : {1, 2, 3}) save(files, value);
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("not being saved"))) << saves;
    }
}

}  // namespace
}  // namespace lk
