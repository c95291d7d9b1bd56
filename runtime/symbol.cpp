/*
 * Turns a manifest's JSON into a tree of symbols and placements, and works out a placement's pose
 * at a given frame. parseManifest asks the reader for each symbol by name; a symbol's children may
 * ask for others in turn, so reading is recursive, and the map in the manifest serves as the
 * record of what has been read. A symbol used in several places is thus read once and shared.
 * Missing required entries end the parse with an exception.
 */
#include "runtime/symbol.hpp"

#include <nlohmann/json.hpp>

namespace lk {
namespace {

using Json = nlohmann::json;

Rect readRect(const Json& json) {
    return {json.at(0), json.at(1), json.at(2), json.at(3)};
}

std::vector<Rect> readAreas(const Json& owner) {
    std::vector<Rect> areas;
    for (const auto& area : owner.value("areas", Json::array())) areas.push_back(readRect(area));
    return areas;
}

Pose readPose(const Json& owner) {
    const Json values = owner.value("pose", Json::array());
    // The list may stop early: [10, 20] gives those two and the usual 1, 1, 0, 1 for the rest.
    const auto value = [&](std::size_t i, double usual) { return i < values.size() ? values[i].get<double>() : usual; };
    return {{value(0, 0), value(1, 0)}, value(2, 1), value(3, 1), value(4, 0), value(5, 1)};
}

Ease readEase(const std::string& name) {
    return name == "in" ? Ease::in : name == "out" ? Ease::out : name == "smooth" ? Ease::smooth : Ease::linear;
}

Text readField(const Json& json) {
    const std::string align = json.at("align");
    return {"", readRect(json.at("rect")), json.at("size"), json.at("colour"),
            align == "start" ? Text::Align::start
            : align == "end" ? Text::Align::end
                             : Text::Align::centre};
}

class SymbolReader {
public:
    SymbolReader(const Json& sources, Manifest& manifest) : sources_(sources), symbols_(manifest.symbols) {}

    std::shared_ptr<const Symbol> named(const std::string& name) {
        // The entry goes in as null before its symbol is read. If reading A leads through B back
        // to A, the entry is found still null, and the error below ends what would be endless
        // recursion. Entries of a std::map stay in place as others are added, so this one survives
        // the nested reads.
        const auto [entry, isNew] = symbols_.try_emplace(name);
        if (isNew) entry->second = read(sources_.at(name), name);
        if (!entry->second) throw std::runtime_error("symbol \"" + name + "\" holds itself");
        return entry->second;
    }

private:
    // A clip written out in place comes here directly, without a name or an entry in the map, so
    // it is not shared.
    std::shared_ptr<const Symbol> read(const Json& json, const std::string& className) {
        Symbol symbol{className,
                      json.value("length", 1),
                      json.value("labels", std::map<std::string, int>{}),
                      json.value("combinations", std::map<std::string, std::vector<int>>{}),
                      json.value("rest", false),
                      json.value("once", false),
                      readAreas(json)};
        for (const auto& child : json.at("children")) symbol.children.push_back(placement(child, symbol.length));
        return std::make_shared<const Symbol>(std::move(symbol));
    }

    Placement placement(const Json& json, int length) {
        Placement child{.name = json.value("name", ""),
                        .pose = readPose(json),
                        .areas = readAreas(json),
                        .hidden = json.value("hidden", false),
                        .handCursor = json.value("hand", false)};
        // Frames count from 1, and a child without its own span lasts as long as its owner: with a
        // length of 24, from 1 to 24.
        std::tie(child.firstFrame, child.lastFrame) = json.value("frames", std::pair(1, length));
        // Kept in the order of the file; poseAt searches them by halves, so they must ascend by
        // frame.
        for (const auto& key : json.value("keys", Json::array())) {
            child.keys.push_back({key.at("frame"), readPose(key), readEase(key.at("ease"))});
        }
        // The first of picture, field, use and clip that is present decides; with none of them,
        // at("clip") throws.
        if (json.contains("picture")) {
            const Json& picture = json["picture"];
            child.content = Picture{picture.at("file"), picture.at("masked"), readRect(picture.at("rect"))};
        } else if (json.contains("field")) {
            child.content = readField(json["field"]);
        } else {
            child.content = json.contains("use") ? named(json["use"]) : read(json.at("clip"), "");
        }
        return child;
    }

    const Json& sources_;
    std::map<std::string, std::shared_ptr<const Symbol>>& symbols_;
};

}  // namespace

Pose Placement::poseAt(int frame) const {
    if (keys.empty()) return pose;
    // Finds the first key after the frame. Before the first key its pose holds, and from the last
    // one on, the last pose. With keys at 1 and 11, frame 6 gives t = 5 / 10 = 0.5, shaped by the
    // later key's ease. As the next key lies beyond the frame, the divisor is at least 1.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    if (next == keys.begin()) return next->pose;
    const KeyFrame& previous = *std::prev(next);
    if (next == keys.end()) return previous.pose;
    const double t = double(frame - previous.frame) / (next->frame - previous.frame);
    return Pose::between(previous.pose, next->pose, eased(next->ease, t));
}

// Null for a picture or a field. The placement's content keeps ownership, so the pointer must not
// outlive it.
const Symbol* Placement::symbol() const {
    const auto* clip = std::get_if<std::shared_ptr<const Symbol>>(&content);
    return clip != nullptr ? clip->get() : nullptr;
}

Manifest parseManifest(const std::string& text) {
    const Json json = Json::parse(text);
    Manifest manifest{json.value("game", ""), json.value("sounds", std::vector<std::string>{})};
    SymbolReader reader(json.at("symbols"), manifest);
    // Reads unused symbols too, so a broken one fails here; those already read through another are
    // merely looked up.
    for (const auto& entry : json["symbols"].items()) reader.named(entry.key());
    return manifest;
}

}  // namespace lk
