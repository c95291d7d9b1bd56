/*
 * Renders the pictures of a sheet and stores them as files. Each kind of picture works out its
 * place in stage units, renders at 1.5 pixels a unit, and hands keep() one raster for opacity and
 * one for colours. keep() compresses and writes them and returns the Print that tells where the
 * picture goes. Elements with sprites of their own are left out of the background.
 */
#include "tools/baker/studio.hpp"

#include <sstream>

#include "tools/baker/art_error.hpp"
#include "tools/baker/files.hpp"
#include "tools/baker/lettering.hpp"

namespace lk::baker {
namespace {

constexpr double pixelsPerUnit = 1.5;
constexpr int smallPicture = 20'000;  // pixels
constexpr int largePicture = 200'000;

int pixels(double units) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
}

/// Grown to even units, which are whole pixels both as baked and at one pixel a unit.
Rect snapped(const Rect& r) {
    // x 3 and width 6 become x 2 and width 8, as the right edge goes from 9 to 10; that makes 12
    // pixels.
    const Point corner{std::floor(r.x / 2) * 2, std::floor(r.y / 2) * 2};
    return {corner.x, corner.y, std::ceil(r.right() / 2) * 2 - corner.x, std::ceil(r.bottom() / 2) * 2 - corner.y};
}

/// Cuts away the empty margin of a raster that lies at `place`.
void trim(Raster& raster, Rect& place) {
    // `place` has to be snapped already: the used part is snapped relative to its corner, so the
    // new place stays on even units and the crop on whole pixels.
    const Rect used = snapped(raster.boundsOf(2).scaled(1 / pixelsPerUnit));
    raster = raster.cropped(used.scaled(pixelsPerUnit));
    place = used.moved(place.corner());
}

void darkenEdges(Raster& colours, const Rect& place) {
    const Pen pen = colours.pen();
    // The shade is centred on the scene, not on the picture, so that sprites match the background
    // they lie on. It starts at .55 of the ellipse's radius; the middle of a scene edge lies at .5
    // / .68 = .74 and gets about .19 opacity, the corners get the full .45.
    const Point middle = sceneRect.centre() - place.corner();
    cairo_scale(pen.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_translate(pen.get(), middle.x, middle.y);
    cairo_scale(pen.get(), sceneRect.w * .68, sceneRect.h * .68);
    const Owned<cairo_pattern_t, cairo_pattern_destroy> shade(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_pattern_add_color_stop_rgba(shade.get(), .55, .03, .05, .08, 0);
    cairo_pattern_add_color_stop_rgba(shade.get(), 1, .03, .05, .08, .45);
    cairo_set_source(pen.get(), shade.get());
    cairo_paint(pen.get());
}

Ids laterIn(const Scene& scene, const Drawing* drawing) {
    return scene.later.contains(drawing) ? scene.later.at(drawing) : Ids{};
}

}  // namespace

Studio::Studio(const Sheet& sheet, const Scene& scene, const Texts& texts, std::filesystem::path folder)
    : sheet_(sheet), scene_(scene), texts_(texts), folder_(std::move(folder)) {}

// Sprites are drawn apart, so the background must not show them, nor one sprite another that lies
// inside it. The set also holds the element that sprite() itself asks for.
Ids Studio::without(const Drawing* drawing) const {
    Ids ids = laterIn(scene_, drawing);
    eachLayer(sheet_.clip, [&](const Layer& layer) {
        if (layer.kind == Layer::Kind::art && layer.drawing == drawing) ids.insert(layer.selection.element);
    });
    return ids;
}

Print Studio::background() const {
    const Drawing* drawing = sheet_.clip.drawing;
    Raster colours(pixels(sceneRect.w), pixels(sceneRect.h));
    // Cairo's default source is opaque black, so the picture has no transparent pixel and needs no
    // mask.
    cairo_paint(colours.pen().get());
    colours.blend(drawing->render({.without = without(drawing)}, sheet_.camera.toDrawing(sceneRect), colours.width(),
                                  colours.height()),
                  CAIRO_OPERATOR_OVER);
    return keep(colours, colours.cropped(sceneRect.scaled(pixelsPerUnit)), sceneRect);
}

Print Studio::sprite(const Layer& layer, bool moves) const {
    Selection selection = layer.selection;
    selection.without = without(layer.drawing);
    Rect place = sheet_.camera.toStage(layer.drawing->roughBounds(selection));
    // What lies off the scene is cut, with 200 units to spare for moving sprites. With `at` the
    // sprite isn't shown where it is drawn, so it is left whole.
    if (sheet_.background && !layer.at) place = place.intersected(sceneRect.grown(moves ? 200 : 0));
    const auto empty = [&] {
        return ArtError(layer.where, "sprite \"" + selection.element + "\" is empty in " + sheet_.name);
    };
    if (place.empty()) throw empty();

    place = snapped(place);
    Raster shape = layer.drawing->render(selection, sheet_.camera.toDrawing(place), pixels(place.w), pixels(place.h));
    if (shape.boundsOf(2).empty()) throw empty();
    trim(shape, place);
    Raster colours = shape.colours();
    // Light falls on the colours alone, and after trim() has changed `place`, so that both rasters
    // cover the same rectangle.
    layer.drawing->light(selection, sheet_.camera.toDrawing(place), colours);
    return keep(shape, std::move(colours), place);
}

Print Studio::photo(const Layer& layer) const {
    Selection selection = layer.selection;
    // Adds to the ids the layer already leaves out, where sprite() replaces them.
    selection.without.merge(laterIn(scene_, layer.drawing));
    const Rect place = sheet_.camera.toStage(Rect::around({}, layer.size.x, layer.size.y));
    const Raster shape = layer.drawing->render(selection, layer.window, pixels(place.w), pixels(place.h));
    return keep(shape, shape.colours(), place);
}

Print Studio::text(const Layer& layer) const {
    std::string words = layer.words;
    // A caption's words are used as they stand; a text's are a key into the translations.
    if (layer.kind == Layer::Kind::text) {
        const auto entry = texts_.find(layer.words);
        if (entry == texts_.end()) throw ArtError(layer.where, "unknown text \"" + layer.words + "\"");
        const auto translation = entry->second.find(layer.style.language);
        if (translation == entry->second.end() || translation->second.empty()) {
            throw ArtError(layer.where, "text \"" + layer.words + "\" has no translation into " + layer.style.language +
                                            " in texts.yaml");
        }
        words = translation->second;
    }
    Rect place = snapped(sheet_.camera.toStage(layer.drawing->solidBounds(layer.box)));
    Raster shape = letter(words, layer, pixels(place.w), pixels(place.h), pixelsPerUnit * sheet_.camera.scale);
    if (shape.boundsOf(2).empty()) throw ArtError(layer.where, "text \"" + layer.words + "\" is empty");
    trim(shape, place);
    shape.roundOpacityTo(16);
    // One flat colour compresses to nothing; the letters are in the mask.
    Raster colours(shape.width(), shape.height());
    const unsigned colour = colourValue(layer);
    const Pen pen = colours.pen();
    // The colour is 0xRRGGBB: 0xFF8000 gives red 1, green .5 and blue 0.
    cairo_set_source_rgb(pen.get(), (colour >> 16U) / 255.0, (colour >> 8U & 255U) / 255.0, (colour & 255U) / 255.0);
    cairo_paint(pen.get());
    return keep(shape, std::move(colours), place);
}

Print Studio::keep(const Raster& shape, Raster colours, const Rect& place) const {
    if (sheet_.closeUp) darkenEdges(colours, place);
    // Small things have sharp coloured edges that show every flaw; large ones are what fills a module.
    const int size = colours.width() * colours.height();
    // 100 by 60 units are 150 by 90 = 13,500 pixels and get quality 84; 300 by 200 units are
    // 135,000 pixels and get 80.
    const std::string jpeg = colours.jpeg(size < smallPicture   ? 84
                                          : size < largePicture ? 80
                                                                : 72,
                                          size < smallPicture);
    const std::string mask = shape.opaque() ? "" : shape.alphaPng();
    // Named by content, so that equal pictures are stored and decoded once.
    std::ostringstream name;
    name << std::hex << std::hash<std::string>{}(jpeg + mask);
    writeFile(folder_ / (name.str() + ".jpg"), jpeg);
    if (!mask.empty()) writeFile(folder_ / (name.str() + ".png"), mask);
    // From pixels back to the stage: solid x 30 in a picture placed at x 100 becomes 30 / 1.5 +
    // 100 = 120.
    return {name.str(), !mask.empty(), place, shape.solidBounds().scaled(1 / pixelsPerUnit).moved(place.corner())};
}

}  // namespace lk::baker
