/*
 * Replaces the clock, the audio, the device and the log with versions that touch nothing outside
 * the process. Time stands still until a caller sets it, and requests are kept as plain state that
 * can be read back. Sounds have no natural end, so the audio itself limits how many finished ones
 * it remembers.
 */
#pragma once

// Services that only remember what was asked of them.

#include <map>
#include <mutex>
#include <vector>

#include "runtime/services.hpp"

namespace lk {

struct VirtualClock final : Clock {
    Milliseconds time = 0;

    Milliseconds now() const override { return time; }
};

/// A sound plays until it is stopped.
struct SilentAudio final : Audio {
    struct Playing {
        SoundData sound;
        double volume;
        bool looped;
    };

    std::map<Channel, Playing> channels;
    // Raised before use, so the first channel is 1, and a number is not given out twice.
    Channel last = 0;

    Channel play(const SoundData& sound, double volume, bool looped) override {
        constexpr Channel remembered = 32;
        // Drops one-off sounds far behind the newest, which would otherwise pile up. When last is
        // 40, channels below 8 go, but looped ones stay until they are stopped.
        std::erase_if(channels,
                      [&](const auto& entry) { return !entry.second.looped && entry.first < last - remembered; });
        channels[++last] = {sound, volume, looped};
        return last;
    }
    void setVolume(Channel channel, double volume) override {
        // Without the test, operator[] would create an entry, and a stopped channel would seem to
        // play again.
        if (playing(channel)) channels[channel].volume = volume;
    }
    void stop(Channel channel) override { channels.erase(channel); }
    void stopAll() override { channels.clear(); }
    bool playing(Channel channel) const override { return channels.contains(channel); }

    /// Null if no looped sound plays.
    const Playing* music() const {
        // The map is ordered, so with several loops the oldest is found. The pointer holds until
        // that channel is stopped.
        const auto found = std::ranges::find_if(channels, [](const auto& entry) { return entry.second.looped; });
        return found != channels.end() ? &found->second : nullptr;
    }
};

struct NotingDevice final : Device {
    // In the order of opening, the newest at the back.
    std::vector<Page> pages;
    bool awake = false;
    bool landscape = false;
    bool hand = false;

    void keepAwake(bool on) override { awake = on; }
    void fixLandscape() override { landscape = true; }
    void showHandCursor(bool on) override { hand = on; }
    void openPage(const Page& page) override { pages.push_back(page); }
};

class NotingLog final : public Log {
public:
    void notice(const std::string& line) override {
        const std::lock_guard lock(mutex_);
        notices_.push_back(line);
    }
    // Takes no lock, so errors must be reported and taken on one thread, unlike notices.
    void handlerError(const std::string& line) override { errors_.push_back(line); }

    std::vector<std::string> takeNotices() {
        const std::lock_guard lock(mutex_);
        // Hands the lines over and leaves the list empty, so a notice is taken once.
        return std::exchange(notices_, {});
    }
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    std::mutex mutex_;  ///< the save writer has a thread of its own
    std::vector<std::string> notices_;
    std::vector<std::string> errors_;
};

}  // namespace lk
