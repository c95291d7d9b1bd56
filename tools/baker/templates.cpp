/*
 * Builds the sheets of rooms, close-ups and puzzles from YAML entries: a tree of layers, a camera
 * and a drawing, with no pictures taken yet. For a room, each view yields its own sheet and may
 * leave behind copies and a hotspot, which Room::sheet() gathers, so the views have to be added
 * first. Close-ups and puzzles start from one common base. Controls are appended late, since later
 * layers lie on top.
 */
#include "tools/baker/templates.hpp"

#include <limits>

namespace lk::baker {
namespace {

constexpr double pickUpZoom = 4.2;
constexpr Point usualLockPlace{1060, 700};

/// One of the controls that all games share.
Layer control(const Source& entry, const std::string& symbol, const std::string& name) {
    // onStage keeps a control at the same size and place whatever the camera shows.
    return {.where = entry.where(), .kind = Layer::Kind::use, .name = name, .onStage = true, .symbol = symbol};
}

/// A control that the tap router follows.
Layer way(const Source& entry, const std::string& symbol, const std::string& name) {
    Layer layer = control(entry, symbol, name);
    layer.hand = true;
    return layer;
}

Camera cameraFor(const Source& view, const Rect& subject) {
    if (view.has("camera")) {
        // The corner and width of the part to show: a width of half the scene gives scale 2.
        const auto frame = view["camera"].numbers(3);
        return {{frame[0], frame[1]}, sceneRect.w / frame[2]};
    }
    // The subject fills at most .7 of the scene either way. One that is a tenth as wide and a
    // fifth as high as the scene allows 7 and 3.5, so 3.5 wins; a tiny one stops at pickUpZoom.
    const double scale = std::min({pickUpZoom, sceneRect.w * .7 / subject.w, sceneRect.h * .7 / subject.h});
    const Rect window = Rect::around(subject.centre(), sceneRect.w / scale, sceneRect.h / scale);
    // Keeps the window inside the scene. If it is larger than the scene, as with a subject of the
    // scene's full width, the range shrinks to 0 and the corner stays at 0,0.
    const Rect corners{0, 0, std::max(0.0, sceneRect.w - window.w), std::max(0.0, sceneRect.h - window.h)};
    return {corners.clamp(window.corner()), scale};
}

void keepOnly(Layer& clip, const std::string& baking) {
    eachLayer(clip, [&](Layer& layer) {
        // A layer without `only` stays in both bakings; the clip's own `only` isn't looked at.
        std::erase_if(layer.layers, [&](const Layer& inner) { return !inner.only.empty() && inner.only != baking; });
    });
}

/// How the room shows a view's clip: the hotspot takes all its taps, so its dials never turn.
Layer roomCopy(Layer clip) {
    keepOnly(clip, "room");
    eachLayer(clip, [](Layer& layer) {
        if (layer.only == "room") return;
        if (layer.touch && layer.rest && layer.centred) {
            // A dial keeps just its first layer, so no pictures are taken of positions the room
            // can't show.
            layer.layers.resize(1);
            layer.length = 1;
        }
        layer.touch = false;
        layer.area.clear();
    });
    return clip;
}

std::size_t depthOf(const Layer& clip) {
    // A clip without art keeps the maximum and so sorts last, on top of the other copies.
    auto depth = std::numeric_limits<std::size_t>::max();
    eachLayer(clip, [&](const Layer& layer) {
        if (layer.kind == Layer::Kind::art) depth = std::min(depth, layer.drawing->depthOf(layer.selection.element));
    });
    return depth;
}

Layer invitation(const Source& gate, const LayerReader& reader) {
    gate.allow({"puzzle", "art", "at"});
    Layer hotspot = reader.pickUp(gate, gate.word("puzzle"));
    // Names a frame of the clip that the hotspot is put into; it is looked up there when the sheet
    // is baked.
    hotspot.frames = gate.get<std::string>("at", "a2");
    hotspot.hand = true;
    return hotspot;
}

/// Collects what a room shows of its views.
class Room {
public:
    explicit Room(const LayerReader& reader) : reader_(reader) {}

    Sheet addView(const std::string& label, const Source& view) {
        view.allow({"pickup", "camera", "area", "lock", "gate", "clip", "copy", "hotspot", "layers"});
        Layer hotspot = reader_.blank(view);
        hotspot.name = label;
        hotspot.hand = true;
        // The area wins over the pickup's ids; with neither, ids() comes back empty and the check
        // below fails.
        hotspot.area = view.ids(view.has("area") || !view.has("pickup") ? "area" : "pickup");
        if (hotspot.area.empty()) view.fail("view \"" + label + "\" needs a pickup or an area");
        Rect subject;
        for (const auto& id : hotspot.area) subject = subject.united(reader_.drawing(view).solidBounds(id));

        Sheet sheet{.name = label,
                    .clip = reader_.blank(view),
                    .camera = cameraFor(view, subject),
                    .background = true,
                    .closeUp = true};
        auto& layers = sheet.clip.layers;
        if (view.has("pickup")) {
            layers.push_back(reader_.pickUp(view, view.word("pickup")));
            copies_.push_back(roomCopy(layers.back()));
        }
        if (view.has("clip")) layers.push_back(viewClip(view, hotspot));
        if (!hotspotInCopy(view)) hotspots_.emplace(subject.w * subject.h, hotspot);
        reader_.addLayers(view, "layers", sheet.clip);
        if (view.has("lock")) {
            layers.push_back(control(view, "lockButton", "lock1"));
            layers.back().at = view["lock"].isList() ? view["lock"].point() : usualLockPlace;
        }
        layers.push_back(way(view, "arrowDown", "downbtn"));
        return sheet;
    }

    Sheet sheet(const Source& room) {
        room.allow({"label", "arrows", "layers"});
        Sheet sheet{.name = room["label"].as<std::string>(), .clip = reader_.blank(room), .background = true};
        auto& layers = sheet.clip.layers;
        // Copies at equal depths keep the order in which their views were added.
        std::ranges::stable_sort(copies_, {}, depthOf);
        layers = copies_;
        reader_.addLayers(room, "layers", sheet.clip);
        for (const auto& [size, hotspot] : hotspots_) layers.push_back(hotspot);
        const std::map<std::string, std::string> arrows{
            {"left", "arrowLeft"}, {"right", "arrowRight"}, {"down", "arrowDown"}};
        for (const auto& [side, target] : room.entries("arrows")) {
            if (!arrows.contains(side)) target.fail("unknown arrow \"" + side + "\"");
            // `left: hall` places the symbol arrowLeft under the name "hall".
            layers.push_back(way(target, arrows.at(side), target.as<std::string>()));
        }
        return sheet;
    }

private:
    /// A gate's hotspot, or one that the scene file asks for, lies inside the room's copy, so that the copy's
    /// stages can hide it.
    static bool hotspotInCopy(const Source& view) {
        // Without the key, only a view with a gate has its hotspot in the copy.
        if (!view.has("hotspot")) return view.has("gate");
        const auto where = view.word("hotspot");
        if (where != "copy" && where != "room") view["hotspot"].fail(R"(a hotspot lies in the "room" or the "copy")");
        return where == "copy";
    }

    Layer viewClip(const Source& view, const Layer& hotspot) {
        Layer clip = reader_.clip(view["clip"]);
        if (view.get("copy", true)) {
            // Copied before keepOnly(), which would drop the layers meant for the room.
            copies_.push_back(roomCopy(clip));
            // Added after roomCopy(), which would clear its area.
            if (hotspotInCopy(view)) copies_.back().layers.push_back(hotspot);
        }
        keepOnly(clip, "view");
        if (clip.area.empty()) clip.area = hotspot.area;
        // Comes after the copy is taken, so the room's copy has no invitation.
        if (view.has("gate")) clip.layers.push_back(invitation(view["gate"], reader_));
        return clip;
    }

    const LayerReader& reader_;
    std::vector<Layer> copies_;
    std::multimap<double, Layer, std::greater<>> hotspots_;  ///< by size, so that small ones lie on large ones
};

Sheet ownDrawingSheet(const std::string& label, const Source& entry, const LayerReader& reader) {
    Sheet sheet{.name = label, .clip = reader.blank(entry), .background = !entry.get("bare", false)};
    // The empty subject is never used, as cameraFor() finds the key and returns first.
    if (entry.has("camera")) sheet.camera = cameraFor(entry, {});
    // Studio::background() renders this drawing, so a sheet with a background has to have one.
    if (sheet.background) sheet.clip.drawing = &reader.drawing(entry);
    reader.addLayers(entry, "layers", sheet.clip);
    return sheet;
}

}  // namespace

std::vector<Sheet> roomSheets(const Source& file, const LayerReader& reader) {
    Room room(reader);
    std::vector<Sheet> sheets;
    for (const auto& [label, view] : file.entries("views")) sheets.push_back(room.addView(label, view));
    // The room has the most sprites, so it is baked first.
    sheets.insert(sheets.begin(), room.sheet(file["room"]));
    // The room is in front only since the insertion above. Its drawing is named at the top of the
    // file, not in the "room" entry, and has to outlive the sheet, which keeps a pointer to it.
    sheets.front().clip.drawing = &reader.drawing(file);
    return sheets;
}

Sheet closeUpSheet(const std::string& label, const Source& entry, const LayerReader& reader) {
    entry.allow({"drawing", "camera", "layers", "lock"});
    Sheet sheet = ownDrawingSheet(label, entry, reader);
    if (entry.has("lock")) {
        sheet.clip.layers.push_back(control(entry, "lockButton", "lock1"));
        sheet.clip.layers.back().at = entry["lock"].isList() ? entry["lock"].point() : usualLockPlace;
    }
    sheet.clip.layers.push_back(way(entry, "closeButton", "closeBtn"));
    return sheet;
}

Sheet puzzleSheet(const std::string& label, const Source& entry, const LayerReader& reader) {
    entry.allow({"drawing", "camera", "layers", "hint", "bare"});
    Sheet sheet = ownDrawingSheet(label, entry, reader);
    Layer hint = reader.blank(entry);
    hint.name = "hint_btn";
    hint.length = 2;
    hint.rest = true;
    hint.layers = {control(entry, "hintButton", "")};
    if (entry.has("hint")) {
        // The second frame adds the first layer of the pick-up named under "hint"; the button
        // itself is given no frames.
        hint.layers.push_back(reader.pickUp(entry, entry.word("hint")).layers.front());
        hint.layers.back().frames = "2";
    }
    auto& layers = sheet.clip.layers;
    layers.push_back(hint);
    layers.push_back(control(entry, "resetButton", "reset_btn"));
    layers.push_back(control(entry, "skipButton", "skip_btn"));
    layers.push_back(way(entry, "arrowDown", "downbtn"));
    // Last, so that the panel lies over the buttons.
    layers.push_back(control(entry, "skipPanel", "mcSkip"));
    return sheet;
}

}  // namespace lk::baker
