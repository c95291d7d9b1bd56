/*
 * Plays effects on eight mixer voices and one loop as music, and opens the device on the first
 * call to play. Each play takes a new channel number from last_, which startEffect notes in
 * voices_ or startMusic in musicChannel_. The other methods look a number up there, so one that
 * was silent, replaced or finished matches nothing and is ignored.
 */
#include "platform/sdl_audio.hpp"

namespace lk {
namespace {

int level(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::~SdlAudio() {
    // Empty and false both differ from true, so nothing is closed that was not opened. Chunks and
    // music go before the mixer that made them.
    if (opened_ != true) return;
    stopAll();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::open() {
    // A failure is remembered too, so the device is tried and reported once.
    if (!opened_) {
        opened_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (*opened_) Mix_AllocateChannels(static_cast<int>(voices_.size()));
        if (!*opened_) log_.notice(std::string("no sound: ") + SDL_GetError());
    }
    return *opened_;
}

Audio::Channel SdlAudio::play(const SoundData& sound, double volume, bool looped) {
    ++last_;
    if (!open()) return last_;
    if (looped) Mix_VolumeMusic(level(volume));
    if (!(looped ? startMusic(sound) : startEffect(sound, volume))) {
        log_.notice(std::string("cannot play a sound: ") + SDL_GetError());
    }
    return last_;
}

bool SdlAudio::startMusic(const SoundData& sound) {
    stopMusic();
    musicData_ = sound;
    music_.reset(Mix_LoadMUSType_RW(streamOver(*sound), MUS_OGG, 1));
    // A loop starts in the middle of its own echo, so it is faded in.
    if (!music_ || Mix_FadeInMusic(music_.get(), -1, 400) != 0) return false;
    musicChannel_ = last_;
    return true;
}

bool SdlAudio::startEffect(const SoundData& sound, double volume) {
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.expired(); });
    auto& chunk = chunks_[sound];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(streamOver(*sound), 1));
    if (!chunk) return false;
    const int idle = Mix_GroupAvailable(-1);
    // With all eight voices busy, the ninth effect takes over the oldest one, whose channel number
    // is overwritten and so counts as stopped.
    const int voice = idle >= 0 ? idle : std::max(0, Mix_GroupOldest(-1));
    voices_.at(voice) = last_;
    Mix_Volume(voice, level(volume));
    return Mix_PlayChannel(voice, chunk.get(), 0) >= 0;
}

int SdlAudio::voiceOf(Channel channel) const {
    const auto voice = static_cast<int>(std::ranges::find(voices_, channel) - voices_.begin());
    // Unused voices hold 0, so channel 0 must not match; finished ones keep their number, so the
    // mixer is asked as well.
    return channel != 0 && voice < std::ssize(voices_) && Mix_Playing(voice) != 0 ? voice : -1;
}

bool SdlAudio::playing(Channel channel) const {
    return (channel != 0 && channel == musicChannel_) || voiceOf(channel) >= 0;
}

void SdlAudio::setVolume(Channel channel, double volume) {
    if (const int voice = voiceOf(channel); voice >= 0) {
        Mix_Volume(voice, level(volume));
    } else if (playing(channel)) {
        Mix_VolumeMusic(level(volume));
    }
}

void SdlAudio::stop(Channel channel) {
    if (const int voice = voiceOf(channel); voice >= 0) {
        Mix_HaltChannel(voice);
    } else if (playing(channel)) {
        stopMusic();
    }
}

void SdlAudio::stopAll() {
    if (opened_ != true) return;
    Mix_HaltChannel(-1);
    stopMusic();
}

void SdlAudio::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
    musicData_.reset();
    musicChannel_ = 0;
}

}  // namespace lk
