/*
 * Draws a list of pictures with plain SDL calls on a software renderer, as a yardstick for the
 * runtime's own drawing. For each picture the matrix is turned into a place, a size and an angle,
 * and the file name with the rounded size forms the key of a texture. A texture is decoded, masked
 * and shrunk when its key first comes up, and afterwards it is just copied. The count of bytes
 * shown uses the same key and rounding, so it agrees with what drawing keeps.
 */
#include "tools/bench/sdl_alone.hpp"

#include <SDL_image.h>

#include <cmath>
#include <numbers>

namespace lk::bench {
namespace {

// The matrices are applied without further scaling, so one unit of the list is one pixel here.
constexpr int width = 1280;
constexpr int height = 800;

struct Placed {
    SDL_FRect rect;
    double degrees;
    SDL_RendererFlip flip;
};

/// Where the renderer puts a picture: its top left corner, its size on the screen, and its turn.
Placed placed(const Matrix& m, const Rect& rect) {
    const Point corner = m.apply(rect.corner());
    // The lengths that the matrix gives to a unit step across and a unit step down. With a = 0 and
    // b = 2 a picture becomes twice as wide, and its angle is 90 degrees.
    const double across = std::hypot(m.a, m.b);
    const double down = std::hypot(m.c, m.d);
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    return {{float(corner.x), float(corner.y), float(rect.w * across), float(rect.h * down)},
            std::atan2(m.b, m.a) * 180 / std::numbers::pi,
            mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

Surface loaded(const Archive& archive, const std::string& file, const char* type) {
    // Kept in a variable, since the image is decoded from these bytes before the function returns.
    const std::string bytes = archive.read(file);
    return Surface(required(IMG_LoadTyped_RW(streamOver(bytes), 1, type), file));
}

// One file at two sizes makes two textures. Opacity is no part of the key, because draw() sets it
// anew for each item.
std::string keyOf(const Picture& picture, SDL_Point size) {
    return picture.file + ' ' + std::to_string(size.x) + 'x' + std::to_string(size.y);
}

// Rounds to whole pixels, so that 100.4 and 99.8 share the texture of size 100.
SDL_Point sizeOf(const Placed& where) {
    return {int(std::lround(where.rect.w)), int(std::lround(where.rect.h))};
}

}  // namespace

SdlAlone::SdlAlone()
    : surface_(blankSurface(width, height, SDL_PIXELFORMAT_RGB888)),
      renderer_(required(SDL_CreateSoftwareRenderer(surface_.get()), "no renderer")) {}

Texture SdlAlone::decode(const Archive& archive, const Picture& picture, SDL_Point size) {
    const Surface colours = loaded(archive, picture.file + ".jpg", "JPG");
    // In this format a pixel is one 32-bit word with its opacity in the top byte, which the loop
    // below relies on.
    Surface whole(required(SDL_ConvertSurfaceFormat(colours.get(), SDL_PIXELFORMAT_ARGB8888, 0), "no memory"));
    if (picture.masked) {
        // SDL has no call that takes opacity from a grey picture, so this loop is the least that it takes.
        const Surface mask = loaded(archive, picture.file + ".png", "PNG");
        for (int y = 0; y < whole->h; ++y) {
            // Rows are found by the pitch, since a row in memory can be longer than its pixels.
            auto* pixel =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(whole->pixels) + std::ptrdiff_t{y} * whole->pitch);
            // Read as one byte for each pixel, so the mask has to be an 8-bit picture at least as
            // large as the colours.
            const Uint8* alpha = static_cast<const Uint8*>(mask->pixels) + std::ptrdiff_t{y} * mask->pitch;
            // Keeps the colour and replaces the opacity: 0xff102030 under a mask value of 0x80
            // becomes 0x80102030.
            for (int x = 0; x < whole->w; ++x) pixel[x] = (pixel[x] & 0xffffffU) | Uint32{alpha[x]} << 24U;
        }
    }
    // A picture smaller than half a pixel rounds to 0, and a surface needs at least one pixel each
    // way.
    const Surface shrunk = blankSurface(std::max(1, size.x), std::max(1, size.y));
    SDL_SoftStretchLinear(whole.get(), nullptr, shrunk.get(), nullptr);
    Texture texture(required(SDL_CreateTextureFromSurface(renderer_.get(), shrunk.get()), "no texture"));
    // Without blending, the opacity from the mask would have no effect on the copy.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlAlone::draw(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const DrawItem& item : list) {
        const auto* picture = std::get_if<Picture>(&item.content);
        if (picture == nullptr || item.glow || item.archive == nullptr) continue;
        const Placed where = placed(item.matrix, picture->rect);
        const SDL_Point size = sizeOf(where);
        const std::string key = keyOf(*picture, size);
        auto found = held_.find(key);
        if (found == held_.end()) found = held_.emplace(key, decode(*item.archive, *picture, size)).first;
        SDL_Texture* texture = found->second.get();
        // Set before each copy, as items with the same key share the texture. An alpha of 0.5
        // gives 128.
        SDL_SetTextureAlphaMod(texture, Uint8(std::lround(255 * item.alpha)));
        // The plain copy where it will do, since the turning one is far slower on the software renderer.
        const SDL_FPoint pivot{0, 0};
        // The exact comparison is enough: for an upright picture atan2 gets 0 and a positive
        // number, and returns exactly 0.
        if (where.degrees == 0 && where.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_.get(), texture, nullptr, &where.rect);
        } else {
            SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &where.rect, where.degrees, &pivot, where.flip);
        }
    }
}

long SdlAlone::bytesShown(const DrawList& list) {
    std::map<std::string, long> shown;
    for (const DrawItem& item : list) {
        const auto* picture = std::get_if<Picture>(&item.content);
        if (picture == nullptr || item.glow) continue;
        const SDL_Point size = sizeOf(placed(item.matrix, picture->rect));
        // Assigned and not added, so a picture shown twice at one size counts once, just as it is
        // held once. At four bytes a pixel, 100 by 50 makes 20,000.
        shown[keyOf(*picture, size)] = 4L * size.x * size.y;
    }
    long bytes = 0;
    for (const auto& [key, each] : shown) bytes += each;
    return bytes;
}

}  // namespace lk::bench
