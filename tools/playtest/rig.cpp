/*
 * Hosts the application for the tools and moves its virtual clock. Time passes in wait, which
 * advances the clock and updates the stage; settle repeats that, jumping to the next due moment,
 * until the game is at rest. Nodes are looked up by dotted path, and what cannot be found is
 * thrown as a PlayFailure that names the path.
 */
#include "tools/playtest/rig.hpp"

#include <cmath>
#include <sstream>

namespace lk {
namespace {

constexpr Milliseconds displayFrame = 1000.0 / 60;
constexpr Milliseconds patience = 30'000;

}  // namespace

Rig::Rig(const std::filesystem::path& saves, std::vector<ListedGame> games, const std::filesystem::path& modules)
    : games_(std::move(games)), files_(modules, saves, log) {
    restart();
}

void Rig::restart() {
    // The old application must be gone before the new one is made, as both use the same services.
    // The clock, the log and the folder of saves carry on.
    application_.reset();
    device.pages.clear();
    application_ = std::make_unique<Application>(Services{clock, audio, files_, device, log}, games_);
}

gamecontainer& Rig::game() const {
    gamecontainer* loaded = loadedGame();
    if (loaded == nullptr) throw PlayFailure("expected a game to be loaded, found none");
    return *loaded;
}

Node* Rig::find(const std::string& path) {
    const bool fromHost = path.starts_with("host.");
    // `host.gameMc.home` starts at the host's root and looks for `gameMc`, then `home`. Other
    // paths start at the game's track and give null while no game is loaded.
    Node* node = fromHost ? &host() : loadedGame() != nullptr ? &game().gameMc : nullptr;
    std::istringstream names(fromHost ? path.substr(path.find('.') + 1) : path);
    for (std::string name; std::getline(names, name, '.');) {
        const auto* holder = dynamic_cast<Clip*>(node);
        // A name below a text field gives null, and the names after it keep it null.
        node = holder != nullptr ? holder->findNode(name) : nullptr;
    }
    return node;
}

Node& Rig::node(const std::string& path) {
    if (Node* found = find(path)) return *found;
    throw PlayFailure("expected a clip " + path + ", found none" +
                      (loadedGame() != nullptr ? " at " + game().gameMc.label() : " and no game"));
}

Clip& Rig::clip(const std::string& path) {
    if (auto* found = dynamic_cast<Clip*>(&node(path))) return *found;
    throw PlayFailure("expected a clip " + path + ", found a text field");
}

void Rig::wait(Milliseconds time) {
    // The clock and the update it causes form one step, so `around` sees them together.
    around([&] {
        clock.time += time;
        stage().update();
    });
}

bool Rig::settled() {
    const gamecontainer* loaded = loadedGame();
    return !stage().pending() && (loaded == nullptr || (!loaded->inputLocked() && !loaded->gameMc.anyPlaying()));
}

void Rig::settle() {
    for (const Milliseconds start = clock.time; !settled();) {
        // These 30 seconds are virtual time, not time spent waiting.
        if (clock.time - start > patience) {
            // An error that cut a handler short may be why the game never came to rest, so it is
            // reported in place of the timeout.
            failOnHandlerErrors();
            throw PlayFailure(std::string("expected the game to settle, found it ") +
                              (game().inputLocked() ? "locked" : "moving") + " after 30 seconds at " +
                              game().gameMc.label());
        }
        // With nothing due, or something due already, the step is one display frame: 16.67 rounds
        // up to 17. Something due in 249.3 gives 250. A step is thus never zero, and the loop
        // reaches its time limit.
        const Milliseconds toNext = stage().nextDue().value_or(clock.time) - clock.time;
        // Whole milliseconds, so that rounding never makes a script's wait fall just short of a delay of its length.
        wait(std::ceil(toNext > 0 ? toNext : displayFrame));
    }
}

void Rig::failOnHandlerErrors() {
    const auto errors = log.takeErrors();
    if (!errors.empty()) throw PlayFailure("expected no error in a handler, found: " + errors.front());
}

void Rig::shot(const std::string& file) {
    OffScreen screen(int(stageRect.w), int(stageRect.h), log);
    screen.draw(stage().drawList());
    screen.savePng(file);
}

}  // namespace lk
