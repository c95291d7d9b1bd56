#pragma once

#include <filesystem>

#include "app/application.hpp"
#include "platform/disk_files.hpp"
#include "platform/sdl_screen.hpp"
#include "tools/playtest/fakes.hpp"

namespace lk {

/// Something that a player cannot do, or a check that does not hold.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real application on the built modules, with no window and on a virtual clock.
class Rig final : public Pinned {
public:
    explicit Rig(const std::filesystem::path& saves, std::vector<ListedGame> games = listedGames(),
                 const std::filesystem::path& modules = modulesFolder());

    VirtualClock clock;
    SilentAudio audio;
    NotingDevice device;
    NotingLog log;
    /// Called before each step of time and each pointer event, with that step to run; for those who measure them.
    std::function<void(const std::function<void()>&)> around = [](const auto& step) { step(); };

    const std::vector<ListedGame>& games() const { return games_; }
    Stage& stage() { return application_->stage(); }
    Clip& host() { return application_->hostRoot(); }
    /// Null unless a game is loaded.
    gamecontainer* loadedGame() const { return application_->game(); }
    /// Fails unless a game is loaded.
    gamecontainer& game() const;
    /// A clip or text field by its path from the scene track, or from "host"; null if there is none.
    Node* find(const std::string& path);
    /// Each fails if there is none.
    Node& node(const std::string& path);
    Clip& clip(const std::string& path);

    void wait(Milliseconds time);
    bool settled();
    /// Runs the clock until the game takes input and nothing of it moves or is pending.
    void settle();
    void restart();
    /// Fails if a handler has ended in an error since the last call.
    void failOnHandlerErrors();
    void shot(const std::string& file);

private:
    std::vector<ListedGame> games_;
    DiskFiles files_;
    std::unique_ptr<Application> application_;
};

}  // namespace lk
