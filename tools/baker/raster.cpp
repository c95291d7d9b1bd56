/*
 * Holds a picture as a cairo surface and gives it the steps needed before encoding: measuring,
 * cropping, spreading colours, tiling and rounding opacity. JPEG cannot hold opacity, so `jpeg`
 * writes the colours and `alphaPng` the opacity alone. Some methods draw through a pen and others
 * touch the pixels directly. The latter go through `pixels`, which flushes cairo's pending
 * drawing, and must mark the surface dirty after a change.
 */
#include "tools/baker/raster.hpp"

#include <turbojpeg.h>

#include <stdexcept>

namespace lk::baker {
namespace {

int alphaOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

cairo_status_t appendTo(void* text, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(text)->append(data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Raster::Raster(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // cairo reports a failure through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("picture too large");
}

// One span can cover all rows because a row of 32-bit pixels has no padding. It is writable even
// from a const method.
std::span<std::uint32_t> Raster::pixels() const {
    cairo_surface_flush(surface_.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width()) * height()};
}

Rect Raster::boundsOf(int leastAlpha) const {
    const auto all = pixels();
    const auto shows = [&](std::uint32_t pixel) { return alphaOf(pixel) >= leastAlpha; };
    Rect box;
    for (int y = 0; y < height(); ++y) {
        const auto row = all.subspan(static_cast<std::size_t>(y) * width(), width());
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        // The base of the reverse iterator is one past the last match: pixels 3 to 7 give x 3 and
        // width 5.
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        box = box.united({double(first - row.begin()), double(y), double(end - first), 1});
    }
    return box;
}

Rect Raster::solidBounds() const {
    // A picture that is faint all over has nothing at 220, so any visible pixel counts instead.
    const Rect solid = boundsOf(220);
    return solid.empty() ? boundsOf(1) : solid;
}

bool Raster::opaque() const {
    return std::ranges::all_of(pixels(), [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
}

// The size drops any fraction of the box. Parts of the box outside the picture come out
// transparent.
Raster Raster::cropped(const Rect& box) const {
    Raster part(static_cast<int>(box.w), static_cast<int>(box.h));
    const Pen pen = part.pen();
    cairo_set_source_surface(pen.get(), surface_.get(), -box.x, -box.y);
    cairo_paint(pen.get());
    return part;
}

Raster Raster::resized(int newWidth, int newHeight, cairo_filter_t filter) const {
    Raster result(newWidth, newHeight);
    const Pen pen = result.pen();
    cairo_scale(pen.get(), double(newWidth) / width(), double(newHeight) / height());
    cairo_set_source_surface(pen.get(), surface_.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), filter);
    cairo_paint(pen.get());
    return result;
}

// Undoes the premultiplying: a channel of 64 at alpha 128 becomes 127 at alpha 255. Clear pixels
// stay clear, as they have no colour to recover.
void Raster::makeEveryTraceOpaque() {
    for (auto& pixel : pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) { return std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift; };
        pixel = 0xff000000 | channel(16) | channel(8) | channel(0);
    }
    cairo_surface_mark_dirty(surface_.get());
}

Raster Raster::colours() const {
    Raster result(width(), height());
    // A new pen paints opaque black, which remains where no pass has any colour.
    cairo_paint(result.pen().get());
    // Coarse to fine: each pass covers the last wherever it has any colour of its own.
    for (const int step : {16, 4, 1}) {
        // Rounds up so that a small picture keeps at least one pixel: a width of 100 at step 16
        // gives 7.
        Raster coarse = resized((width() + step - 1) / step, (height() + step - 1) / step, CAIRO_FILTER_GOOD);
        coarse.makeEveryTraceOpaque();
        // The nearest filter keeps each block fully opaque or clear; a smoother one would bring
        // back soft edges.
        result.blend(coarse.resized(width(), height(), CAIRO_FILTER_NEAREST), CAIRO_OPERATOR_OVER);
    }
    return result;
}

Raster Raster::seamless() const {
    Raster tile = cropped({0, 0, double(width()), double(height())});
    // The second pass rolls the result of the first, so both pairs of edges end up matching.
    for (const Point across : {Point{double(width()), 0}, Point{0, double(height())}}) {
        const Raster rolled = tile.cropped({0, 0, double(width()), double(height())});
        const Owned<cairo_pattern_t, cairo_pattern_destroy> edges(
            cairo_pattern_create_linear(0, 0, across.x, across.y));
        // Here x is the offset and y the opacity of the rolled copy. At 1024 pixels it covers the
        // outer 10 or so fully and is gone by about 77.
        for (const Point stop : {Point{.01, 1}, Point{.075, 0}, Point{.925, 0}, Point{.99, 1}}) {
            cairo_pattern_add_color_stop_rgba(edges.get(), stop.x, 0, 0, 0, stop.y);
        }
        const Pen pen = tile.pen();
        // Half a roll brings the middle of the picture to its edges, where neighbouring pixels
        // already fit together.
        cairo_set_source_surface(pen.get(), rolled.surface_.get(), across.x / 2, across.y / 2);
        cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_REPEAT);
        cairo_mask(pen.get(), edges.get());
    }
    return tile;
}

// Rounds to the nearest step: 16 levels make a step of 17, so alpha 100 becomes 102. Needs at
// least two levels; full opacity stays 255 if `levels - 1` divides 255.
void Raster::roundOpacityTo(int levels) {
    const int step = 255 / (levels - 1);
    for (auto& pixel : pixels()) pixel = std::uint32_t((alphaOf(pixel) + step / 2) / step * step) << 24;
    cairo_surface_mark_dirty(surface_.get());
}

void Raster::blend(const Raster& over, cairo_operator_t mode) {
    const Pen brush = pen();
    cairo_set_operator(brush.get(), mode);
    cairo_set_source_surface(brush.get(), over.surface_.get(), 0, 0);
    cairo_paint(brush.get());
}

std::string Raster::jpeg(int quality, bool fullChroma) const {
    const Owned<void, tjDestroy> encoder(tjInitCompress());
    const int sampling = fullChroma ? TJSAMP_444 : TJSAMP_420;
    // The worst case for this sampling, which must match the call below, since the encoder may not
    // enlarge the buffer. The call then sets `size` to the bytes used.
    auto size = tjBufSize(width(), height(), sampling);
    std::string bytes(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    if (tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(pixels().data()), width(), 0, height(),
                    TJPF_BGRX, &out, &size, sampling, quality, TJFLAG_NOREALLOC) != 0) {
        throw std::runtime_error(tjGetErrorStr2(encoder.get()));
    }
    bytes.resize(size);
    return bytes;
}

std::string Raster::alphaPng() const {
    const Owned<cairo_surface_t, cairo_surface_destroy> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width(), height()));
    const Pen pen(cairo_create(mask.get()));
    // A surface with alpha only keeps just the opacity of what is painted on it.
    cairo_set_source_surface(pen.get(), surface_.get(), 0, 0);
    cairo_paint(pen.get());
    std::string bytes;
    cairo_surface_write_to_png_stream(mask.get(), appendTo, &bytes);
    return bytes;
}

}  // namespace lk::baker
