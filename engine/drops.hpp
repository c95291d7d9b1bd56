#pragma once

#include <optional>

#include "engine/strip.hpp"

namespace lk {

/// What a press on an item does: it opens the item's close-up, or drags it to where the game's drop rules may take it.
class Drops {
public:
    explicit Drops(gamecontainer& game) : game_(game) {}

    void arm();
    void disarm();
    /// The drag cues go once the player has made a first drop: a use flag is set.
    void hideCuesOnceUsed();

private:
    /// The press on a slot.
    void downFun(std::size_t index);
    /// The release, anywhere.
    void upFun();
    /// The pointer leaves the stage.
    void upFun1();

    bool matches(const DropRule& rule, int kind, const Clip& dragged) const;
    void apply(const DropRule& rule, Strip::Slot& slot);
    /// Plays the target, as the rule says.
    void act(const DropRule& rule, const ClipPtr& target);

    /// The pressed slot, which is then let go of; null if none is pressed.
    Strip::Slot* letGo();

    gamecontainer& game_;
    std::optional<std::size_t> globalMc;  ///< the pressed slot's place in the strip, from the press to the release
};

}  // namespace lk
