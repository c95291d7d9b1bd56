/*
 * Keeps the row of item slots in step with its clips on the track and its records in the store.
 * hideinventary makes the slots anew for a play and reads or clears each record; later changes
 * through fill, setHeld and rearrange are written back. Slot numbers given to callers run from 1,
 * with 0 for none, while slots_ counts from 0. scrolledTo_ holds the scroll's goal even while the
 * container is still moving.
 */
#include "engine/strip.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

std::string recordKey(std::size_t index) {
    return "inven" + std::to_string(index + 1);
}

}  // namespace

Clip& Strip::mcContainer() const {
    return game_.gameMc["mcContent"]["mcContainer"];
}

void Strip::hideinventary() {
    lastobj.reset();
    slots_.clear();
    slots_.reserve(inventaryitemcount);
    for (std::size_t index = 0; index < inventaryitemcount; ++index) {
        Clip& clip = mcContainer()['i' + std::to_string(index + 1)];
        Slot& slot = slots_.emplace_back(Slot{clip.shared(), clip.pose.position});
        clip.gotoAndStop(1);
        clip.childrenTakePointer = false;
        // Free first: readRecord returns early on a record it cannot use, and the slot must then
        // be empty.
        slot.free();
        game_.progress.savePresent() ? readRecord(index) : writeRecord(index);
        armItemName(index);
    }
}

void Strip::readRecord(std::size_t index) {
    const auto record = game_.progress.store().get<Store::List>(recordKey(index)).value_or(Store::List{});
    if (record.size() < 4 || record[0] != Store::Scalar(true)) return;
    const auto* visible = std::get_if<bool>(&record[1]);
    const auto* kind = std::get_if<int>(&record[2]);
    // Kind 0 is refused, so with five names the kinds 1 to 4 pass; the upper bound also keeps
    // nameOf within the list.
    if (visible == nullptr || kind == nullptr || *kind < 1 || *kind >= std::ssize(game_.record.strInventoryObject))
        return;
    Slot& slot = slots_[index];
    slot.placed = true;
    slot.clip->visible = *visible;
    slot.clip->gotoAndStop(*kind);
}

void Strip::writeRecord(std::size_t index) {
    const Slot& slot = slots_[index];
    // The second value is true even for an item hidden by its open close-up, so that a save
    // continued later shows it again.
    game_.progress.store().set(recordKey(index),
                               slot.placed ? Store::List{true, true, slot.kind(), slot.strName()} : Store::List{});
}

void Strip::restore() {
    for (std::size_t index = 0; index < slots_.size(); ++index) writeRecord(index);
}

void Strip::armItemName(std::size_t index) {
    // By place, not by reference: the slots are made anew at each play.
    const bool hover = game_.record.itemNameTrigger == ItemNameTrigger::hover;
    Clip& clip = *slots_[index].clip;
    clip.on(hover ? On::over : On::press, hover ? "mouseOver" : "mouseOver1",
            [this, index](const Event&) { game_.playScreen.showItemName(nameOf(slots_.at(index))); });
    clip.on(hover ? On::out : On::release, hover ? "mouseOut" : "mouseOut1", [this, index](const Event&) {
        // A press that opens a close-up hides its slot from under the pointer; the name stays until the release.
        const Slot& slot = slots_.at(index);
        if (slot.clip->visible || !slot.placed) game_.playScreen.showItemName("");
    });
}

std::string Strip::nameOf(const Slot& slot) const {
    return game_.record.strInventoryObject.at(slot.kind());
}

std::vector<int> Strip::kinds() const {
    std::vector<int> held;
    for (const auto& slot : slots_) {
        if (slot.placed) held.push_back(slot.kind());
    }
    return held;
}

int Strip::checkEmpyplace() const {
    const auto free = std::ranges::find(slots_, false, &Slot::placed);
    return free == slots_.end() ? 0 : static_cast<int>(free - slots_.begin()) + 1;
}

void Strip::fill(int number, int kind) {
    // A number of 0, meaning a full strip, makes at throw instead of writing outside the slots.
    Slot& slot = slots_.at(number - 1);
    slot.clip->gotoAndStop(kind);
    slot.placed = slot.clip->visible = true;
    slot.sendHome();
    writeRecord(number - 1);
}

void Strip::inerwindowfun() {
    for (const auto& [when, kinds] : game_.record.usedItems) {
        if (!game_.progress.reached(when)) continue;
        for (const int kind : kinds) visiblefalse(kind);
    }
}

void Strip::setHeld(int kind, bool held) {
    const auto slot = std::ranges::find(slots_, kind, &Slot::kind);
    if (slot == slots_.end()) return;
    slot->placed = slot->clip->visible = held;
    rearrange();
}

void Strip::rearrange() {
    // Closes one gap of one slot: A, free, C, D becomes A, C, D, free. Two free slots in a row end
    // the pass, so it relies on items being taken out one at a time, as setHeld does.
    for (std::size_t index = 0; index + 1 < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        Slot& next = slots_[index + 1];
        if (slot.placed) continue;
        if (!next.placed) break;
        slot.clip->gotoAndStop(next.kind());
        slot.clip->visible = next.clip->visible;
        slot.placed = true;
        slot.sendHome();
        // A hidden item is one whose close-up is open; lastobj follows it, so that showOpened
        // finds it in its new slot.
        if (!slot.clip->visible) lastobj = index;
        next.free();
        next.sendHome();
    }
    restore();
}

void Strip::hideOpened(Slot& slot) {
    slot.clip->visible = false;
    lastobj = &slot - slots_.data();
}

void Strip::showOpened() {
    // The close-up may have used its own item up.
    if (lastobj) slots_[*lastobj].clip->visible = slots_[*lastobj].placed;
}

void Strip::ScrollbarContentExampleView() {
    removeScrollBar();
    mcScrollbar = std::make_unique<ScrollBar>(game_.module, game_.gameMc["_mcScrollbar"], game_.gameMc["mcContent"],
                                              [this](double position) { update(position); });
}

void Strip::update(double position) {
    const double range = mcContainer().localBounds().h - stageRect.h;
    // Rounds to a whole unit: content 400 taller than the stage at position .5 gives a y of -200.
    scrolledTo_ = -std::floor(range * position + .5);
    game_.module.scheduler().tween(mcContainer(), {.duration = 500, .y = scrolledTo_, .ease = Ease::exponentialOut});
}

Point Strip::bringIntoView(int number) {
    Clip& container = mcContainer();
    const Slot& slot = slots_.at(number - 1);
    // Where the slot stands once the strip has scrolled to its goal.
    const auto atGoal = [&](const auto& measure) {
        // Puts the container at its goal just for the measuring and then back, so that a running
        // scroll is not disturbed.
        const double now = std::exchange(container.pose.position.y, scrolledTo_);
        const auto measured = measure();
        container.pose.position.y = now;
        return measured;
    };
    const Rect shown = atGoal([&] { return slot.clip->boundsOnStage(); });
    const bool inView = shown.y >= touchSize && shown.y + shown.h <= stageRect.h;
    if (!inView && mcScrollbar) {
        const double range = container.localBounds().h - stageRect.h;
        // Aims the slot's home at mid-stage: a home.y of 500, a stage height of 600 and a range of
        // 400 give .5, so the container goes to -200 and the slot to 300.
        if (range > 0) mcScrollbar->scrollTo((slot.home.y - stageRect.h / 2) / range);
    }
    // Measured anew, because scrollTo can have moved the goal through update.
    return atGoal([&] { return slot.clip->toStage().apply({}); });
}

}  // namespace lk
