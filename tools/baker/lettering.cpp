/*
 * Draws words in one language as black shapes on a transparent picture, with Pango for layout and
 * cairo for pixels. `letter` finds the language by the style's name, sets up the layout, then
 * tries ever smaller sizes until the ink fits, and only then paints. The style's colour plays no
 * part in the drawing; `colourValue` gives it separately as a number. Any failure is thrown as an
 * `ArtError` carrying the layer's place in the scene file.
 */
#include "tools/baker/lettering.hpp"

#include <pango/pangocairo.h>

#include "tools/baker/art_error.hpp"

namespace lk::baker {
namespace {

// In the units of the style's size, after the language's scale but before `pixelsPerUnit`.
constexpr double smallestSize = 9;

const Language& languageOf(const Layer& layer) {
    for (const auto& language : languages) {
        if (layer.style.language == language.name) return language;
    }
    throw ArtError(layer.where, "unknown language \"" + layer.style.language + "\"");
}

void prepare(PangoLayout* layout, const Language& language) {
    PangoContext* context = pango_layout_get_context(layout);
    pango_context_set_language(context, pango_language_from_string(language.tag));
    // Hinting and coloured fringes belong to a screen, not to a picture that will be scaled.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options.get());
    // The layout caches what it measured, so it must be told that its context has new options.
    pango_layout_context_changed(layout);
}

}  // namespace

// Pango's channels have 16 bits, of which the upper 8 are kept: "#f0dcb0" parses to f0f0, dcdc and
// b0b0 and gives 0xf0dcb0.
unsigned colourValue(const Layer& layer) {
    PangoColor colour{};
    if (pango_color_parse(&colour, layer.style.colour.c_str()) == FALSE) {
        throw ArtError(layer.where, "unknown colour \"" + layer.style.colour + "\"");
    }
    return (colour.red >> 8U) << 16U | (colour.green >> 8U) << 8U | colour.blue >> 8U;
}

Raster letter(const std::string& words, const Layer& layer, int width, int height, double pixelsPerUnit) {
    const Language& language = languageOf(layer);
    // Messages quote the layer's own words, which may differ from the `words` being drawn.
    const std::string subject = "\"" + layer.words + "\" in " + language.name;
    Raster raster(width, height);
    const Pen pen = raster.pen();
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(pen.get()));
    prepare(layout.get(), language);
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    // Leaves two pixels free on each side; the drawing below starts at x = 2 to match.
    pango_layout_set_width(layout.get(), (width - 4) * PANGO_SCALE);
    // A right-to-left paragraph mirrors the alignment by itself.
    pango_layout_set_alignment(layout.get(), layer.style.align == "start" ? PANGO_ALIGN_LEFT
                                             : layer.style.align == "end" ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_CENTER);
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), language.font);
    pango_font_description_set_weight(font.get(), layer.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

    PangoRectangle ink{};
    PangoRectangle lines{};
    // Steps down by half a unit: 24 in Arabic starts at 27.6 and may go as low as 9.1, since 8.6
    // is below the limit.
    for (double size = layer.style.size * language.scale;; size -= .5) {
        if (size < smallestSize) throw ArtError(layer.where, subject + " does not fit its box");
        pango_font_description_set_absolute_size(font.get(), size * pixelsPerUnit * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
        // Ink is measured from the layout's origin, two pixels into the picture, hence the 2 on
        // both sides. A word too long to wrap sticks out here and forces a smaller size.
        if (ink.x >= -2 && ink.x + ink.width <= width - 2 && ink.height <= height) break;
    }
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw ArtError(layer.where, subject + " has a letter that no font has");
    }

    cairo_move_to(pen.get(), 2, std::clamp((height - lines.height) / 2, -ink.y, height - ink.y - ink.height));
    pango_cairo_show_layout(pen.get(), layout.get());
    return raster;
}

}  // namespace lk::baker
