/*
 * Makes surfaces at the size they are drawn, from archived pictures and from text. A picture's
 * JPEG colours and optional PNG mask are decoded, joined into four-byte pixels and then scaled, in
 * bands unless the height grows. A glow is the blurred alpha of such a picture in one colour. Text
 * goes through a font that is opened at the first line and kept for later ones.
 */
#include "platform/bitmaps.hpp"

#include <SDL_image.h>

#include <span>
#include <vector>

namespace lk {
namespace {

template <class Pixel>
std::span<Pixel> row(const SDL_Surface& surface, int y) {
    // Steps by `pitch`, since rows may be padded. The span counts `w` elements, so for three-byte
    // colours read as bytes it covers a third of the row, and `joined` walks on from its start.
    return {reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

Surface load(const Archive& archive, const std::string& file, const char* type) {
    const std::string bytes = archive.read(file);
    return Surface(required(IMG_LoadTyped_RW(streamOver(bytes), 1, type), file));
}

/// Some rows of the colours and their mask, if there is one, at four bytes a pixel.
Surface joined(const SDL_Surface& colours, const SDL_Surface* mask, int top, int rows, Uint32 format) {
    Surface band = blankSurface(colours.w, rows, format);
    for (int y = 0; y < rows; ++y) {
        const Uint8* from = row<Uint8>(colours, top + y).data();
        for (Uint32& pixel : row<Uint32>(*band, y)) {
            pixel = Uint32{from[0]} << 16U | Uint32{from[1]} << 8U | from[2];
            from += 3;
        }
        if (mask == nullptr) continue;
        const Uint8* alpha = row<Uint8>(*mask, top + y).data();
        for (Uint32& pixel : row<Uint32>(*band, y)) pixel |= Uint32{*alpha++} << 24U;
    }
    return band;
}

Surface resized(Surface picture, int width, int height) {
    // Linear sampling skips pixels when it more than halves, so a small window gets there in steps.
    while (picture->w != width || picture->h != height) {
        // Halves until the target is near: 1000 wide to 200 goes 500, 250, 200. Growing takes one
        // step.
        Surface next =
            blankSurface(std::max(width, picture->w / 2), std::max(height, picture->h / 2), picture->format->format);
        SDL_SoftStretchLinear(picture.get(), nullptr, next.get(), nullptr);
        picture = std::move(next);
    }
    return picture;
}

/// Averages each value with its neighbours `stride` apart.
void boxBlur(std::vector<int>& values, std::ptrdiff_t stride, int radius) {
    const std::vector<int> before = values;
    for (std::ptrdiff_t i = 0; i < std::ssize(values); ++i) {
        int sum = 0;
        for (auto at = i - radius * stride; at <= i + radius * stride; at += stride) {
            if (at >= 0 && at < std::ssize(before)) sum += before[at];
        }
        values[i] = sum / (2 * radius + 1);
    }
}

SDL_Color colourOf(unsigned rgb) {
    return {Uint8(rgb >> 16U), Uint8(rgb >> 8U), Uint8(rgb), 255};
}

}  // namespace

Surface decodePicture(const Archive& archive, const Picture& picture, int width, int height) {
    Surface colours = load(archive, picture.file + ".jpg", "JPG");
    const Surface mask = picture.masked ? load(archive, picture.file + ".png", "PNG") : nullptr;
    // `joined` reads three colour bytes and one mask byte at the same place, so another layout or
    // a smaller mask would take it out of bounds.
    if (colours->format->format != SDL_PIXELFORMAT_RGB24 ||
        (mask && (mask->format->BytesPerPixel != 1 || mask->w != colours->w || mask->h != colours->h))) {
        throw std::runtime_error(picture.file + " is damaged");
    }
    const Uint32 format = mask ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    if (height > colours->h) return resized(joined(*colours, mask.get(), 0, colours->h, format), width, height);

    // Shrunk a band at a time, which spares a second copy of the whole picture.
    constexpr int bandRows = 64;
    Surface whole = blankSurface(width, height, format);
    // Neighbouring bands share their border, so no row is lost or read twice: 1000 rows shrunk to
    // 300 give the first band rows 0 to 212 and the second 213 to 426. As the height does not
    // grow, each band has at least one row.
    const auto source = [&](int y) { return (y * colours->h + height / 2) / height; };
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        const Surface band =
            resized(joined(*colours, mask.get(), source(top), source(top + rows) - source(top), format), width, rows);
        for (int y = 0; y < rows; ++y) std::ranges::copy(row<Uint32>(*band, y), row<Uint32>(*whole, top + y).begin());
    }
    return whole;
}

Surface glowAround(SDL_Surface& picture, const Glow& glow, int margin) {
    Surface halo = blankSurface(picture.w + 2 * margin, picture.h + 2 * margin);
    SDL_Rect middle{margin, margin, picture.w, picture.h};
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&picture, nullptr, halo.get(), &middle);

    std::vector<int> alpha;
    for (int y = 0; y < halo->h; ++y) {
        for (const Uint32 pixel : row<Uint32>(*halo, y)) alpha.push_back(int(pixel >> 24U));
    }
    // The list is flat, so a sideways window near a row's end runs into the next row. With margin
    // 8 the radius is 4: the first blur spreads the picture out to column 4, and the window gets
    // no further than column 3, which is still empty.
    for (const int stride : {1, halo->w, 1, halo->w}) boxBlur(alpha, stride, margin / 2);
    auto blurred = alpha.begin();
    for (int y = 0; y < halo->h; ++y) {
        // Strengthened, since the blur leaves only half at the outline.
        for (Uint32& pixel : row<Uint32>(*halo, y)) {
            // A blurred 40 gives 120, and anything from 85 up gives 255, before `glow.alpha`
            // scales it. The colour must leave its top byte zero, or it would mix with the alpha.
            pixel = Uint32(std::min(255, *blurred++ * 3) * glow.alpha) << 24U | glow.colour;
        }
    }
    return halo;
}

Typesetter::~Typesetter() {
    // Members outlive this body, so the font is closed by hand while the library still runs.
    font_.reset();
    TTF_Quit();
}

Surface Typesetter::line(const Archive& archive, const Text& text, double pixelsPerUnit) {
    const int size = std::max(1, static_cast<int>(std::lround(text.size * pixelsPerUnit)));
    if (!font_) {
        // Kept in a member because the font goes on reading from these bytes while it is open.
        fontFile_ = archive.read("font.ttf");
        font_.reset(required(TTF_OpenFontRW(streamOver(fontFile_), 1, size), "the font"));
    }
    TTF_SetFontSize(font_.get(), size);
    const auto render = [&](unsigned colour, int outline) {
        TTF_SetFontOutline(font_.get(), outline);
        return Surface(required(TTF_RenderUTF8_Blended(font_.get(), text.words.c_str(), colourOf(colour)), text.words));
    };
    const int outline = std::max(1, size / 10);
    Surface edged = render(0x140c08, outline);
    // The outlined text is larger by `outline` on each side, so the fill is set in by as much.
    SDL_Rect inside{outline, outline, 0, 0};
    SDL_BlitSurface(render(text.colour, 0).get(), nullptr, edged.get(), &inside);
    return edged;
}

}  // namespace lk
