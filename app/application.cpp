/*
 * Loads the host module first, then fills the catalogue with one factory per listed game, and only
 * then runs the shell that is handed it.
 */
#include "app/application.hpp"

namespace lk {

Application::Application(const Services& services, const std::vector<ListedGame>& games)
    : stage_(services), host_(stage_, "Host") {
    if (const auto& game = host_.library().manifest().game; !game.empty()) {
        throw std::runtime_error("Host.zip holds " + game + ", not the hub");
    }
    for (const auto& game : games) {
        catalogue_[moduleOfDoor(game.slot)] = {
            game.name, [game](Module& module) {
                // The tables are assembled at each call of the factory; the lambda holds its own
                // copy of the listing, so the caller's vector may be gone by then.
                return std::make_unique<gamecontainer>(module, assemble({game.record(), game.views()}));
            }};
    }
    host_.run(std::make_unique<Shell>(host_, catalogue_));
}

gamecontainer* Application::game() const {
    const Module* loaded = dynamic_cast<const Shell&>(*host_.program()).hub().loadedModule();
    return loaded != nullptr ? dynamic_cast<gamecontainer*>(loaded->program()) : nullptr;
}

}  // namespace lk
