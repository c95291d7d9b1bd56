#pragma once

#include <memory>
#include <vector>

#include "runtime/module.hpp"

namespace lk {

/// Red on whatever the player just entered or let go that was refused: the dials, the key, the item itself, so that
/// it is seen where the player looks, sound or none. It stays until the next touch. Locks, pads and drops share it.
class Refusals {
public:
    explicit Refusals(Module& module);

    void show(Clip& clip);

private:
    /// Ends the glows of the touches before this one.
    void touched();

    struct Glowing {
        std::weak_ptr<Clip> clip;
        long touch = 0;  ///< the press that it came with, or that came before it
    };
    Stage& stage_;
    std::vector<Glowing> glowing_;
};

}  // namespace lk
