/*
 * Turns the entries of a scene file into a tree of layers. clip() reads an entry that is a clip of
 * its own and passes its listed layers to add(), which picks a reader by the keys present and may
 * come back to clip() for a nested one. placed() reads what the kinds have in common, and
 * addContent() what is shown. A reader carries the current drawing and does not change; at() makes
 * another for an entry that names its own. A clip's length is read before its layers, because
 * their frames are worked out against it.
 */
#include "tools/baker/layer_reader.hpp"

#include "tools/baker/lettering.hpp"

namespace lk::baker {
namespace {

// Both clip() and add() check against this one list, so a key that is read anywhere below has to
// stand in it.
void checkKeys(const Source& entry) {
    entry.allow({"drawing", "name",   "frames",   "keys",    "at",     "area",   "touch",   "pad",
                 "hidden",  "later",  "only",     "layers",  "length", "labels", "rest",    "once",
                 "origin",  "art",    "faces",    "states",  "use",    "scale",  "turn",    "repeat",
                 "with",    "unless", "text",     "caption", "field",  "box",    "size",    "colour",
                 "bold",    "align",  "language", "photo",   "hide",   "dials",  "buttons", "cells",
                 "parts",   "prefix", "solved",   "reward",  "from",   "hand",   "first",   "before"});
}

void readKeys(const Source& entry, Layer& layer) {
    Pose pose;
    for (const auto& [frame, key] : entry.entries("keys")) {
        // "pivot" sits among the frames but is no frame: it sets the layer's pivot and leaves the
        // pose alone.
        if (frame == "pivot") {
            layer.pivot = key.spot();
            continue;
        }
        key.allow({"x", "y", "scale", "scaleX", "scaleY", "turn", "alpha", "ease"});
        // A value that is not given carries over from the key before: after x 10, y 5, a key with
        // just x 20 stands at 20, 5. "scaleX" and "scaleY" go before "scale".
        pose = {{key.get("x", pose.position.x), key.get("y", pose.position.y)},
                key.get("scaleX", key.get("scale", pose.scaleX)),
                key.get("scaleY", key.get("scale", pose.scaleY)),
                key.get("turn", pose.rotation),
                key.get("alpha", pose.alpha)};
        // Unlike the pose, the ease does not carry over.
        const auto ease = key.get<std::string>("ease", "smooth");
        if (!Ids{"smooth", "linear", "in", "out"}.contains(ease)) key.fail("unknown ease \"" + ease + "\"");
        layer.keys.push_back({frame, pose, ease});
    }
}

TextStyle readStyle(const Source& entry) {
    const TextStyle usual;
    return {entry.get("size", usual.size), entry.get("colour", usual.colour), entry.get("align", usual.align),
            entry.get("language", usual.language), entry.get("bold", usual.bold)};
}

/// Gives the clip one frame for each layer.
void addFrameEach(std::vector<Layer> layers, Layer& clip, int frame = 0) {
    // `frame` is the last frame already taken: with 1, three layers get frames 2, 3 and 4, and the
    // clip becomes at least 4 long. A greater length set before is kept.
    for (auto& layer : layers) {
        layer.frames = std::to_string(++frame);
        clip.layers.push_back(std::move(layer));
    }
    clip.length = std::max(clip.length, frame);
    clip.rest = true;
}

}  // namespace

// An entry without a drawing of its own goes on with the one around it. Paths are relative to the
// folder of the scene file.
LayerReader LayerReader::at(const Source& entry) const {
    if (!entry.has("drawing")) return *this;
    return {*drawings_, &(*drawings_)[entry.file().parent_path() / entry.word("drawing")]};
}

// A reader may have no drawing until an entry needs one. The line after relies on fail() not
// returning.
const Drawing& LayerReader::drawing(const Source& entry) const {
    if (drawing_ == nullptr) entry.fail("no drawing is named");
    return *drawing_;
}

// Hands the id back, so that the check can wrap any place where an id is stored.
std::string LayerReader::checked(const Source& entry, const std::string& id) const {
    if (!drawing(entry).has(id)) {
        entry.fail("unknown element \"" + id + "\" in " + drawing(entry).file().filename().string());
    }
    return id;
}

Layer LayerReader::blank(const Source& entry) const {
    return {.where = entry.where(), .drawing = drawing_};
}

Layer LayerReader::placed(const Source& entry) const {
    Layer layer = blank(entry);
    layer.name = entry.word("name");
    layer.frames = entry.word("frames");
    readKeys(entry, layer);
    if (entry.has("at")) layer.at = entry["at"].spot();
    for (const auto& id : entry.ids("area")) layer.area.push_back(checked(entry, id));
    layer.touch = entry.get("touch", false);
    // A hotspot that leads somewhere shows the hand by itself.
    const bool leads = layer.name.starts_with("main") || layer.name.starts_with("zoom") ||
                       layer.name.starts_with("bmain") || layer.name.starts_with("dmain");
    // Needs the name, touch and area read above. "zoomClock" with an area gets the hand, without
    // area or touch it does not, and an explicit "hand" overrides both.
    layer.hand = entry.get("hand", leads && (layer.touch || !layer.area.empty()));
    layer.pad = entry.get("pad", true);
    layer.hidden = entry.get("hidden", false);
    layer.later = entry.get("later", false);
    layer.only = entry.word("only");
    layer.with = entry.word("with");
    layer.unless = entry.word("unless");
    return layer;
}

Layer LayerReader::sprite(const Source& entry, Layer model, const std::string& id) const {
    model.kind = Layer::Kind::art;
    model.selection.element = checked(entry, id);
    return model;
}

// The faces form a ring: of a, b and c, the first layer shows a, with c before it and b after it.
// Adding the size before taking 1 keeps the unsigned index from wrapping at 0. Checking the middle
// face is enough, since each face is the middle one once.
std::vector<Layer> LayerReader::stamped(const Source& entry, const Layer& model, const std::string& id) const {
    const auto faces = entry.ids("faces");
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        layers.push_back(sprite(entry, model, id));
        layers.back().selection.stamps = {{"face", checked(entry, faces[i])},
                                          {"face-before", faces[(i + faces.size() - 1) % faces.size()]},
                                          {"face-after", faces[(i + 1) % faces.size()]}};
    }
    return layers;
}

// The picture is the element named by "art", or the one that bears the reward's own name.
Layer LayerReader::pickUp(const Source& entry, const std::string& name) const {
    Layer clip = blank(entry);
    clip.name = name;
    clip.touch = clip.later = clip.centred = true;
    clip.layers = {sprite(entry, blank(entry), entry.get("art", name))};
    return clip;
}

Layer LayerReader::clip(const Source& entry) const {
    checkKeys(entry);
    const LayerReader reader = at(entry);
    Layer clip = reader.placed(entry);
    clip.length = entry.get("length", 1);
    clip.rest = entry.get("rest", false);
    clip.once = entry.get("once", false);
    for (const auto& [label, frame] : entry.entries("labels")) {
        // A label marks the first frame of its span, which is worked out against the length set
        // above.
        clip.labels[label] = frameSpan(frame.as<std::string>(), clip).first;
    }
    reader.addContent(entry, reader.blank(entry), clip);
    // Centred only when the clip shows content of its own and lists no layers.
    clip.centred = !clip.layers.empty() && !entry.has("layers");
    reader.addLayers(entry, "layers", clip);
    return clip;
}

void LayerReader::addLayers(const Source& entry, const std::string& key, Layer& clip) const {
    for (const auto& item : entry.items(key)) at(item).add(item, clip);
}

void LayerReader::add(const Source& entry, Layer& clip) const {
    checkKeys(entry);
    // The order of these tests matters: a series, reward or use may also have a name or an area,
    // and would otherwise be taken for a clip of its own.
    for (const char* series : {"dials", "buttons", "cells", "parts"}) {
        if (entry.has(series)) return addSeries(entry, series, clip);
    }
    if (entry.has("reward")) return addReward(entry, clip);
    if (entry.has("use")) return addUses(entry, clip);
    // A field keeps its name and place on the layer itself, so it is not wrapped in a clip.
    const bool ownClip = entry.has("name") || entry.has("layers") || entry.has("touch") || entry.has("area");
    if (ownClip && !entry.has("field")) return clip.layers.push_back(this->clip(entry));
    // addContent() adds nothing when it finds no content, which shows in the count.
    const auto before = clip.layers.size();
    addContent(entry, placed(entry), clip);
    if (clip.layers.size() == before) entry.fail("this layer has no content");
}

void LayerReader::addSeries(const Source& entry, const std::string& key, Layer& clip) const {
    // Dials are named q1, q2 and so on, buttons n1, cells and parts i1, unless a prefix is given.
    const auto prefix = entry.get<std::string>("prefix", key == "dials" ? "q" : key == "buttons" ? "n" : "i");
    // A series may go on from another of the same prefix, with other faces.
    int number = entry.get("first", 1) - 1;
    // Kept to find a member's place in this entry: with "first" 4, the third member has number 6,
    // and 6 - 3 - 1 gives index 2 in "solved".
    const int before = number;
    for (const auto& id : entry.ids(key)) {
        Layer member = placed(entry);
        member.name = prefix + std::to_string(++number);
        member.centred = true;
        member.later = member.later || key == "parts";
        member.touch = entry.get("touch", key != "parts");
        // With faces, a member has one frame for each of them; otherwise a single picture.
        addFrameEach(
            entry.has("faces") ? stamped(entry, blank(entry), id) : std::vector{sprite(entry, blank(entry), id)},
            member);
        // A dial runs a frame past its faces, so ten faces make it at least 11 long.
        if (key == "dials") ++member.length;
        clip.layers.push_back(member);
        if (!entry.has("solved")) continue;
        // Dials start afresh at every arrival, so a lock that stands open wears a picture of its combination.
        const auto face = entry["solved"].numbers(entry.ids(key).size()).at(number - before - 1);
        if (face < 1 || face > double(member.layers.size())) entry.fail("\"solved\" names a face that is not there");
        // Appended, so that a later entry with the same prefix continues the same combination.
        clip.combinations[prefix].push_back(static_cast<int>(face));
        // Dials that are gone by the last frame leave no picture there.
        if (entry.has("frames") && frameSpan(entry.word("frames"), clip).second < clip.length) continue;
        Layer picture = placed(entry);
        picture.kind = Layer::Kind::art;
        // Faces count from 1 and layers from 0. The selection brings the face's stamps along.
        picture.selection = member.layers.at(std::size_t(face) - 1).selection;
        picture.frames = "last";
        clip.layers.push_back(std::move(picture));
    }
}

// The reward can be taken from the first frame of its span, by default the last frame of the clip.
// "from" may show it earlier as a mere picture.
void LayerReader::addReward(const Source& entry, Layer& clip) const {
    Layer reward = pickUp(entry, entry.word("reward"));
    const int offered = frameSpan(entry.get<std::string>("frames", "last"), clip).first;
    reward.frames = std::to_string(offered);
    reward.area = placed(entry).area;
    // Offered at frame 6 and seen from 3, the glimpse spans "3-5". If "from" is not earlier there
    // is none, as its span would run backwards.
    if (entry.has("from") && frameSpan(entry.word("from"), clip).first < offered) {
        Layer glimpse = reward.layers.front();
        glimpse.frames = entry.word("from") + '-' + std::to_string(offered - 1);
        glimpse.later = true;
        // The keys move the glimpse, not the clip that can be taken.
        readKeys(entry, glimpse);
        clip.layers.push_back(std::move(glimpse));
    }
    clip.layers.push_back(std::move(reward));
}

void LayerReader::addUses(const Source& entry, Layer& clip) const {
    Layer use = placed(entry);
    use.kind = Layer::Kind::use;
    use.symbol = entry.word("use");
    use.scale = entry.get("scale", 1.0);
    use.turn = entry.get("turn", 0.0);
    // Settled before the copies are placed, so it tells whether the entry itself named a spot.
    use.onStage = !use.at;
    if (!entry.has("repeat")) return clip.layers.push_back(std::move(use));
    const Source repeat = entry["repeat"];
    repeat.allow({"count", "step"});
    for (int i = 0; i < repeat["count"].as<int>(); ++i) {
        // A count of 3 from x 10 with a step of 5 gives copies at 10, 15 and 20; the name "lamp"
        // becomes lamp1, lamp2 and lamp3. Without "at" they start from the origin.
        Layer& copy = clip.layers.emplace_back(use);
        if (!copy.name.empty()) copy.name += std::to_string(i + 1);
        copy.at = (entry.has("at") ? entry["at"].point() : Point{}) + repeat["step"].point() * i;
    }
}

// The first kind that matches is taken and the rest are ignored. Finding none is no error here,
// since a clip may consist of listed layers alone.
void LayerReader::addContent(const Source& entry, const Layer& model, Layer& clip) const {
    Layer layer = model;
    // Reached from clip(), as add() hands its uses to addUses() first.
    if (entry.has("use") && model.name.empty() && clip.name.empty()) {
        layer.kind = Layer::Kind::use;
        layer.symbol = entry.word("use");
        clip.layers.push_back(std::move(layer));
    } else if (entry.has("art")) {
        // `model` is copied into each frame, so all of them share its place and conditions.
        if (entry.has("faces")) return addFrameEach(stamped(entry, model, entry.word("art")), clip);
        clip.layers.push_back(sprite(entry, model, entry.word("art")));
    } else if (entry.has("states")) {
        std::vector<Layer> states;
        for (const auto& id : entry.ids("states")) states.push_back(sprite(entry, model, id));
        addFrameEach(std::move(states), clip);
    } else if (entry.has("photo")) {
        const auto window = entry["photo"].numbers(4);
        layer.kind = Layer::Kind::photo;
        // Unlike blank(), this fails if no drawing is named, and bakeScene() later relies on a
        // photo having one.
        layer.drawing = &drawing(entry);
        layer.window = {window[0], window[1], window[2], window[3]};
        layer.size = entry["size"].point();
        for (const auto& id : entry.ids("hide")) layer.selection.without.insert(checked(entry, id));
        clip.layers.push_back(std::move(layer));
    } else if (entry.has("text") || entry.has("caption") || entry.has("field")) {
        addWords(entry, model, clip);
    }
}

void LayerReader::addWords(const Source& entry, const Layer& model, Layer& clip) const {
    Layer layer = model;
    layer.box = checked(entry, entry["box"].as<std::string>());
    layer.style = readStyle(entry);
    // A field wins over a text, and a text over a caption. A field takes its words from "caption"
    // unless "text" is there too.
    layer.kind = entry.has("field") ? Layer::Kind::field : entry.has("text") ? Layer::Kind::text : Layer::Kind::caption;
    layer.words = entry.word(entry.has("text") ? "text" : "caption");
    // Fields and captions stay one layer; a text gets a frame for each language.
    if (layer.kind != Layer::Kind::text) return clip.layers.push_back(std::move(layer));
    // A picture may stand on the first frame, before the languages' frames.
    const int before = entry.has("before") ? 1 : 0;
    if (before != 0) addFrameEach({sprite(entry, model, entry.word("before"))}, clip);
    std::vector<Layer> translations;
    for (const auto& language : languages) {
        translations.emplace_back(layer).style.language = language.name;
        // The label has to match the frame that addFrameEach() gives the layer below, so both
        // count on from `before`: with a picture on frame 1, the first language is frame 2.
        clip.labels[language.name] = before + static_cast<int>(translations.size());
    }
    addFrameEach(std::move(translations), clip, before);
}

}  // namespace lk::baker
