#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/sdl.hpp"
#include "runtime/services.hpp"

namespace lk {

/// Effects as decoded chunks, and one looped sound as streamed music. The device is opened for the first sound; if
/// there is none, everything is silent.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(Log& log) : log_(log) {}
    ~SdlAudio() override;

    Channel play(const SoundData& sound, double volume, bool looped) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;
    bool playing(Channel channel) const override;

private:
    bool open();
    bool startMusic(const SoundData& sound);
    bool startEffect(const SoundData& sound, double volume);
    /// The mixer's number for a channel that still plays an effect; -1 if it does not.
    int voiceOf(Channel channel) const;
    void stopMusic();

    Log& log_;
    std::optional<bool> opened_;
    Channel last_ = 0;
    std::array<Channel, 8> voices_{};
    std::map<std::weak_ptr<const std::string>, Owned<Mix_Chunk, Mix_FreeChunk>, std::owner_less<>> chunks_;
    Channel musicChannel_ = 0;
    SoundData musicData_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace lk
