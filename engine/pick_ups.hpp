#pragma once

#include "engine/game.hpp"

namespace lk {

/// Objects that a tap sends flying into the strip.
class PickUps {
public:
    explicit PickUps(gamecontainer& game) : game_(game) {}

    /// Arms an object; its landing writes `value` + 1 to the variable. Any number can be armed at once, since each
    /// clip keeps what it was armed with.
    void object_takenfun(Clip& object, int kind, const std::string& variable, int value);

private:
    struct PickUp {
        int kind;
        Mark writes;
        int play = 0;  ///< the play it was taken in; a flight that outlives it lands nowhere
    };

    /// The tap.
    void object_takenfunfalse(Clip& object, const PickUp& pickUp);
    /// Puts the fly icon at the pointer.
    void clickFunction(PickUp pickUp);
    /// The flight.
    void tweenOncompleteFunction(Clip& icon, const PickUp& pickUp);
    /// The landing.
    void OncompleteFunction(int slotNumber, Clip& icon, const PickUp& pickUp);

    gamecontainer& game_;
};

}  // namespace lk
