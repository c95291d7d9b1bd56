/*
 * Handles an item of the strip from press to release. downFun records the slot's index in globalMc
 * and either opens a close-up or starts a drag; upFun tries the game's drop rules and sends the
 * item home, while upFun1 ends the drag at the stage's edge without trying any. Both take the slot
 * through letGo, which clears globalMc, so whichever event comes first ends the press and the
 * other finds nothing.
 */
#include "engine/drops.hpp"

#include "engine/gamecontainer.hpp"
#include "engine/refused.hpp"

#include <cmath>

namespace lk {
namespace {

constexpr Milliseconds boardDelay = 10;

/// Brings a slot that was left at the stage's edge out from under the top bar and the scroll bar, so that it can be
/// pressed again.
void keepInReach(const Strip::Slot& slot) {
    Point& position = slot.clip->pose.position;
    if (position == slot.home) return;
    // Clamping is done in stage coordinates and the result mapped back, since a pose is relative
    // to the parent. With a touchSize of 40, x would stay between 20 and the home's x, and y
    // between 60 and stageRect.h - 20.
    const Matrix toStage = slot.clip->parent()->toStage();
    const double margin = touchSize / 2;
    const double top = touchSize + margin;
    const Rect reach{margin, top, toStage.apply(slot.home).x - margin, stageRect.h - top - margin};
    position = toStage.inverse().apply(reach.clamp(toStage.apply(position)));
}

void hideCues(Clip& clip) {
    for (Clip* child : clip.childClips()) {
        if (child->symbol().className == "dragCue") child->visible = false;
        hideCues(*child);
    }
}

bool isUseFlag(const std::string& variable) {
    // "iKey_hit" counts, "key_hit" and "iKey" do not.
    return variable.starts_with('i') && variable.find("_hit") != std::string::npos;
}

}  // namespace

void Drops::hideCuesOnceUsed() {
    const auto& variables = game_.record.variables;
    const bool used = std::ranges::any_of(
        variables, [this](const std::string& variable) { return isUseFlag(variable) && game_.progress[variable] > 0; });
    if (used) hideCues(game_.gameMc);
}

void Drops::arm() {
    // By place, not by reference: the strip's slots are made anew at each play.
    for (std::size_t index = 0; index < game_.strip.slots().size(); ++index) {
        game_.strip.slots()[index].clip->arm(On::press, "downFun", [this, index](const Event&) { downFun(index); });
    }
    game_.module.stageListeners().add(On::leave, "upFun1", [this](const Event&) { upFun1(); });
    game_.module.stageListeners().add(On::release, "upFun", [this](const Event&) { upFun(); });
}

void Drops::disarm() {
    if (const Strip::Slot* slot = letGo()) {
        game_.module.stage().stopDrag();
        slot->sendHome();
    }
    for (const auto& slot : game_.strip.slots()) slot.clip->off(On::press, "downFun");
    game_.module.stageListeners().remove(On::leave, "upFun1");
    game_.module.stageListeners().remove(On::release, "upFun");
}

Strip::Slot* Drops::letGo() {
    // The index is cleared even when the strip, made anew with fewer slots, no longer has that
    // place.
    const auto index = std::exchange(globalMc, std::nullopt);
    return index && *index < game_.strip.slots().size() ? &game_.strip.slots()[*index] : nullptr;
}

void Drops::downFun(std::size_t index) {
    if (globalMc) return;
    Strip::Slot& slot = game_.strip.slots().at(index);
    game_.playScreen.showItemName(game_.strip.nameOf(slot));
    globalMc = index;
    slot.clip->raise();

    const auto closeUp = game_.record.closeUps.find(slot.kind());
    if (closeUp == game_.record.closeUps.end()) return game_.module.stage().startDrag(*slot.clip);
    game_.playScreen.showTrio(false);
    // From "main1" a press stores "main1" and opens the close-up; a further press inside it stops
    // here, so lastFrame keeps "main1".
    if (isItemCloseUp(game_.gameMc.label())) return;
    game_.router.lastFrame = game_.gameMc.label();
    game_.strip.hideOpened(slot);
    game_.gameMc.gotoAndStop(closeUp->second);
}

void Drops::upFun() {
    Strip::Slot* slot = letGo();
    if (slot == nullptr) return;
    game_.playScreen.showItemName("");
    game_.module.stage().stopDrag();
    const int kind = slot->kind();  // a rule may move another item into the slot
    const Matrix toStage = slot->clip->parent()->toStage();
    const Point moved = toStage.apply(slot->clip->pose.position) - toStage.apply(slot->home);
    bool used = false;
    // The loop does not stop at a match: every rule that matches acts, and later ones are tested
    // against the progress and label that earlier ones left.
    for (const auto& rule : game_.game.dropRules) {
        if (!matches(rule, kind, *slot->clip)) continue;
        apply(rule, *slot);
        used = true;
    }
    // Only now, since the rules' hit tests need the item where it was dropped.
    slot->clip->pose.position = slot->home;
    // An item carried out and let go where nothing takes it says so as it flies back; a tap or a short slip does not.
    if (!used && std::hypot(moved.x, moved.y) > touchSize) game_.refusals.show(*slot->clip);
}

void Drops::upFun1() {
    const Strip::Slot* slot = letGo();
    if (slot == nullptr) return;
    game_.module.stage().stopDrag();
    keepInReach(*slot);
}

bool Drops::matches(const DropRule& rule, int kind, const Clip& dragged) const {
    if (rule.kind != kind || !game_.standsAt(rule.label)) return false;
    if ((!rule.repeats && game_.progress.reached(rule.writes)) || !game_.progress.reached(rule.guard)) return false;
    const Clip& target = game_.gameMc[rule.target];
    return standsAt(target, rule.targetState) && target.hitTest(dragged);
}

void Drops::apply(const DropRule& rule, Strip::Slot& slot) {
    // Owned here, so that the clip outlives a jump or the board's delay even if the scene track
    // drops it.
    const ClipPtr target = game_.gameMc[rule.target].shared();
    slot.clip->visible = false;
    slot.placed = rule.kept;
    game_.progress.set(rule.writes.variable, rule.writes.value);
    hideCues(game_.gameMc);

    if (!rule.jumpTo.empty()) {
        if (!rule.kept) game_.strip.rearrange();
        return game_.gameMc.gotoAndStop(rule.jumpTo);
    }
    if (!rule.board) {
        // Locked before act, which may unlock again; the other order would leave input off.
        game_.enablefalse();
        act(rule, target);
        if (!rule.kept) game_.strip.rearrange();
        return;
    }
    (*target)[rule.board->part].visible = true;
    game_.strip.rearrange();
    // With a set of three marks, the first two drops stop here with input still on; the third sets
    // the completion, locks input and plays the target after boardDelay.
    if (!game_.progress.reached(rule.board->set)) return;
    game_.progress.set(rule.board->completion, 1);
    game_.enablefalse();
    game_.after(boardDelay, [this, &rule, target] { act(rule, target); });
}

void Drops::act(const DropRule& rule, const ClipPtr& target) {
    rule.action(*target);
    // An action that moved the scene track took away the clip whose end would have unlocked input.
    if (!target->onDisplay()) game_.enabletrue();
}

}  // namespace lk
