#include "engine/save_check.hpp"

#include <set>

#include "engine/strip.hpp"

namespace lk {
namespace {

constexpr const char* slotPrefix = "inven";

/// The slot's number, or 0 if the key names no slot.
int slotOf(const std::string& key) {
    if (!key.starts_with(slotPrefix)) return 0;
    const std::string number = key.substr(std::string_view(slotPrefix).size());
    if (number.empty() || number.size() > 2 || number[0] == '0' || !std::ranges::all_of(number, ::isdigit)) return 0;
    const int slot = std::stoi(number);
    return slot <= Strip::inventaryitemcount ? slot : 0;
}

bool present(const Store& store, const std::string& key) {
    return store.json(key).has_value();
}

/// Absent, or of that type and no less than `least`.
bool wholeNumber(const Store& store, const std::string& key, int least = 0) {
    if (!present(store, key)) return true;
    const auto value = store.get<int>(key);
    return value && *value >= least;
}

int valueOf(const Store& store, const std::string& variable) {
    return store.get<int>(variable).value_or(0);
}

bool reached(const Store& store, const Mark& mark) {
    return valueOf(store, mark.variable) >= mark.value;
}

/// The kinds in the strip, in slot order; nothing if a slot holds what the strip never writes.
std::optional<std::vector<int>> stripOf(const Game& game, const Store& store) {
    std::vector<int> kinds;
    for (int slot = 1; slot <= Strip::inventaryitemcount; ++slot) {
        const std::string key = slotPrefix + std::to_string(slot);
        if (!present(store, key)) continue;
        const auto record = store.get<Store::List>(key);
        if (!record) return std::nullopt;
        if (record->empty()) continue;
        // An occupied slot is always written shown: an item hidden in it could never be used again.
        const auto* kind = record->size() == 4 ? std::get_if<int>(&(*record)[2]) : nullptr;
        if (kind == nullptr || *kind < 1 || *kind >= std::ssize(game.record.strInventoryObject) ||
            (*record)[0] != Store::Scalar(true) || (*record)[1] != Store::Scalar(true) ||
            (*record)[3] != Store::Scalar('i' + std::to_string(*kind))) {
            return std::nullopt;
        }
        kinds.push_back(*kind);
    }
    return kinds;
}

/// Whether an item that is no longer in the strip has gone the way the game lets it go.
bool spent(const Game& game, const Store& store, int kind) {
    bool known = false;
    for (const auto& rule : game.dropRules) {
        if (rule.kind != kind) continue;
        known = true;
        if (reached(store, rule.writes)) return true;
    }
    for (const auto& used : game.record.usedItems) {
        if (std::ranges::count(used.kinds, kind) == 0) continue;
        known = true;
        if (reached(store, used.when)) return true;
    }
    // An item that opens a close-up may turn into another there, and one that no rule spends goes some way of the
    // game's own: nothing can be said of either.
    return !known || game.record.closeUps.contains(kind);
}

bool stripAgrees(const Game& game, const Store& store, const std::vector<int>& strip) {
    const std::set<int> held(strip.begin(), strip.end());
    if (held.size() != strip.size()) return false;
    // By kind, for each kind that lies somewhere to be picked up. A reward that a later stage of a view gives
    // may be tied up with what that view takes, so nothing is said of those.
    std::map<int, bool> taken;
    for (const auto& taking : game.takings) {
        if (taking.taken.value == 1) taken[taking.kind] = taken[taking.kind] || reached(store, taking.taken);
    }
    return std::ranges::all_of(taken, [&](const auto& entry) {
        const auto [kind, wasTaken] = entry;
        return held.contains(kind) ? wasTaken : !wasTaken || spent(game, store, kind);
    });
}

}  // namespace

bool writesKey(const Game& game, const std::string& key) {
    static const std::set<std::string> ownKeys{"saved", "labelname", "timeCount", "languge", "game"};
    return ownKeys.contains(key) || slotOf(key) != 0 || std::ranges::count(game.record.variables, key) != 0;
}

bool couldHaveWritten(const Game& game, const Store& store) {
    if (!present(store, "saved")) return true;
    if (store.get<std::string>("saved") != "saved") return false;
    if (const auto name = store.get<std::string>("game"); present(store, "game") && name != game.record.Game_Name) {
        return false;
    }
    // A label that leads nowhere already reads as the first room.
    if (present(store, "languge") && !store.get<std::string>("languge")) return false;
    if (!wholeNumber(store, "timeCount")) return false;
    if (!std::ranges::all_of(game.record.variables,
                             [&](const auto& variable) { return wholeNumber(store, variable); })) {
        return false;
    }
    const auto strip = stripOf(game, store);
    return strip && stripAgrees(game, store, *strip);
}

}  // namespace lk
