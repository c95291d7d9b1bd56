#pragma once

#include "engine/game.hpp"
#include "runtime/store.hpp"

namespace lk {

/// Whether the game writes the key to its store.
bool writesKey(const Game& game, const std::string& key);

/// Whether the store holds what the game itself could have written: slots, kinds, flags and times in the ranges that
/// play reaches, and a strip that agrees with where its items were taken. What else a damaged or foreign file holds
/// would mislead play or leave it unwinnable. A store without the mark of a save passes.
bool couldHaveWritten(const Game& game, const Store& store);

}  // namespace lk
