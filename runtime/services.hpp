#pragma once

// All that the runtime needs of the machine. platform/ has them on SDL2; tests bring their own.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/draw_list.hpp"

namespace lk {

using Milliseconds = double;

/// A base for things that are used through references and never copied.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    Pinned(Pinned&&) = delete;
    Pinned& operator=(Pinned&&) = delete;
    virtual ~Pinned() = default;
};

class Clock : public Pinned {
public:
    virtual Milliseconds now() const = 0;
};

class Screen : public Pinned {
public:
    /// Stretches the stage over the whole screen.
    virtual void draw(const DrawList& list) = 0;
};

/// The bytes of a sound file.
using SoundData = std::shared_ptr<const std::string>;

class Audio : public Pinned {
public:
    /// One playing of a sound. Never 0, and harmless once the sound has ended.
    using Channel = int;

    virtual Channel play(const SoundData& sound, double volume, bool looped) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual bool playing(Channel channel) const = 0;
};

/// A module's files.
class Archive : public Pinned {
public:
    /// Throws if the file cannot be read.
    virtual std::string read(const std::string& file) const = 0;
    /// Throws unless every file of the archive is whole and these are among them.
    virtual void checkWhole(const std::vector<std::string>& needed) const {
        for (const auto& file : needed) read(file);
    }
};

/// Why a save is not being kept as it should be, so that the player can be told.
enum class SaveTrouble {
    none,
    notWritten,  ///< the last write failed, or none can be made
    setAside,    ///< a damaged save was moved out of the way, and play started afresh
    unreadable,  ///< a save is there but cannot be read; it is left alone and not written over
};

class Files : public Pinned {
public:
    /// Throws if the module is missing or damaged.
    virtual std::unique_ptr<Archive> openModule(const std::string& name) = 0;

    /// Nothing if there is no such file, or one that cannot be read (which is then left alone); empty or garbled text
    /// for a damaged one.
    virtual std::optional<std::string> readSave(const std::string& name) = 0;
    /// Keeps a damaged file under another name.
    virtual void setSaveAside(const std::string& name) = 0;
    /// Returns at once. The file is replaced whole or not at all.
    virtual void writeSave(const std::string& name, std::string text) = 0;
    /// Waits until all writes have landed.
    virtual void flush() = 0;
    /// The worst that has happened to the save and still holds. May be called while writes are under way.
    virtual SaveTrouble trouble(const std::string& name) = 0;
};

struct Page {
    std::string address;
    bool newWindow = true;
};

class Device : public Pinned {
public:
    virtual void keepAwake(bool on) = 0;
    virtual void fixLandscape() = 0;
    virtual void showHandCursor(bool on) = 0;
    virtual void openPage(const Page& page) = 0;
};

/// Where trouble is told: to the developer, never to the player. May be called from any thread.
class Log : public Pinned {
public:
    /// Something outside the program went wrong, and play goes on.
    virtual void notice(const std::string& line) = 0;
    /// A handler ended early: the code and the art disagree.
    virtual void handlerError(const std::string& line) = 0;
};

struct Services {
    Clock& clock;
    Audio& audio;
    Files& files;
    Device& device;
    Log& log;
};

/// Runs a handler so that an error in it ends that handler only.
template <class Handler>
void guarded(Log& log, const Handler& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        log.handlerError(error.what());
    }
}

}  // namespace lk
