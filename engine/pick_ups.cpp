/*
 * Carries a tapped object into the strip: the tap checks for a free slot and hides the object, an
 * icon that the pick-ups share flies to that slot, and the landing fills it and writes the
 * progress variable. enablefalse and enabletrue bracket the flight, and nothing is stored until
 * the icon lands.
 */
#include "engine/pick_ups.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {

void PickUps::object_takenfun(Clip& object, int kind, const std::string& variable, int value) {
    object.arm(On::tap, "object_takenfunfalse",
               [this, pickUp = PickUp{kind, {variable, value + 1}}](const Event& event) {
                   object_takenfunfalse(*event.current, pickUp);
               });
}

void PickUps::object_takenfunfalse(Clip& object, const PickUp& pickUp) {
    // With the strip full the tap does nothing, and the object stays armed for a later try.
    if (game_.strip.checkEmpyplace() == 0) return;
    game_.playsound("itemcollect");
    object.visible = false;
    clickFunction(pickUp);
    object.disarm(On::tap, "object_takenfunfalse");
}

void PickUps::clickFunction(PickUp pickUp) {
    pickUp.play = game_.ending.playsEnded();
    game_.enablefalse();
    Clip& icon = game_.gameMc["_tween1"];
    icon.gotoAndStop(pickUp.kind);
    // Whole again: the last flight left it small.
    icon.pose = Pose{.position = game_.gameMc.toStage().inverse().apply(game_.module.stage().pointer())};
    icon.visible = true;
    icon.raise();
    tweenOncompleteFunction(icon, pickUp);
}

void PickUps::tweenOncompleteFunction(Clip& icon, const PickUp& pickUp) {
    const int slotNumber = game_.strip.checkEmpyplace();
    // The strip scrolls so that the player sees where the item lands.
    const Point target = game_.gameMc.toStage().inverse().apply(game_.strip.bringIntoView(slotNumber));
    // The flight takes 800 ms and the strip's own scroll 500 ms, so the strip has come to rest
    // when the icon lands.
    game_.module.scheduler().tween(icon, {.duration = 800, .x = target.x, .y = target.y, .scale = .5},
                                   [this, slotNumber, &icon, pickUp] { OncompleteFunction(slotNumber, icon, pickUp); });
}

void PickUps::OncompleteFunction(int slotNumber, Clip& icon, const PickUp& pickUp) {
    icon.visible = false;
    // The save was cleared when the play ended.
    if (pickUp.play != game_.ending.playsEnded()) return;
    game_.strip.fill(slotNumber, pickUp.kind);
    game_.progress.set(pickUp.writes.variable, pickUp.writes.value);
    game_.progress.markSaved();
    game_.enabletrue();
}

}  // namespace lk
