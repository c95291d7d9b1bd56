#pragma once

#include "tools/playtest/rig.hpp"

namespace lk {

/// Plays with the pointer alone. An action made of several steps settles between them; what follows its last step
/// is the caller's affair. Each throws PlayFailure if a player could not do it.
class Player {
public:
    explicit Player(Rig& rig) : rig_(rig) {}

    /// A point where the hit test gives the clip or one within it; nothing if it is out of reach.
    std::optional<Point> reach(const Clip& clip) const;

    void moveTo(Point point);
    void press();
    void release();
    /// Fails unless the clip is in reach.
    void hover(const Clip& clip);
    /// Moves to where it stands, even if it is hidden, covered or locked and something else, or nothing, is hit there.
    void pointAt(const Node& node);
    void tap(const Clip& clip);
    void drag(const Clip& clip, Point by);
    void dragOnto(const Clip& clip, const Node& target);

    void slot(int number);
    void home();
    /// Taps the dial until it shows the frame.
    void turn(const Clip& dial, int frame);
    /// Scrolls the strip until the item can be pressed.
    Clip& bringItem(int kind);
    void go(const std::string& label);
    /// A hotspot to the label that can be tapped now; null if there is none.
    Clip* hotspotInReach(const std::string& label) const;

private:
    bool backOut();
    /// The room to walk to next, on the way to one that has a hotspot to the label.
    std::optional<std::string> nextRoom(const std::string& label) const;

    Rig& rig_;
};

}  // namespace lk
