#pragma once

#include "engine/gamecontainer.hpp"
#include "host/shell.hpp"
#include "patterns/view.hpp"

namespace lk {

struct ListedGame {
    int slot;
    std::string name;
    std::function<GameRecord()> record;
    std::function<std::vector<View>()> views;
};

/// The games of games.cmake.
std::vector<ListedGame> listedGames();

/// The host and the games on one stage, with whatever services it is handed.
class Application final : public Pinned {
public:
    /// Throws if the host's own module cannot be loaded.
    Application(const Services& services, const std::vector<ListedGame>& games);

    Stage& stage() { return stage_; }
    Clip& hostRoot() { return host_.root(); }
    /// Null unless a game is loaded.
    gamecontainer* game() const;

private:
    Catalogue catalogue_;
    Stage stage_;
    Module host_;
};

}  // namespace lk
