#pragma once

#include "engine/drops.hpp"
#include "engine/ending.hpp"
#include "engine/game_face.hpp"
#include "engine/links.hpp"
#include "engine/locks.hpp"
#include "engine/pick_ups.hpp"
#include "engine/play_screen.hpp"
#include "engine/progress.hpp"
#include "engine/refused.hpp"
#include "engine/sound_panel.hpp"
#include "engine/strip.hpp"
#include "engine/tap_router.hpp"
#include "engine/title.hpp"
#include "runtime/advert_client.hpp"
#include "runtime/stage.hpp"

namespace lk {

/// One game on the engine: owns the engine's parts and routes the scene track's labels to their handlers.
class gamecontainer final : public Program {
public:
    gamecontainer(Module& owner, Game tables);

    Module& module;
    const Game game;
    const GameRecord& record = game.record;
    Clip& container;  ///< the module root's child that holds the scene track
    Clip& gameMc;     ///< the scene track

    AdvertClient adverts;
    Progress progress;
    SoundSettings sound;
    std::string languge = "english";  ///< the label to which translated clips go

    Links links{*this};
    Title title{*this};
    PlayScreen playScreen{*this};
    TapRouter router{*this};
    Strip strip{*this};
    PickUps pickUps{*this};
    Drops drops{*this};
    Refusals refusals{module};
    Locks locks{*this};
    Ending ending{*this};
    GameFace face{*this};  ///< what the game's content is handed

    bool standsAt(const std::string& label) const { return gameMc.label() == label; }
    /// Input lock on: nothing on the scene track takes the pointer. A switch, not a counter.
    void enablefalse() { gameMc.takesPointer = false; }
    /// Input lock off.
    void enabletrue() { gameMc.takesPointer = true; }
    /// The container's own pointer switch, over everything of the game. Apart from the input lock: neither releases
    /// the other.
    void lockContainer() { container.takesPointer = false; }
    void unlockContainer() { container.takesPointer = true; }
    /// Whether either switch keeps the pointer from the scene track.
    bool inputLocked() const { return !gameMc.takesPointer || !container.takesPointer; }
    /// Plays an effect, if effects are on.
    void playsound(const std::string& name);
    void stopAllSounds() { module.stage().services().audio.stopAll(); }
    /// A one-shot delay. The game's pause does not hold it.
    void after(Milliseconds delay, Scheduler::Action action) { module.scheduler().after(delay, std::move(action)); }
    void showbanner() { adverts.requestBanner("game"); }
    /// Progress and sound back to their start values.
    void resets();
    /// The same, and the save is gone.
    void resetAndClear();

private:
    void init();
    /// Sets a save aside that the game could not have written, and forgets keys that it never writes.
    void vetSave();
    /// Starts the advert client.
    void main();
    void gamecontaineraddFrameScriptsToLabels();
    void addFrameScriptsToLabels();
};

}  // namespace lk
