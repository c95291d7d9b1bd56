// Brimwick's later steps, each from a save just before it.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using Brimwick = Playing;

// The same four dials are tried before and after the look through the item of kind 18, so the lock
// must refuse a right answer until i18_hit is stored. A second drop cut short by a restart must
// lose nothing: the strip comes back whole, and the picture i1 is still shown. Only when the lock
// opens do 18 and 13 leave the strip, with 24 remaining.
TEST_F(Brimwick, TheMagnifierServesAgainAndAgainUntilItsLockOpens) {
    resume(brimwickSlot, "zoom19", {18, 13, 24});
    play(R"(
        dials puzz19 3 5 2 4
        tap lock1
        expect store puzzle19 -
        open 13
        drop 18 in4_mc
        expect frame in4_mc 1
        !drop 18 in4_mc
        expect locked
        expect hidden mcContent.mcContainer.i1
        wait 1
        expect store i18_hit 1
        expect shown mcContent.mcContainer.i1

        !drop 18 in4_mc
        restart
        slot 2
        expect strip 18 13 24
        expect shown mcContent.mcContainer.i1
        dials puzz19 3 5 2 4
        tap lock1
        expect strip 24)");
}

// Collecting is not enough here: door1 is still unset after both obj22 and obj21 have been taken,
// and is stored only when 22 is opened afterwards. Opening 23 too early, with i2 still hidden,
// must not count as having seen all four.
TEST_F(Brimwick, TheNumeralsCountOnlyWhenAllFourAreSeenTogether) {
    resume(brimwickSlot, "zoom21", {20, 23}, {{"puzzle20", 1}, {"puzzle22", 1}, {"puzzle21", 1}});
    play(R"(
        tap puzz21.obj22
        open 23
        expect hidden i2
        expect shown i3
        expect store door1 -
        go main1
        go zoom21
        tap puzz21.obj21 downbtn
        expect hidden zoom21
        expect store door1 -
        open 22
        expect store door1 1)");
}

TEST_F(Brimwick, TheTwoPartClueIsWholeInEitherOrder) {
    // Each piece of script ends in a newline, because the pieces are joined with + and a following
    // line would otherwise run into the last tap.
    const std::string mirror = "go zoom25\ndrop 25 puzz25\n";
    const std::string portrait = "go zoom26\n";
    const std::string lock = "go zoom27\ndials puzz27 4 2 4 5\ntap lock1\n";
    for (const auto& [first, second] : {std::pair(mirror, portrait), std::pair(portrait, mirror)}) {
        // Resuming inside the loop clears what the first order stored, so the second order also
        // starts with neither half seen.
        resume(brimwickSlot, "main3", {25});
        // The dials are the same in both attempts. With one half of the clue they must fail, so it
        // is the second half, not the number, that lets puzzle27 be stored.
        play(first + lock);
        play("expect store puzzle27 -");
        play(second + lock);
        play(R"(
            expect store puzzle27 1
            go main2
            expect hidden zoom26
            go main4
            expect hidden zoom25)");
    }
}

TEST_F(Brimwick, TheFireLightsOnlyAllFiveCandles) {
    // Candles 27 to 30 are carried from the start and 31 is picked up on the way as obj31, so the
    // first drop of 44 meets four candles and the second meets five. The refused drop must leave
    // 44 in the strip, or the fire would be gone before the fifth candle is there. Item 26 goes
    // once obj44 is taken from it, but merely closing its close-up costs nothing.
    resume(brimwickSlot, "zoom31", {26, 27, 28, 29, 30},
           {{"puzzle271", 1}, {"puzzle28", 1}, {"puzzle29", 1}, {"puzzle30", 1}});
    play(R"(
        open 26
        tap in7_mc closeBtn
        open 26
        tap in7_mc.obj44 closeBtn
        expect lacks 26
        open 27
        expect shown in8_mc.i4
        expect hidden in8_mc.i5
        drop 44 in8_mc
        expect has 44
        tap closeBtn obj31
        open 31
        expect frame in8_mc a2
        drop 44 in8_mc
        expect lacks 44
        tap closeBtn
        !open 29
        expect frame in8_mc a3)");
}

TEST_F(Brimwick, TheCandlesGoWithTheSecondOfTheLastTwoLocks) {
    const std::string theatre = "go zoom32\ndials puzz32 8 5 10 3 7\ntap lock1\n";
    const std::string library = "go zoom33\ndials puzz33 2 3 6 4 5\ntap lock1\n";
    for (const auto& [first, second] : {std::pair(theatre, library), std::pair(library, theatre)}) {
        // Kind 24 lies in the middle of the candles, so the removal must pick out 27 to 31 by kind
        // and not clear a run of the strip. The first lock must leave all six items, since the
        // other still needs the candles.
        resume(brimwickSlot, "main3", {27, 28, 24, 29, 30, 31}, {{"i44_hit", 1}});
        play(first + "expect strip 27 28 24 29 30 31");
        play(second + "expect strip 24");
    }
}

// Here door4 goes from unset to 1 when the gate has led in, and to 2 when the board is skipped;
// puzz37 shows a2 and a3 to match. Leaving through downbtn discards the turns made, so i1 is back
// on frame 1 at the next visit, while zoom61 stays within reach from the gate. Once the board is
// done and obj39 taken, the way to the gate is hidden.
TEST_F(Brimwick, AGateSendsThePlayerInOnceAndThenOffersTheWayBack) {
    resume(brimwickSlot, "zoom37", {38}, {{"i33_hit", 1}, {"i34_hit", 1}, {"i37_hit", 1}});
    play(R"(
        # Left while the board plays, it still leads in.
        !drop 38 puzz37
        !wait 100
        home
        slot 2
        expect label zoom61
        expect store door4 1

        # A turn carries each face one place on; a ring of two exchanges them.
        tap puzz61.n1 puzz61.n7
        expect frame puzz61.i1 4
        expect frame puzz61.i3 7
        expect frame puzz61.i7 2
        tap reset_btn
        expect frame puzz61.i7 7

        tap puzz61.n1 downbtn
        expect label main4
        go zoom37
        expect frame puzz37 a2
        go zoom61
        expect frame puzz61.i1 1

        !tap skip_btn mcSkip.btn1
        expect label zoom37
        expect locked
        expect store door4 2
        wait 1
        expect frame puzz37 a3
        go main4
        !go zoom37
        tap puzz37.obj39 downbtn
        expect hidden puzz37.zoom37)");
}

// The first visit to zoom39 leads straight to the board, the second stays at zoom39 and needs a
// tap to go on to zoom62. Of the two answers to the skip question, btn2 must leave puzzle62 unset
// and btn1 must end the puzzle.
TEST_F(Brimwick, TheOtherGateHasItsWayBackToo) {
    resume(brimwickSlot, "main3", {}, {{"i40_hit", 1}});
    play(R"(
        # The room's picture of the gate never leads in.
        expect frame puzz39 a2
        expect store door5 -
        go zoom39
        tap puzz62.i6
        expect frame puzz62.i7 1
        tap downbtn
        expect label main3
        go zoom39
        expect label zoom39
        go zoom62
        tap skip_btn mcSkip.btn2
        expect store puzzle62 -
        tap skip_btn mcSkip.btn1 puzz39.obj41 downbtn
        expect hidden puzz39.zoom39)");
}

TEST_F(Brimwick, ASolvedPuzzleIsNotPlayedAgain) {
    resume(brimwickSlot, "zoom61", {}, {{"puzzle61", 1}});
    // The tap on n1 is followed at once by the check for unlocked input, so a turn that had
    // started would show as a lock.
    play(R"(
        expect hidden hint_btn
        expect hidden reset_btn
        expect hidden skip_btn
        !tap puzz61.n1
        expect unlocked
        tap downbtn)");
}

TEST_F(Brimwick, TheWandEndsTheGameEvenIfItIsLeftMeanwhile) {
    // The room's open lock unlocks input at every arrival, and must not do so after the cabinet has locked it.
    resume(brimwickSlot, "main4", {43}, {{"puzzle13", 2}});
    // Leaving 300 ms after the drop puts the reload in the middle of the ending. The cabinet must
    // still run to its last frame with input locked, and then give way to cong. The closing taps
    // start a new play, where the way to main2 is hidden again.
    play(R"(
        !drop 43 main4_mc
        !wait 300
        home
        !slot 2
        !wait 2000
        expect frame main4_mc last
        expect locked
        !wait 1
        expect label cong
        tap playagnbtn Titlecontinue btnPlay backbtn
        expect label main1
        expect hidden main2)");
}

}  // namespace
}  // namespace lk
