#pragma once

#include <string>

#include "runtime/loader.hpp"

namespace lk {

/// The module that a door of the hub loads: "Game1" for the first.
inline std::string moduleOfDoor(int slot) {
    return "Game" + std::to_string(slot);
}

/// The list of ten games, and the one that is loaded.
class Hub {
public:
    static constexpr int slots = 10;

    Hub(Module& host, const Catalogue& games) : host_(host), games_(games) {}

    /// Gives the hub's clip its scripts.
    void construct(Clip& clip);
    /// Null unless a game is loaded.
    Module* loadedModule() const { return myLoader ? myLoader->module() : nullptr; }

private:
    void armList(Clip& clip);
    /// Starts loading the slot's module, and shows its frame.
    void loader(Clip& clip, int slot);
    void showSlot(Clip& clip);
    /// The load has completed.
    static void loading(Clip& clip, Clip& moduleRoot);
    /// Unloads the game, and goes back to the list.
    void homefun(Clip& clip);

    Module& host_;
    const Catalogue& games_;
    std::unique_ptr<Loader> myLoader;  ///< of the slot that is shown
};

}  // namespace lk
