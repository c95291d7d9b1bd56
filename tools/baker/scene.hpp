#pragma once

// A scene file as plain values, with its templates spelt out. docs/art.md describes the language.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.hpp"
#include "tools/baker/drawing.hpp"

namespace lk::baker {

/// The part of the stage that the strip leaves free.
inline constexpr Rect sceneRect{0, 0, 1150, 800};

/// A point, or a word for one: an element's id, or a side of a sprite.
using Spot = std::variant<Point, std::string>;

struct Key {
    std::string frame;
    Pose pose;  ///< relative to how the layer is drawn
    std::string ease;
};

struct TextStyle {
    double size = 24;
    std::string colour = "#f0dcb0";
    std::string align = "centre";
    std::string language = "english";
    bool bold = false;
};

struct Layer {
    enum class Kind { clip, art, use, text, caption, field, photo };

    std::string where;  ///< file and line, for messages
    Kind kind = Kind::clip;
    const Drawing* drawing = nullptr;

    std::string name;
    std::string frames;  ///< as written; empty for all
    std::vector<Key> keys;
    Spot pivot = "centre";
    std::optional<Spot> at;
    bool onStage = false;  ///< `at` is in stage units, whatever the camera
    std::vector<std::string> area;
    bool touch = false;
    bool pad = true;
    bool hand = false;  ///< a hotspot, which has no code to give it the hand cursor
    bool hidden = false;
    bool later = false;
    std::string only;
    std::string with;    ///< left out of a module that lacks this symbol
    std::string unless;  ///< left out of a module that has it

    // clip
    std::vector<Layer> layers;
    int length = 1;
    std::map<std::string, int> labels;
    std::map<std::string, std::vector<int>> combinations;  ///< by dial prefix, the faces that show it open
    bool rest = false;
    bool once = false;
    bool centred = false;  ///< its origin is the middle of its pictures

    // art, photo
    Selection selection;
    Rect window;
    Point size;

    // use
    std::string symbol;
    double scale = 1;
    double turn = 0;

    // text, caption, field
    std::string words;
    std::string box;
    TextStyle style;
};

/// Maps a drawing to the stage.
struct Camera {
    Point corner;
    double scale = 1;

    Point toStage(Point p) const { return (p - corner) * scale; }
    Rect toStage(const Rect& r) const { return r.moved(corner * -1).scaled(scale); }
    Rect toDrawing(const Rect& r) const { return r.scaled(1 / scale).moved(corner); }
};

/// One label, symbol or overlay: the unit of baking.
struct Sheet {
    enum class Kind { label, symbol, overlay };

    std::string name;
    Kind kind = Kind::label;
    Layer clip;
    Camera camera;
    bool background = false;  ///< the drawing, less its sprites, lies behind the layers
    bool closeUp = false;     ///< darkened towards its edges
};

struct Scene {
    std::vector<Sheet> sheets;
    /// The elements of each drawing that are not there at the start.
    std::map<const Drawing*, Ids> later;
};

/// The first and last frame of a span such as "4-last" or "a2" in `clip`.
std::pair<int, int> frameSpan(const std::string& span, const Layer& clip);

/// Calls `visit` for the layer and all layers within it.
template <class AnyLayer, class Visit>
void eachLayer(AnyLayer& layer, const Visit& visit) {
    visit(layer);
    for (auto& inner : layer.layers) eachLayer(inner, visit);
}

Scene readScene(const std::filesystem::path& file, Drawings& drawings);

}  // namespace lk::baker
