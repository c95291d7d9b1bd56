// The forms in which a play can end, the rating bands of the record, and what a play leaves in flight.

#include "engine/ending.hpp"
#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using EndingForms = Playing;

// The two kinds of band differ at the thresholds themselves. With bounds of 900 and 960, a play of
// exactly 960 seconds gets 4 stars under boundsInclusive but 3 under firstInclusive, where only
// the first bound belongs to the better band.
TEST(RatingBands, EachBandTakesItsBoundsAsTheRecordSays) {
    struct Case {
        RatingBands bands;
        std::array<int, 4> thresholds;
        std::map<int, int> starsBySeconds;
    };
    const std::vector<Case> cases{
        {RatingBands::boundsInclusive,
         {900, 960, 1020, 1080},
         {{0, 5}, {900, 5}, {901, 4}, {960, 4}, {961, 3}, {1020, 3}, {1080, 2}, {1081, 1}}},
        {RatingBands::firstInclusive, {480, 540, 600, 660}, {{480, 5}, {481, 4}, {539, 4}, {540, 3}, {660, 1}}},
        {RatingBands::firstInclusive,
         {900, 960, 1020, 1080},
         {{900, 5}, {901, 4}, {960, 3}, {1020, 2}, {1080, 1}, {5000, 1}}},
    };
    for (const auto& [bands, thresholds, starsBySeconds] : cases) {
        for (const auto& [seconds, stars] : starsBySeconds) {
            EXPECT_EQ(starsFor(seconds, thresholds, bands), stars) << seconds << " seconds";
        }
    }
}

TEST_F(EndingForms, TheRecordsBandsRateThePlay) {
    changeRecords([](GameRecord& record) { record.ratingBands = RatingBands::firstInclusive; });
    // The saved 959 seconds and the one that passes before the ending make 960, which Quorrel's
    // usual bands would rate 4. Frame 3 therefore shows that the changed record is the one in use.
    resume(quorrelSlot, "main4", {}, {{"timeCount", 959}});
    play("wait 1000\nexpect frame starMc 3");
}

TEST_F(EndingForms, APickUpInFlightWhenThePlayEndsLeavesTheClearedSaveAlone) {
    // "main4" ends the play 1000 ms after arrival, with input on; the Fire is taken from the Fire Stick's close-up.
    resume(quorrelSlot, "main4", {19}, {{"puzzle32", 1}, {"i18_hit", 1}, {"i20_hit", 1}});
    // The tap comes about 600 ms after arrival, so the pick-up is still moving when the play ends
    // at 1000 ms. Its landing must not write into the store that the ending has just cleared, or
    // the next play would start with an item or with puzzle32 done.
    play(R"(
        !wait 100
        !open 19
        !wait 500
        !tap in5_mc.obj32
        wait 3000
        expect label cong
        expect store saved -
        expect store inven1 -
        expect store puzzle32 -
        restart
        slot 1
        expect label main1
        expect strip)");
}

TEST_F(EndingForms, ATornDownPlayShowsTheEndingLaterAndOnce) {
    resume(quorrelSlot, "main1", {}, {{"timeCount", 2000}});
    play("expect label main1");
    // Three requests for an ending are made at once, and the first one holds. The later ones ask
    // for no delay, yet at 50 ms the room is still main1, and cong comes only after the 100 ms
    // have passed. The music stops without waiting for that.
    game().ending.endTornDown(100);
    game().ending.endAfter(0);
    game().ending.endTornDown(0);
    play(R"(
        !wait 50
        expect label main1
        expect music off
        wait 60
        expect label cong
        expect frame starMc 1
        expect unlocked)");
}

TEST_F(EndingForms, ANewPlayMayEndAgain) {
    resume(quorrelSlot, "main4");
    play(R"(
        wait 1500
        expect label cong
        tap playagnbtn Titlecontinue btnPlay backbtn
        expect label main1)");
    // Having ended once is a state of one play, not of the application. If it outlived the return
    // to main1, this request would be ignored as a repeat.
    game().ending.endTornDown(0);
    play("wait 10\nexpect label cong");
}

TEST_F(EndingForms, TheContainersSwitchAndTheInputLockHoldApart) {
    resume(quorrelSlot, "main1");
    play("expect unlocked");
    game().lockContainer();
    play("!wait 10\nexpect locked");
    // Two separate holds are on input: enabletrue gives back only the game's own lock, so the
    // container locked above stays locked. The home button belongs to the host and must work under
    // both.
    game().enabletrue();
    play("!wait 10\nexpect locked\nhome");
    EXPECT_FALSE(rig().loadedGame()) << "home works whatever the game holds";
}

TEST_F(EndingForms, SwitchingSoundOnSendsTheCaptionsBackWhereTheRecordAsks) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        changeRecords([reset](GameRecord& record) { record.captionsResetBySwitch = reset; });
        resume(quorrelSlot, "main1");
        // Set directly, so that the captions have a frame other than 1 to come back from.
        game().languge = "french";
        const int french = rig().clip("_soundmc.musicMc").frameOf("french");
        // Both sound buttons are tapped twice, off and on again, because it is the switching on
        // that may reset the captions. With the flag set both caption clips end on frame 1;
        // without it they stay on the french frame.
        play(R"(
            tap btnMute
            tap _soundmc.bgsoundBtn _soundmc.bgsoundBtn _soundmc.effectsoundBtn _soundmc.effectsoundBtn)");
        EXPECT_EQ(rig().clip("_soundmc.musicMc").frame(), reset ? 1 : french);
        EXPECT_EQ(rig().clip("_soundmc.effectMc").frame(), reset ? 1 : french);
    }
}

}  // namespace
}  // namespace lk
