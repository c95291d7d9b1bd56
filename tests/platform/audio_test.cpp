/*
 * Drives the real SdlAudio through SDL's dummy driver and checks it from both sides: through the
 * channel numbers that play() returns and through SDL_mixer's own state. A looped sound goes to
 * the mixer's music, any other to an effect channel, so tests cover both paths. Notices gather in
 * one log; a test that expects some must take them itself, since TearDown fails on leftovers.
 */
#include <gmock/gmock.h>

#include "platform/disk_files.hpp"
#include "platform/sdl_audio.hpp"
#include "tools/playtest/fakes.hpp"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Sound : testing::Test {
    NotingLog log;
    SoundData click = baked("click");
    SoundData music = baked("soundBg");
    SoundData longEffect = silence();
    std::unique_ptr<SdlAudio> audio = std::make_unique<SdlAudio>(log);

    // The members, audio included, are built before this body runs. The hint therefore works
    // because the device is not opened until a sound is played, which also lets a test choose
    // another driver first.
    Sound() { useDriver("dummy"); }

    void TearDown() override {
        EXPECT_THAT(log.takeNotices(), testing::IsEmpty());
        // The audio must go while SDL is still up; left to the fixture's destructor, it would go
        // after SDL_Quit.
        audio.reset();
        SDL_Quit();
    }

    static void useDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

    SoundData baked(const std::string& name) {
        DiskFiles files(modulesFolder(), {}, log);
        return std::make_shared<const std::string>(files.openModule("Game1")->read(name + ".ogg"));
    }

    /// Sixteen seconds of it as a WAVE file, which outlasts any test.
    static SoundData silence() {
        using namespace std::string_literals;
        // The sizes are little-endian: 0x20000 bytes of data at 8000 one-byte samples a second
        // last 16.4 seconds, and the RIFF size is 36 more than the data. The s suffix keeps the
        // zero bytes, at the first of which a plain literal would end.
        const auto header = "RIFF\x24\0\2\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\2\0"s;
        // Unsigned 8-bit samples rest at 0x80, not at 0.
        return std::make_shared<const std::string>(header + std::string(0x20000, '\x80'));
    }
};

TEST_F(Sound, MusicAndEffectsHaveTheirOwnVolumesAndStops) {
    const auto loop = audio->play(music, .5, true);
    const auto effect = audio->play(longEffect, 1, false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio->setVolume(effect, .25);
    // A volume below the range counts as 0.
    audio->setVolume(loop, -3);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    audio->stop(effect);
    EXPECT_FALSE(audio->playing(effect));
    EXPECT_TRUE(audio->playing(loop));
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio->play(longEffect, 1, false);
    audio->stopAll();
    EXPECT_FALSE(audio->playing(loop));
    EXPECT_EQ(Mix_PlayingMusic() + Mix_Playing(-1), 0);
}

TEST_F(Sound, TheChannelOfASoundThatHasEndedTouchesNoLaterOne) {
    const auto oldLoop = audio->play(music, 1, true);
    const auto oldEffect = audio->play(click, 1, false);
    // Gives the click at least 20 seconds to end by itself.
    for (int waited = 0; waited < 2000 && audio->playing(oldEffect); ++waited) SDL_Delay(10);
    ASSERT_FALSE(audio->playing(oldEffect));

    const auto loop = audio->play(music, 1, true);
    const auto effect = audio->play(longEffect, 1, false);
    // The old numbers must not reach the new sounds, even where the mixer has reused the music or
    // the same effect channel for them.
    audio->stop(oldLoop);
    audio->stop(oldEffect);
    EXPECT_TRUE(audio->playing(loop));
    EXPECT_TRUE(audio->playing(effect));
}

TEST_F(Sound, ANewEffectIsHeardHoweverManyArePlaying) {
    // Forty is well beyond the eight channels that SDL_mixer starts with.
    for (int n = 0; n < 40; ++n) EXPECT_TRUE(audio->playing(audio->play(longEffect, 1, false)));
}

TEST_F(Sound, ADamagedSoundIsReportedAndSilent) {
    const auto torn = std::make_shared<const std::string>(music->substr(0, 100));
    for (const bool looped : {false, true}) {
        EXPECT_FALSE(audio->playing(audio->play(torn, 1, looped)));
        EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("cannot play")));
    }
}

TEST_F(Sound, WithNoDeviceThereIsOneLineAndSilence) {
    useDriver("none-such");
    for (const bool looped : {true, false}) {
        const auto channel = audio->play(click, 1, looped);
        // The caller gets a usable number even without a device, so the calls below need no
        // special case.
        EXPECT_NE(channel, 0);
        EXPECT_FALSE(audio->playing(channel));
        audio->setVolume(channel, .5);
        audio->stop(channel);
        audio->stopAll();
    }
    EXPECT_THAT(log.takeNotices(), ElementsAre(HasSubstr("no sound")));
}

}  // namespace
}  // namespace lk
