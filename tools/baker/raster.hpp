#pragma once

#include <cairo.h>

#include <cstdint>
#include <span>
#include <string>

#include "runtime/geometry.hpp"
#include "runtime/owned.hpp"

namespace lk::baker {

using Pen = Owned<cairo_t, cairo_destroy>;

/// Pixels with premultiplied alpha, transparent at first.
class Raster {
public:
    Raster(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Pen pen() { return Pen(cairo_create(surface_.get())); }

    /// The box of the pixels that are at least this opaque.
    Rect boundsOf(int leastAlpha) const;
    /// The box of the body, without its soft shadow or halo.
    Rect solidBounds() const;
    bool opaque() const;

    Raster cropped(const Rect& box) const;
    /// The colours alone, spread outwards so that neither compression nor scaling darkens an edge.
    Raster colours() const;
    /// Fades each edge into a half-rolled copy, so that the picture tiles.
    Raster seamless() const;
    /// Fewer steps of opacity make a smaller mask. The colours are lost.
    void roundOpacityTo(int levels);
    void blend(const Raster& over, cairo_operator_t mode);

    std::string jpeg(int quality, bool fullChroma) const;
    std::string alphaPng() const;

private:
    std::span<std::uint32_t> pixels() const;
    Raster resized(int newWidth, int newHeight, cairo_filter_t filter) const;
    void makeEveryTraceOpaque();

    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace lk::baker
