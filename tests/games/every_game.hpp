#pragma once

#include <gtest/gtest.h>

#include "tools/playtest/player.hpp"
#include "tools/playtest/temporary_folder.hpp"

namespace lk {

/// For the names of the tests.
inline void PrintTo(const ListedGame& game, std::ostream* out) {
    *out << game.name;
}

/// Each listed game, freshly loaded.
class EveryGame : public testing::TestWithParam<ListedGame> {
protected:
    void SetUp() override { load(); }

    void load() {
        player.slot(GetParam().slot);
        rig.settle();
    }

    const TemporaryFolder saves;
    Rig rig{saves.path()};
    Player player{rig};
    const GameRecord record = GetParam().record();
    const std::vector<View> views = GetParam().views();
};

/// The first child of that name that the symbol has on the frame; null if there is none.
inline const Placement* placed(const Symbol& symbol, const std::string& name, int frame) {
    const auto child = std::ranges::find_if(
        symbol.children, [&](const Placement& one) { return one.name == name && one.existsAt(frame); });
    return child != symbol.children.end() ? &*child : nullptr;
}

}  // namespace lk
