#pragma once

#include "engine/game.hpp"
#include "runtime/scroll_bar.hpp"

namespace lk {

/// The items that the player carries: the slots, their records in the store, and the scroll bar.
class Strip {
public:
    static constexpr int inventaryitemcount = 34;  ///< slots

    /// A freed slot goes on showing, unseen, the kind that it last held.
    struct Slot {
        ClipPtr clip;
        Point home;
        bool placed = false;  ///< occupied

        int kind() const { return clip->frame(); }
        /// The item's identity.
        std::string strName() const { return 'i' + std::to_string(kind()); }
        void free() { placed = clip->visible = false; }
        /// Back where it belongs, wherever a drag left it.
        void sendHome() const { clip->pose.position = home; }
    };

    explicit Strip(gamecontainer& game) : game_(game) {}

    /// Sets the slots up for a play: from the save if there is one, else empty.
    void hideinventary();
    /// Takes out the items that are used up.
    void inerwindowfun();
    /// Makes the scroll bar.
    void ScrollbarContentExampleView();
    void removeScrollBar() { mcScrollbar.reset(); }
    /// Scrolls the strip, and its bar with it, so that the slot (counted from 1) comes into view, unless it is there.
    /// Returns where the slot will then stand on the stage.
    Point bringIntoView(int number);

    /// Empty before the first play.
    std::vector<Slot>& slots() { return slots_; }
    /// The kinds in the occupied slots, in order.
    std::vector<int> kinds() const;
    std::string nameOf(const Slot& slot) const;
    /// The first free slot, counted from 1; 0 if there is none.
    int checkEmpyplace() const;
    /// Puts an item into the slot of that number, and stores it.
    void fill(int number, int kind);

    /// Takes the first slot that shows the kind out of the strip.
    void visiblefalse(int kind) { setHeld(kind, false); }
    /// Puts it back.
    void visibletrue(int kind) { setHeld(kind, true); }
    /// Closes the gap that a freed slot has left, and stores all slots.
    void rearrange();

    /// Hides a slot while its item's close-up is open.
    void hideOpened(Slot& slot);
    void showOpened();

private:
    void setHeld(int kind, bool held);
    /// Rewrites every slot record.
    void restore();
    void writeRecord(std::size_t index);
    void readRecord(std::size_t index);
    void armItemName(std::size_t index);
    /// Scrolls to a position from 0 to 1.
    void update(double position);
    Clip& mcContainer() const;

    gamecontainer& game_;
    std::vector<Slot> slots_;
    std::optional<std::size_t> lastobj;  ///< the slot whose close-up is, or last was, open
    std::unique_ptr<ScrollBar> mcScrollbar;
    double scrolledTo_ = 0;  ///< where the strip's container is going
};

}  // namespace lk
