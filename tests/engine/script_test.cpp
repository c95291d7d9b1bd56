// The play scripts' own language: what does not hold must fail, or no script proves anything.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using Scripts = Playing;

// Each check is false at this point of the game, or is not a check at all. Some are half true:
// "has 1 3" fails for the missing 3, "lacks 3 2" for the 2 that is held, and "strip 2 1" for the
// order alone.
TEST_F(Scripts, EveryCheckCanFailAndNamesItsLine) {
    resume(quorrelSlot, "zoom5", {1, 2});
    // A std::string rather than a char pointer, because it is joined to a literal below.
    for (const std::string check : {"label zoom",
                                    "store labelname main1",
                                    "store saved -",
                                    "store puzzle1 0",
                                    "strip",
                                    "strip 2 1",
                                    "has 1 3",
                                    "lacks 3 2",
                                    "frame zm5_mc 2",
                                    "frame zm5_mc last",
                                    "frame zm5_mc a9",
                                    "frame nothing 1",
                                    "shown zm5_mc.i1",
                                    "shown _soundmc._closeBtn",
                                    "shown nothing",
                                    "hidden zm5_mc",
                                    "text txtObject Stone",
                                    "locked",
                                    "pages 1",
                                    "page example",
                                    "music off",
                                    "nonsense",
                                    "unlocked and more"}) {
        EXPECT_THAT([&] { play("# a comment\n\nexpect " + check); },
                    testing::ThrowsMessage<PlayFailure>(testing::StartsWith("line 3: expected ")))
            << check;
    }
}

TEST_F(Scripts, WhatNoPlayerCouldDoFails) {
    for (const char* script :
         {"tap obj4", "tap obj1", "tap mcContent.mcContainer.i2", "hover mcContent.mcContainer.i34",
          "tap pausebut zoom1", "!tap zoom1 obj1 downbtn", "go zoom4", "go main4", "go zoom11\ndials zm11_mc 40",
          "open 2", "drop 4 nothing", "slot 2", "blur\nhome", "wait soon", "dance"}) {
        // Resumed for each script, so that what one did before it failed cannot make the next one
        // fail.
        resume(quorrelSlot, "main1", {4}, {{"puzzle4", 1}});
        EXPECT_THROW(play(script), PlayFailure) << script;
    }
}

// Input is turned off and nothing turns it on again. The "!wait" only lets time pass and succeeds;
// the plain one waits for the game to settle and has to give up with a failure instead of running
// on for ever.
TEST_F(Scripts, AGameThatNeverSettlesFails) {
    play("slot 1");
    game().enablefalse();
    play("!wait 1");
    EXPECT_THROW(play("wait 1"), PlayFailure);
}

}  // namespace
}  // namespace lk
