#include "engine/gamecontainer.hpp"

#include "settings.hpp"

namespace lk {

gamecontainer::gamecontainer(Module& owner, Game tables)
    : module(owner),
      game(std::move(tables)),
      container(owner.root()["gamecontainer"]),
      gameMc(container["gameMc"]),
      progress(game, owner.store(record.storeName)) {
    init();
}

void gamecontainer::init() {
    main();
    gameMc.stop();
    gamecontaineraddFrameScriptsToLabels();
}

void gamecontainer::main() {
    adverts = {record.portalGameId, settings::portalUserId, module.root().shared()};
    using enum AdvertClient::Signal;
    for (const auto signal : {closed, started, received, siteNotAllowed, runningLocally, interfaceNotLoaded}) {
        adverts.handlers[signal] = [] {};
    }
    adverts.debug = true;
    showbanner();
}

void gamecontainer::gamecontaineraddFrameScriptsToLabels() {
    const auto gameHandler1 = [this](Clip&) { addFrameScriptsToLabels(); };  // the first-frame hook
    gameMc.setScript(1, gameHandler1);
}

void gamecontainer::addFrameScriptsToLabels() {
    std::map<std::string, LabelHandler> routes{
        {"add", [](gamecontainer& self) { self.title.addHandler(); }},
        {"start", [](gamecontainer& self) { self.title.startHandler(); }},
        {"inst", [](gamecontainer& self) { self.title.instHandler(); }},
        {"game", [](gamecontainer& self) { self.playScreen.gameHandler(); }},
        {"cong", [](gamecontainer& self) { self.ending.congHandler(); }},
    };
    routes.insert(game.routes.begin(), game.routes.end());
    for (const auto& [label, frame] : gameMc.symbol().labels) {
        // A place that the art declares bare needs no row: arriving there only records it.
        if (!routes.contains(label) && isContentLabel(label) && isBare(gameMc, label)) {
            routes.emplace(label, [label](gamecontainer& self) {
                if (!isItemCloseUp(label)) self.progress.recordLabel(label);
            });
        }
        if (!routes.contains(label)) continue;
        gameMc.setScript(frame, [this, handler = routes.at(label)](Clip&) { handler(*this); });
    }
}

void gamecontainer::playsound(const std::string& name) {
    if (sound.effctsound) module.playSound(name, sound.volumse);
}

void gamecontainer::resets() {
    sound = {};
    progress.resets();
}

void gamecontainer::resetAndClear() {
    resets();
    progress.store().clear();
}

}  // namespace lk
