#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tools/playtest/script.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {

using Json = nlohmann::json;

/// The hub's slots.
inline constexpr int quorrelSlot = 1;
inline constexpr int brimwickSlot = 2;
inline constexpr int ownGameSlot = 1;

View& rowOf(std::vector<View>& views, const std::string& label);

/// The real application, with short cuts into the middle of a game.
class Playing : public testing::Test {
protected:
    Playing() { rig_.emplace(saves_.path()); }

    Rig& rig() { return rig_.value(); }  // NOLINT(bugprone-unchecked-optional-access): set from the start
    gamecontainer& game() { return rig().game(); }

    /// Runs lines of a play script. A line that does not hold ends the test.
    void play(const std::string& script);

    /// Starts the application again and loads the slot with this as its whole store. Does not settle.
    void load(int slot, const Json& store);
    /// The same with a sound save: its label, its strip and its other keys.
    void resume(int slot, const std::string& label, const std::vector<int>& kinds = {}, Json store = Json::object());
    /// What the game set aside of its save, which is then removed.
    std::string takeSaveSetAside(int slot);
    /// Starts the application again with a change to every game's record.
    void changeRecords(const std::function<void(GameRecord&)>& change);
    /// Starts the application again with a change to every game's rows, so that a test can try its own rows on a
    /// built game's art.
    void changeViews(const std::function<void(std::vector<View>&)>& change);
    /// Starts the application again with the tests' own small game in slot 1, on these rows (see tests/fixture/).
    void useOwnGame(const std::vector<View>& views);
    /// Starts the application again on other modules.
    void useModules(const std::filesystem::path& folder) { rig_.emplace(saves_.path(), listedGames(), folder); }

    /// The names of the effects that the script starts, in order.
    std::vector<std::string> effectsOf(const std::string& script);

private:
    TemporaryFolder saves_;
    std::optional<Rig> rig_;
};

}  // namespace lk
