#pragma once

#include <map>

#include "platform/sdl.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/services.hpp"

namespace lk::bench {

/// The floor under the runtime's drawing: the same pictures decoded by SDL_image straight from the module's bytes,
/// shrunk by SDL to their size on a 1280 by 800 screen, and copied by SDL's software renderer. It keeps every
/// picture once decoded, so that a frame costs its copying alone, and it draws no text and no glows.
class SdlAlone final : public Pinned {
public:
    SdlAlone();

    /// Draws the list, decoding what it has not yet seen.
    void draw(const DrawList& list);
    /// The bytes of the pictures that the list shows.
    static long bytesShown(const DrawList& list);

private:
    Texture decode(const Archive& archive, const Picture& picture, SDL_Point size);

    Surface surface_;
    Renderer renderer_;
    std::map<std::string, Texture> held_;  ///< by file and size
};

}  // namespace lk::bench
