#pragma once

// Turns what the runtime wants drawn into pixels of the size at which it will be drawn.

#include <SDL_ttf.h>

#include "platform/sdl.hpp"
#include "runtime/services.hpp"

namespace lk {

/// Throws if the picture is damaged. May run on any thread.
Surface decodePicture(const Archive& archive, const Picture& picture, int width, int height);

/// The glow around a decoded picture, `margin` pixels wider on every side.
Surface glowAround(SDL_Surface& picture, const Glow& glow, int margin);

/// Draws lines of text with a dark outline, in the font that the modules carry.
class Typesetter final : public Pinned {
public:
    Typesetter() { TTF_Init(); }
    ~Typesetter() override;

    Surface line(const Archive& archive, const Text& text, double pixelsPerUnit);

private:
    std::string fontFile_;
    Owned<TTF_Font, TTF_CloseFont> font_;
};

}  // namespace lk
