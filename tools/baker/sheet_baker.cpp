/*
 * Turns a sheet into the JSON tree of its clip in two passes. The first walks the layers, has the
 * studio take their pictures, and unites the solid bounds from the innermost layers outwards. The
 * second walks that result from the root down, picks an origin for each layer and writes
 * rectangles and poses relative to it. The passes can't be merged, because a pivot or centre
 * depends on the bounds of everything inside the layer.
 */
#include "tools/baker/sheet_baker.hpp"

#include "tools/baker/art_error.hpp"
#include "tools/baker/lettering.hpp"

namespace lk::baker {
namespace {

/// A layer with its pictures taken, all in stage units; origins are chosen once the sizes are known.
struct Baked {
    // Points into the sheet, which has to outlive this tree.
    const Layer* layer = nullptr;
    Print print;
    std::vector<Baked> children;
    // The layer's own picture united with its children, each moved by its shift; the layer's own
    // shift isn't in it.
    Rect solid;
};

class SheetBaker {
public:
    SheetBaker(const Sheet& sheet, const Studio& studio) : sheet_(sheet), camera_(sheet.camera), studio_(studio) {}

    Json bake() const {
        Json symbol = clip(shoot(sheet_.clip, false), {});
        if (sheet_.background) {
            auto& children = symbol["children"];
            children.insert(children.begin(), Json{{"picture", picture(studio_.background(), {})}});
        }
        return symbol;
    }

private:
    Baked shoot(const Layer& layer, bool moves) const {
        // Inherited: below a layer with keys everything counts as moving, so sprites keep some of
        // what lies off the scene and can travel into view.
        moves = moves || !layer.keys.empty();
        Baked baked{.layer = &layer};
        if (layer.kind == Layer::Kind::art) baked.print = studio_.sprite(layer, moves);
        if (layer.kind == Layer::Kind::photo) baked.print = studio_.photo(layer);
        if (layer.kind == Layer::Kind::text || layer.kind == Layer::Kind::caption) baked.print = studio_.text(layer);
        baked.solid = baked.print.solid;
        for (const auto& inner : layer.layers) {
            baked.children.push_back(shoot(inner, moves));
            baked.solid = baked.solid.united(baked.children.back().solid.moved(shift(inner)));
        }
        return baked;
    }

    static Point pointOf(const Spot& spot, const Layer& layer) {
        if (const auto* point = std::get_if<Point>(&spot)) return *point;
        if (layer.drawing == nullptr) throw ArtError(layer.where, "no drawing is named");
        return layer.drawing->solidBounds(std::get<std::string>(spot)).centre();
    }

    /// How far `at` moves a picture or clip from where it is drawn.
    Point shift(const Layer& layer) const {
        // `at` is a displacement, so the camera's scale applies but not its corner: {100, 50} at
        // scale 2 moves 200, 100. A use is left out because placement() gives it an absolute
        // position.
        return layer.at && layer.kind != Layer::Kind::use ? pointOf(*layer.at, layer) * camera_.scale : Point{};
    }

    Point pivotOf(const Baked& baked) const {
        const Layer& layer = *baked.layer;
        // placement() adds the shift again, so the point is where the pivot ends up, however far
        // `at` moves the picture.
        if (const auto* point = std::get_if<Point>(&layer.pivot)) return camera_.toStage(*point) - shift(layer);
        const Rect& box = baked.solid;
        const Point middle = box.centre();
        const std::map<std::string, Point> sides{{"centre", middle},
                                                 {"top", {middle.x, box.y}},
                                                 {"bottom", {middle.x, box.bottom()}},
                                                 {"left", {box.x, middle.y}},
                                                 {"right", {box.right(), middle.y}}};
        const auto side = sides.find(std::get<std::string>(layer.pivot));
        return side != sides.end() ? side->second : camera_.toStage(pointOf(layer.pivot, layer));
    }

    static Json picture(const Print& print, Point origin) {
        return {{"file", print.file},
                {"masked", print.masked},
                {"rect", toJson(print.place.moved(origin * -1))},
                {"solid", toJson(print.solid.moved(origin * -1))}};
    }

    // The pose must still be the absolute one on the stage; its inverse takes areas into the
    // layer's own units. With position x 100 and scale 2, an area at x 300, 50 wide, is written as
    // x 100, 25 wide.
    void addAreas(const Layer& layer, const Pose& pose, Json& json) const {
        if (layer.touch && layer.area.empty()) json["touch"] = layer.pad ? touchSize : 0;
        for (const auto& id : layer.area) {
            Rect area = camera_.toStage(layer.drawing->solidBounds(id));
            if (sheet_.background) area = area.intersected(sceneRect);
            // Padding comes after the cut to the scene, or the cut could make the area too small
            // again; the next step pushes back what padding put past the right edge.
            if (layer.pad) area = area.atLeast(touchSize);
            if (sheet_.background) area.x = std::min(area.x, sceneRect.w - area.w);
            json["areas"].push_back(toJson(pose.matrix().inverse().box(area)));
        }
    }

    Json clip(const Baked& baked, Point origin) const {
        const Layer& layer = *baked.layer;
        Json json{{"children", Json::array()}};
        if (layer.length > 1) json["length"] = layer.length;
        if (!layer.labels.empty()) json["labels"] = layer.labels;
        if (!layer.combinations.empty()) json["combinations"] = layer.combinations;
        if (layer.rest) json["rest"] = true;
        if (layer.once) json["once"] = true;
        addAreas(layer, {origin}, json);
        checkNames(layer);
        for (const auto& child : baked.children) json["children"].push_back(placement(child, layer, origin));
        return json;
    }

    // A name may recur in a clip if no frame shows both: "lamp" on frames 1 to 3 and 4 to 6
    // passes, on 1 to 3 and 3 to 6 it fails at frame 3.
    static void checkNames(const Layer& clip) {
        std::set<std::pair<std::string, int>> taken;
        for (const auto& layer : clip.layers) {
            const auto [first, last] = frameSpan(layer.frames, clip);
            for (int frame = first; frame <= last && !layer.name.empty(); ++frame) {
                if (!taken.emplace(layer.name, frame).second) {
                    throw ArtError(layer.where, "duplicate name \"" + layer.name + "\"");
                }
            }
        }
    }

    Json placement(const Baked& baked, const Layer& parent, Point parentOrigin) const {
        const Layer& layer = *baked.layer;
        Json json = Json::object();
        // Keyed layers turn about their pivot, centred ones about their middle; others keep the
        // parent's origin, so their pose holds only the shift. With the parent's origin at 100,100
        // and a centre at 340,200, an unshifted pose ends up at 240,100.
        const Point origin = !layer.keys.empty() ? pivotOf(baked) : layer.centred ? baked.solid.centre() : parentOrigin;
        Pose pose{origin + shift(layer)};
        if (layer.kind == Layer::Kind::use) {
            const Point at = layer.at ? pointOf(*layer.at, layer) : Point{};
            // An onStage use is given in stage units and ignores the camera; others are placed and
            // scaled with the drawing.
            const double scale = layer.scale * (layer.onStage ? 1 : camera_.scale);
            pose = {layer.onStage ? at : camera_.toStage(at), scale, scale, layer.turn};
            json = {{"use", layer.symbol}, {"where", layer.where}};
            addAreas(layer, pose, json);
        } else if (layer.kind == Layer::Kind::clip) {
            json["clip"] = clip(baked, origin);
        } else if (layer.kind == Layer::Kind::field) {
            const Rect box = camera_.toStage(layer.drawing->solidBounds(layer.box)).moved(origin * -1);
            json["field"] = {{"rect", toJson(box)},
                             {"size", layer.style.size},
                             {"colour", colourValue(layer)},
                             {"align", layer.style.align}};
        } else {
            json["picture"] = picture(baked.print, origin);
        }
        // Only now relative to the parent: addAreas() above needed the absolute position, and
        // addKeys() below builds on the relative one.
        pose.position = pose.position - parentOrigin;

        if (!layer.name.empty()) json["name"] = layer.name;
        if (!layer.with.empty()) json["with"] = layer.with;
        if (!layer.unless.empty()) json["unless"] = layer.unless;
        if (layer.hand) json["hand"] = true;
        if (layer.hidden) json["hidden"] = true;
        if (!layer.frames.empty()) json["frames"] = frameSpan(layer.frames, parent);
        json["pose"] = poseJson(pose);
        addKeys(layer, parent, pose, json);
        return json;
    }

    void addKeys(const Layer& layer, const Layer& parent, const Pose& drawn, Json& json) const {
        int previous = 0;
        for (const auto& key : layer.keys) {
            const int frame = frameSpan(key.frame, parent).first;
            // Starting from 0, the frames have to rise strictly: 1, 5, 5 fails at the second 5.
            if (frame <= std::exchange(previous, frame)) throw ArtError(layer.where, "the keys are out of order");
            // A key adds to the drawn pose: x 240 with a key of x 10 at camera scale 2 gives 260.
            // Scales multiply, rotations add, and alpha is the key's own.
            const Pose pose{drawn.position + key.pose.position * camera_.scale, drawn.scaleX * key.pose.scaleX,
                            drawn.scaleY * key.pose.scaleY, drawn.rotation + key.pose.rotation, key.pose.alpha};
            json["keys"].push_back({{"frame", frame}, {"pose", poseJson(pose)}, {"ease", key.ease}});
        }
    }

    /// Trailing values that change nothing are left out.
    static Json poseJson(const Pose& pose) {
        // A plain pose at 240,100 becomes [240, 100], one turned by 30 becomes [240, 100, 1, 1,
        // 30], and a neutral one is empty. The order has to match `neutral`, and a reader has to
        // fill in the same values.
        std::vector values{pose.position.x, pose.position.y, pose.scaleX, pose.scaleY, pose.rotation, pose.alpha};
        const std::array<double, 6> neutral{0, 0, 1, 1, 0, 1};
        while (!values.empty() && values.back() == neutral.at(values.size() - 1)) values.pop_back();
        std::ranges::transform(values, values.begin(), rounded);
        return values;
    }

    const Sheet& sheet_;
    const Camera& camera_;
    const Studio& studio_;
};

}  // namespace

Json bakeSheet(const Sheet& sheet, const Studio& studio) {
    return SheetBaker(sheet, studio).bake();
}

}  // namespace lk::baker
