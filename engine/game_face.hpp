#pragma once

// All that a game's content may touch of its container: the engine's operations and fields, the scene track and the
// progress variables. The collaborators behind them stay the engine's own.

#include "engine/locks.hpp"
#include "engine/progress.hpp"
#include "runtime/scheduler.hpp"

namespace lk {

class GameFace {
public:
    explicit GameFace(gamecontainer& game);

    Clip& gameMc;                ///< the scene track
    Progress& progress;          ///< the progress variables and their store
    std::string& backFrame;      ///< where "downbtn" leads; every view sets it
    const std::string& languge;  ///< the label to which translated clips go

    bool standsAt(const std::string& label) const;

    /// The input lock over the scene track, and apart from it the container's own pointer switch.
    void enablefalse();
    void enabletrue();
    void lockContainer();
    void unlockContainer();

    void object_takenfun(Clip& object, int kind, const std::string& variable, int value);
    void openLock(Clip& clip, const CombinationLock& lock, Clip* button);
    void Click_Movefun(Clip& clip, const Opening& opening);
    void Click_Movefun(Clip& clip, const Opening& opening, Clip& plays);
    void visiblefalse(int kind);
    void visibletrue(int kind);
    void rearrange();
    void moregameclickfun();
    void playsound(const std::string& name);
    /// Glows red a moment, as a refused lock does.
    void showRefused(Clip& clip);

    /// The ending: after a delay, or torn down at once and shown after it.
    void endAfter(Milliseconds delay);
    void endTornDown(Milliseconds delay);

    /// A one-shot delay, which can be cancelled.
    Scheduler::TimerId after(Milliseconds delay, Scheduler::Action action);
    void cancel(Scheduler::TimerId delay);
    void tween(Node& node, const Tween& tween, Scheduler::Action done = {});
    void startDrag(Clip& clip);
    void stopDrag();
    /// Pointer events anywhere on the stage.
    Listeners& stageListeners();

private:
    gamecontainer& game_;
};

}  // namespace lk
