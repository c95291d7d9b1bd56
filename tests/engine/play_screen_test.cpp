// The tap router's names, the time, the sounds, and what the record changes about the play screen.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Router = Playing;

// A leading b or d is dropped before main, but a leading f, a capital Z, main13 and iner1 lead
// nowhere and leave the player in main2. The name zoom21A goes to zoom22 and keeps the bar,
// whereas plain zoom21 hides it.
TEST_F(Router, FollowsTheNameOfWhatIsTapped) {
    struct Case {
        std::string name;
        std::string label;
        bool markShown;
    };
    for (const auto& [name, label, markShown] : std::vector<Case>{{"bmain1", "main1", true},
                                                                  {"dmain3", "main3", true},
                                                                  {"main5", "main5", true},
                                                                  {"zoom21A", "zoom22", true},
                                                                  {"zoom21", "zoom21", false},
                                                                  {"fzoom21", "main2", true},
                                                                  {"Zoom21", "main2", true},
                                                                  {"main13", "main2", true},
                                                                  {"iner1", "main2", true}}) {
        SCOPED_TRACE(name);
        resume(quorrelSlot, "main2");
        // One button of main2 takes each name in turn, so only the name can make the difference.
        rig().clip("zoom2").name = name;
        // A tap that leads nowhere must also be silent, and one that moves the player must sound
        // exactly once.
        EXPECT_EQ(effectsOf("tap " + name).size(), label == "main2" ? 0 : 1);
        EXPECT_EQ(game().gameMc.label(), label);
        EXPECT_EQ(rig().clip("bar").shown(), markShown);
    }
}

// The script fails at the tap, but the game must stay usable: the room and its bar are as before,
// and the next tap works.
TEST_F(Router, AMissingLabelEndsOnlyThatTap) {
    resume(quorrelSlot, "main1");
    rig().clip("zoom1").name = "zoom99";
    EXPECT_THROW(play("tap zoom99"), PlayFailure);
    play(R"(
        expect label main1
        expect shown bar
        tap zoom4
        expect label zoom4)");
}

using Time = Playing;

TEST_F(Time, MinutesGrowToThreeDigits) {
    // The first second makes 5999, which is 99 minutes and 59 seconds; the next makes 6000, and
    // the minutes take a third digit instead of wrapping or turning into hours.
    resume(quorrelSlot, "main1", {}, {{"timeCount", 5998}});
    play(R"(
        wait 1000
        expect text timeText 99:59
        wait 1000
        expect text timeText 100:00)");
}

using Sounds = Playing;

TEST_F(Sounds, EachDeedHasItsEffectUnlessEffectsAreOff) {
    resume(quorrelSlot, "main1", {5, 14});
    EXPECT_THAT(effectsOf("tap zoom1 obj1 downbtn"), ElementsAre("arrowsnd", "itemcollect", "arrowsnd"));
    EXPECT_THAT(effectsOf("open 5\ntap in1_mc closeBtn"), ElementsAre("slide", "arrowsnd", "arrowsnd"));
    // Four deeds give just two effects. ElementsAre compares the whole list in order, so the deeds
    // that should be silent are checked too.
    EXPECT_THAT(effectsOf("tap zoom21 zm21_mc.q1 lock1\ndrop 14 zm21_mc"), ElementsAre("arrowsnd", "click"));
    // The dials are set outside effectsOf, so that their own sounds stay out of the list for the
    // lock.
    play("dials zm21_mc 5 3 2 4");
    EXPECT_THAT(effectsOf("tap lock1"), ElementsAre("slide"));

    play("tap btnMute _soundmc.effectsoundBtn _soundmc._closeBtn");
    EXPECT_THAT(effectsOf("tap zm21_mc.obj21 downbtn"), IsEmpty());
}

TEST_F(Sounds, TheKnobSetsOneVolumeForMusicAndEffects) {
    const auto music = [&] { return rig().audio.music()->volume; };
    play("slot 1\ntap btnMute");
    EXPECT_EQ(music(), 1);
    // The knob is at its loud end already, so a pull further to the right must leave the volume at
    // 1. The long pull to the left below must likewise stop at 0.
    play("drag _soundmc.volumeslider.mc 20 0");
    EXPECT_EQ(music(), 1);
    play("drag _soundmc.volumeslider.mc -220 0");
    EXPECT_EQ(music(), 0);

    // Let go outside the panel, the knob follows on until a release over it.
    play("drag _soundmc.volumeslider.mc 0 -400");
    // The pointer returns to the knob's height, 50 to the right of where it was let go. From the
    // silent end that gives .25, as 50 is a quarter of a travel of 200.
    rig().stage().pointerMove(rig().stage().pointer() + Point{50, 400});
    EXPECT_EQ(music(), .25);
    // Closing the panel, pausing and going on again must not reset the volume. The tap on zoom1
    // then starts an effect, whose channel must have the same .25 as the music.
    play("release\ntap _soundmc._closeBtn pausebut pauseMc.MC zoom1");
    EXPECT_EQ(music(), .25);
    EXPECT_EQ(rig().audio.channels.at(rig().audio.last).volume, .25);
}

using Record = Playing;

TEST_F(Record, WithNoHelpPageLeavesTwoButtonsDead) {
    changeRecords([](GameRecord& record) { record.helpPage.reset(); });
    play(R"(
        slot 1
        tap helpbtn WRFD
        expect pages 0
        tap wrenfieldbtn
        expect pages 1)");
}

TEST_F(Record, ItsPlayPageReachesEachSharePageAsOneValue) {
    changeRecords([](GameRecord& record) {
        // The address has a question mark, an ampersand and a hash of its own. Put in unescaped,
        // its h=2 would be read as a separate parameter of the share page and the part after the
        // hash would be cut off.
        record.Game_url = "https://a.test/p?g=1&h=2#top";
        record.Game_Name = "Lock & Key";
    });
    play("slot 1\ntap google_btn facebook_btn twitter_btn WalkThroughMc commentMc");
    const std::string page = "https%3A%2F%2Fa.test%2Fp%3Fg%3D1%26h%3D2%23top";
    using testing::FieldsAre;
    // Only the end of each address is compared, so the pages of the services may change without
    // breaking this test. The last two entries need only exist and have false as their second
    // field.
    EXPECT_THAT(rig().device.pages, ElementsAre(FieldsAre(EndsWith("?url=" + page), true),
                                                FieldsAre(EndsWith("?u=" + page + "&t=Lock%20%26%20Key"), true),
                                                FieldsAre(EndsWith("?status=" + page), true),
                                                FieldsAre(testing::_, false), FieldsAre(testing::_, false)));
}

TEST_F(Record, MayAskForASecondBanner) {
    play("slot 1");
    EXPECT_THAT(game().adverts.requests, ElementsAre("game"));
    changeRecords([](GameRecord& record) { record.bannerAtPlayStart = true; });
    play("slot 1");
    // Changing the records builds a new application, so this list starts empty, and both requests
    // come from the one play just started.
    EXPECT_THAT(game().adverts.requests, ElementsAre("game", "game"));
}

}  // namespace
}  // namespace lk
