/*
 * Passes the content's calls on to the engine's parts and to the module's scheduler and stage. It
 * keeps no state of its own: gameMc, progress, backFrame and languge are references into the
 * container, so a write to backFrame changes the tap router's field. The calls add no checks
 * before they pass on.
 */
#include "engine/game_face.hpp"

#include "engine/gamecontainer.hpp"
#include "engine/refused.hpp"

namespace lk {

// Binds the router's backFrame, so the container must have built its router first; it declares its
// face after it.
GameFace::GameFace(gamecontainer& game)
    : gameMc(game.gameMc),
      progress(game.progress),
      backFrame(game.router.backFrame),
      languge(game.languge),
      game_(game) {}

bool GameFace::standsAt(const std::string& label) const {
    return game_.standsAt(label);
}

void GameFace::enablefalse() {
    game_.enablefalse();
}

void GameFace::enabletrue() {
    game_.enabletrue();
}

void GameFace::lockContainer() {
    game_.lockContainer();
}

void GameFace::unlockContainer() {
    game_.unlockContainer();
}

void GameFace::object_takenfun(Clip& object, int kind, const std::string& variable, int value) {
    game_.pickUps.object_takenfun(object, kind, variable, value);
}

// A null button makes each tap on a dial test the combination.
void GameFace::openLock(Clip& clip, const CombinationLock& lock, Clip* button) {
    game_.locks.openLock(clip, lock, button);
}

void GameFace::Click_Movefun(Clip& clip, const Opening& opening) {
    game_.locks.Click_Movefun(clip, opening);
}

// clip takes the tap and plays is what moves; plays is held weakly, so a tap does nothing once it
// is gone.
void GameFace::Click_Movefun(Clip& clip, const Opening& opening, Clip& plays) {
    game_.locks.Click_Movefun(clip, opening, plays);
}

void GameFace::visiblefalse(int kind) {
    game_.strip.visiblefalse(kind);
}

void GameFace::visibletrue(int kind) {
    game_.strip.visibletrue(kind);
}

void GameFace::rearrange() {
    game_.strip.rearrange();
}

void GameFace::moregameclickfun() {
    game_.links.moregameclickfun();
}

void GameFace::playsound(const std::string& name) {
    game_.playsound(name);
}

void GameFace::showRefused(Clip& clip) {
    game_.refusals.show(clip);
}

void GameFace::endAfter(Milliseconds delay) {
    game_.ending.endAfter(delay);
}

void GameFace::endTornDown(Milliseconds delay) {
    game_.ending.endTornDown(delay);
}

// Straight to the scheduler, since the container's own after returns no id to cancel.
Scheduler::TimerId GameFace::after(Milliseconds delay, Scheduler::Action action) {
    return game_.module.scheduler().after(delay, std::move(action));
}

void GameFace::cancel(Scheduler::TimerId delay) {
    game_.module.scheduler().cancel(delay);
}

void GameFace::tween(Node& node, const Tween& tween, Scheduler::Action done) {
    game_.module.scheduler().tween(node, tween, std::move(done));
}

void GameFace::startDrag(Clip& clip) {
    game_.module.stage().startDrag(clip);
}

void GameFace::stopDrag() {
    game_.module.stage().stopDrag();
}

Listeners& GameFace::stageListeners() {
    return game_.module.stageListeners();
}

}  // namespace lk
