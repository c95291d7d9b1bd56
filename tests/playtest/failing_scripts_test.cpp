// The play scripts prove something only if the tool fails when it should.

#include <gmock/gmock.h>

#include <sstream>

#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Runs short scripts against one rig and looks at the message of the failure. The rig lives as
// long as the test, so the state that one script leaves is where the next begins; the tests use
// this to set up a situation first and then try lines that must fail in it.
struct FailingScripts : testing::Test {
    TemporaryFolder saves;
    Rig rig{saves.path()};

    /// Empty if the script holds.
    std::string failureOf(const std::string& script) {
        std::istringstream lines(script);
        try {
            runScript(rig, lines);
        } catch (const PlayFailure& failure) {
            // The message starts with the number of the failing line. Other exceptions are not
            // caught and fail the test themselves.
            return failure.what();
        }
        return "";
    }

    /// Each line is a script of its own; the message is given up to where it may vary.
    void expectFailures(const std::vector<std::pair<std::string, std::string>>& lines) {
        for (const auto& [line, message] : lines) EXPECT_THAT(failureOf(line), StartsWith("1: " + message)) << line;
    }
};

TEST_F(FailingScripts, TheFirstBadLineIsNamedAndEndsTheScript) {
    EXPECT_EQ(failureOf("# a comment\r\n\r\n  slot 1  # another\r\nexpect label zoom1\r\nhome\r\n"),
              R"(4: expected label "zoom1", found "main1")");
    // The script ended before its last line: had home run, no game would be loaded.
    EXPECT_NE(rig.loadedGame(), nullptr);
}

TEST_F(FailingScripts, ALineThatIsNotInTheLanguageFails) {
    // No game is loaded here, which the check of the label depends on.
    expectFailures({
        {"jump zoom1", "expected a command, found jump"},
        {"expect luck", "expected a check, found luck"},
        {"slot", "expected another word"},
        {"slot 1x", "expected a number, found 1x"},
        {"wait 10 20", "expected the end of the line, found 20"},
        {"expect label main1", "expected a game to be loaded"},
        {"slot 11", "expected a clip host.gameMc.b11"},
    });
    // Checks of the items need a loaded game, so this one waits for it.
    ASSERT_EQ(failureOf("slot 1"), "");
    expectFailures({{"expect has", "expected another word"}});
}

TEST_F(FailingScripts, EveryCheckCanFail) {
    // The messages below rest on the state that this leaves: puzzle1 is 1, item 1 is in the strip,
    // and zm5_mc is shown at frame 1.
    ASSERT_EQ(failureOf("slot 1\ngo zoom1\ntap obj1\ngo zoom5"), "");
    // A dash stands for a store entry that does not exist, both in a check and in the message.
    // Checks change nothing, so one setup serves them all.
    expectFailures({
        {"expect store puzzle1 2", R"(expected puzzle1 "2", found "1")"},
        {"expect store puzzle1 -", R"(expected puzzle1 "-", found "1")"},
        {"expect store nothing 0", R"(expected nothing "0", found "-")"},
        {"expect strip", R"(expected strip "", found "1")"},
        {"expect has 1 2", "expected item 2"},
        {"expect lacks 2 1", "expected no item 1"},
        {"expect frame zm5_mc 2", "expected zm5_mc at frame 2, found frame 1"},
        {"expect frame zm5_mc last", "expected zm5_mc at frame last"},
        {"expect frame zm5_mc attic", "expected zm5_mc at frame attic"},
        {"expect shown zm5_mc.i1", "expected zm5_mc.i1 shown, found it hidden"},
        {"expect shown ghost", "expected ghost shown, found it absent"},
        {"expect hidden zm5_mc", "expected zm5_mc hidden, found it shown"},
        {"expect text timeText noon", R"(expected timeText to show "noon")"},
        {"expect text zm5_mc noon", "expected a text field zm5_mc"},
        {"expect locked", R"(expected input "locked", found "unlocked")"},
        {"expect pages 1", R"(expected pages "1", found "0")"},
        {"expect page example", R"(expected a page with "example")"},
        {"expect music off", R"(expected music "off", found "on")"},
    });
}

TEST_F(FailingScripts, WhatAPlayerCouldNotDoFails) {
    // With the exclamation mark the script does not wait for the tap to play out, so the input is
    // still locked for the two lines below.
    ASSERT_EQ(failureOf("slot 1\ngo zoom1\n!tap obj1"), "");
    expectFailures({
        {"expect unlocked", R"(expected input "unlocked", found "locked")"},
        {"tap downbtn", "expected downbtn in reach, found input locked"},
    });
    // Even a wait of 0 lets the game settle, which unlocks the input. From here taps fail for
    // other reasons.
    ASSERT_EQ(failureOf("wait 0"), "");
    expectFailures({
        {"tap obj1", "expected obj1 in reach, found it hidden"},
        {"tap ghost", "expected a clip ghost, found none at zoom1"},
        {"drop 2 downbtn", "expected item 2 in the strip"},
        {"go main4", "expected a way to main4"},
    });
    ASSERT_EQ(failureOf("go zoom11"), "");
    expectFailures({{"dials zm11_mc 99", "expected q1 to reach frame 99"}});
    // The loss of focus puts something over the game, so a button that is shown and unlocked still
    // cannot be reached.
    ASSERT_EQ(failureOf("blur"), "");
    expectFailures({{"tap downbtn", "expected downbtn in reach, found it covered"}});
}

TEST_F(FailingScripts, AnErrorInAHandlerOrAGameThatNeverSettlesFails) {
    ASSERT_EQ(failureOf("slot 1"), "");
    Clip& track = rig.game().gameMc;
    // The label does not exist, so the handler fails whenever a tap gets to the track. The script
    // must report that although the error arose inside the game, not in a command.
    track.on(On::tap, "mistake", [&](const Event&) { track.gotoAndStop("attic"); });
    EXPECT_THAT(failureOf("go zoom1"), HasSubstr(R"(1: expected no error in a handler, found: no label "attic")"));

    // A track that does not take the pointer looks like locked input, and nothing will ever give
    // it back. The wait has to end with a failure instead of going on forever.
    track.takesPointer = false;
    expectFailures({{"wait 1", "expected the game to settle, found it locked after 30 seconds"}});
}

}  // namespace
}  // namespace lk
