/*
 * Sets one game up on the engine and gives the scene track its scripts. The constructor vets the
 * save, starts the advert client, stops the track and puts a hook on frame 1; when that runs, it
 * gives each routed label's frame its handler. From then on, arriving at a label drives the title,
 * the play screen, the ending or the game's content. resets and resetAndClear put progress and
 * sound back.
 */
#include "engine/gamecontainer.hpp"

#include "engine/save_check.hpp"
#include "runtime/stage.hpp"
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
    vetSave();
    main();
    gameMc.stop();
    gamecontaineraddFrameScriptsToLabels();
}

void gamecontainer::vetSave() {
    Store& store = progress.store();
    // Unknown keys go first, so that they alone do not get a save set aside.
    store.keepOnly([this](const std::string& key) { return writesKey(game, key); });
    if (couldHaveWritten(game, store)) return;
    module.stage().services().log.notice("the save of " + record.Game_Name +
                                         " holds what the game never writes, and is set aside");
    store.setAside();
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
    using Handler = std::function<void()>;
    std::map<std::string, Handler> routes{
        {"add", [this] { title.addHandler(); }},    {"start", [this] { title.startHandler(); }},
        {"inst", [this] { title.instHandler(); }},  {"game", [this] { playScreen.gameHandler(); }},
        {"cong", [this] { ending.congHandler(); }},
    };
    for (const auto& route : game.routes) {
        // emplace keeps an existing entry, so a game's route cannot replace one of the five above.
        // The handler is held by reference into game.routes, which is const.
        routes.emplace(route.first, [this, &handler = route.second] {
            handler(face);
            // After the handler, so that cues it shows are hidden again.
            drops.hideCuesOnceUsed();
        });
    }
    for (const auto& [label, frame] : gameMc.symbol().labels) {
        // A place that the art declares bare needs no row: arriving there only records it.
        if (!routes.contains(label) && isContentLabel(label) && isBare(gameMc, label)) {
            routes.emplace(label, [this, place = label] {
                if (!isItemCloseUp(place)) progress.recordLabel(place);
            });
        }
        if (!routes.contains(label)) continue;
        gameMc.setScript(frame, [handler = routes.at(label)](Clip&) { handler(); });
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
    // Resets first: clearing last leaves the store empty whatever resets wrote.
    resets();
    progress.store().clear();
}

}  // namespace lk
