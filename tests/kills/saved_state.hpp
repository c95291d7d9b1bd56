#pragma once

// A game's state as a save must bring it back, from the running game and from its file.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/gamecontainer.hpp"

namespace lk {

using Json = nlohmann::json;

/// What a save must bring back, taken from the running game and not from its store. Null where there is nothing to
/// save.
inline Json stateOf(const gamecontainer& game) {
    if (!game.progress.savePresent()) return {};
    Json state{{"label", game.progress.currentlabel}, {"time", game.progress.timeCount}, {"strip", game.strip.kinds()}};
    for (const auto& variable : game.record.variables) {
        if (const int value = game.progress[variable]; value != 0) state[variable] = value;
    }
    return state;
}

/// The same from a file. Throws if that is not whole.
inline Json stateIn(const std::filesystem::path& file, const GameRecord& record) {
    const Json save = std::filesystem::exists(file) ? Json::parse(std::ifstream(file)) : Json::object();
    if (!save.contains("saved")) return {};
    Json state{{"label", save.at("labelname")}, {"time", save.value("timeCount", 0)}, {"strip", Json::array()}};
    for (int slot = 1; slot <= Strip::inventaryitemcount; ++slot) {
        const Json item = save.value("inven" + std::to_string(slot), Json::array());
        if (!item.empty()) state["strip"].push_back(item.at(2));
    }
    for (const auto& variable : record.variables) {
        if (const int value = save.value(variable, 0); value != 0) state[variable] = value;
    }
    return state;
}

}  // namespace lk
