/*
 * Reads a scene file into a list of sheets, one for each label, symbol or overlay. `readScene`
 * hands each section to the reader or template that builds its clip, then walks the finished clips
 * to find the art that is not visible at the start. Frame spans stay as text in the layers and are
 * worked out by `frameSpan` against the clip that holds them, whose length and labels must be
 * known by then.
 */
#include "tools/baker/scene.hpp"

#include <charconv>

#include "tools/baker/layer_reader.hpp"
#include "tools/baker/templates.hpp"

namespace lk::baker {
namespace {

// Tries "last", then the clip's labels, then a number, so a label made of digits wins over the
// frame of that number. The whole word must be a number from 1 to the clip's length; "4x" is
// refused.
int frameNumber(const std::string& word, const Layer& clip) {
    if (word == "last") return clip.length;
    if (clip.labels.contains(word)) return clip.labels.at(word);
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || number < 1 || number > clip.length) {
        throw ArtError(clip.where, "this clip has no frame \"" + word + "\"");
    }
    return number;
}

using IdsByDrawing = std::map<const Drawing*, Ids>;

void sortByStart(const Layer& clip, bool clipIsThere, IdsByDrawing& there, IdsByDrawing& later) {
    for (const auto& layer : clip.layers) {
        // A layer is there only if its parent is, so something hidden takes all its contents with
        // it. Starting after frame 1, or with a first key of zero alpha, counts as absent too.
        const bool isThere = clipIsThere && !layer.later && !layer.hidden && frameSpan(layer.frames, clip).first == 1 &&
                             (layer.keys.empty() || layer.keys.front().pose.alpha > 0);
        if (layer.kind == Layer::Kind::art) (isThere ? there : later)[layer.drawing].insert(layer.selection.element);
        sortByStart(layer, isThere, there, later);
    }
}

IdsByDrawing laterElements(const std::vector<Sheet>& sheets) {
    IdsByDrawing there;
    IdsByDrawing later;
    for (const auto& sheet : sheets) sortByStart(sheet.clip, true, there, later);
    for (auto& entry : later) {
        // An element may be used in several places; one that is there at the start in any sheet is
        // not a later one.
        std::erase_if(entry.second, [&](const std::string& id) { return there[entry.first].contains(id); });
    }
    return later;
}

Sheet symbolSheet(const std::string& name, const Source& entry, const LayerReader& reader) {
    Sheet sheet{.name = name, .kind = Sheet::Kind::symbol, .clip = reader.clip(entry)};
    sheet.camera.scale = entry.get("scale", 1.0);
    if (entry.has("origin")) {
        const Spot origin = entry["origin"].spot();
        const auto* id = std::get_if<std::string>(&origin);
        // An id stands for the middle of that element's solid part in the entry's drawing; a point
        // is taken as it is.
        sheet.camera.corner =
            id != nullptr ? reader.at(entry).drawing(entry).solidBounds(*id).centre() : std::get<Point>(origin);
    }
    return sheet;
}

}  // namespace

// In a clip of 9 frames, "4-last" gives 4 and 9, a single word gives the same frame twice, and an
// empty span gives 1 and 9. The first dash splits the span, so a label with a dash cannot be named
// here.
std::pair<int, int> frameSpan(const std::string& span, const Layer& clip) {
    if (span.empty()) return {1, clip.length};
    const auto dash = span.find('-');
    const int first = frameNumber(span.substr(0, dash), clip);
    const int last = dash == std::string::npos ? first : frameNumber(span.substr(dash + 1), clip);
    if (last < first) throw ArtError(clip.where, "the frames \"" + span + "\" run backwards");
    return {first, last};
}

Scene readScene(const std::filesystem::path& file, Drawings& drawings) {
    const Source source(file);
    source.allow({"drawing", "room", "views", "closeups", "puzzles", "screens", "bare", "overlay", "symbols"});
    const LayerReader reader = LayerReader(drawings, nullptr).at(source);

    Scene scene;
    if (source.has("room") || source.has("views")) scene.sheets = roomSheets(source, reader);
    for (const auto& [label, entry] : source.entries("closeups")) {
        scene.sheets.push_back(closeUpSheet(label, entry, reader.at(entry)));
    }
    for (const auto& [label, entry] : source.entries("puzzles")) {
        scene.sheets.push_back(puzzleSheet(label, entry, reader.at(entry)));
    }
    for (const auto& [label, entry] : source.entries("screens")) {
        scene.sheets.push_back({.name = label, .clip = reader.clip(entry)});
    }
    for (const auto& label : source.ids("bare")) scene.sheets.push_back({.name = label, .clip = reader.blank(source)});
    if (source.has("overlay")) {
        scene.sheets.push_back({.name = "overlay", .kind = Sheet::Kind::overlay, .clip = reader.blank(source)});
        reader.addLayers(source, "overlay", scene.sheets.back().clip);
    }
    for (const auto& [name, entry] : source.entries("symbols"))
        scene.sheets.push_back(symbolSheet(name, entry, reader));
    // Has to come last: an element counts as later only when no sheet shows it at the start.
    scene.later = laterElements(scene.sheets);
    return scene;
}

}  // namespace lk::baker
