/*
 * Joins baked folders and loose files into one uncompressed zip with a `module.json` manifest.
 * `packModule` feeds each folder's part to the `Linker` and collects the other files by their name
 * in the archive. The linker can check uses and measure touch areas only once all parts are added,
 * because a symbol may come from any of them. For a game, the labels are also laid out as frames
 * of a single track under the symbol `root`.
 */
#include <zip.h>

#include <map>

#include "runtime/owned.hpp"
#include "tools/baker/art_error.hpp"
#include "tools/baker/commands.hpp"
#include "tools/baker/files.hpp"

namespace lk::baker {
namespace {

namespace fs = std::filesystem;

/// Joins the baked scene files of one module.
class Linker {
public:
    explicit Linker(bool partial) : partial_(partial) {}

    // Symbols and labels are separate tables, so a name may occur once in each. A part with an
    // overlay replaces the overlay of an earlier part.
    void add(const Json& part) {
        for (const char* kind : {"symbols", "labels"}) {
            for (const auto& [name, clip] : part.at(kind).items()) {
                Json& all = kind == std::string("labels") ? labels_ : symbols_;
                if (all.contains(name)) throw ArtError(part.at("source"), "duplicate name \"" + name + "\"");
                all[name] = clip;
            }
        }
        if (part.contains("overlay")) overlay_ = part.at("overlay").at("children");
    }

    Json link(const std::string& game) {
        // Added before the passes below, so that the labels' clips inside it are resolved and
        // tidied like any symbol.
        if (!game.empty()) symbols_["root"] = holding("gamecontainer", holding("gameMc", sceneTrack()));
        for (auto& symbol : symbols_) resolve(symbol);
        // Needs a loop of its own: resolving one symbol may measure another by its "solid" box,
        // which tidying removes.
        for (auto& symbol : symbols_) tidy(symbol);
        return {{"game", game}, {"symbols", symbols_}};
    }

private:
    static Json holding(const std::string& name, const Json& clip) {
        return {{"children", Json::array({{{"name", name}, {"clip", clip}}})}};
    }

    /// A frame for each label. Play's labels lie together, so that the overlay is one span.
    Json sceneTrack() const {
        // Labels without a fixed rank fall between "game" and "cong". They are grouped by their
        // first four characters, then shorter ones come first, so that "room2" precedes "room10".
        const auto rank = [](const std::string& label) {
            const std::map<std::string, int> engine{{"add", 0}, {"start", 1}, {"inst", 2}, {"game", 3}, {"cong", 5}};
            return std::tuple(engine.contains(label) ? engine.at(label) : 4, label.substr(0, 4), label.size(), label);
        };
        // Present even when no part has such a label, because the overlay's span starts at its
        // frame.
        std::vector<std::string> order{"game"};
        for (const auto& entry : labels_.items()) order.push_back(entry.key());
        std::ranges::sort(order, {}, rank);

        Json track{{"children", Json::array()}};
        int frame = 1;
        for (const auto& label : order) {
            // Counts up first, so frame 1 stays empty and without a label. The labels "start" and
            // "room2" give start 2, game 3, room2 4 and a length of 4.
            track["labels"][label] = ++frame;
            if (!labels_.contains(label)) continue;
            for (Json child : labels_[label]["children"]) {
                child["frames"] = {frame, frame};
                track["children"].push_back(child);
            }
        }
        track["length"] = frame;
        for (Json child : overlay_) {
            // Runs from "game" to the end, but stops short of "cong", which sorts last. With
            // "cong" on frame 5 and "game" on 3, the overlay spans 3 to 4.
            child["frames"] = {track["labels"]["game"], order.back() == "cong" ? frame - 1 : frame};
            track["children"].push_back(child);
        }
        return track;
    }

    // Missing trailing values keep their defaults, so [10, 20] is a plain move at full scale. The
    // list must not exceed six values, as they are copied into a fixed space; the sixth is not
    // used for measuring.
    static Pose poseOf(const Json& child) {
        std::vector<double> values{0, 0, 1, 1, 0, 1};
        std::ranges::copy(child.value("pose", std::vector<double>{}), values.begin());
        return {{values[0], values[1]}, values[2], values[3], values[4]};
    }

    /// What a clip shows on its first frame.
    Rect extent(const Json& clip) const {
        Rect all;
        for (const auto& child : clip["children"]) {
            // A child without "frames" is there throughout; one that starts later does not count.
            if (child.contains("frames") && child["frames"][0] != 1) continue;
            Rect own;
            if (child.contains("picture")) own = rectFrom(child["picture"]["solid"]);
            if (child.contains("clip")) own = extent(child["clip"]);
            // Goes down through symbols as through nested clips. A symbol that is not in the
            // module leaves the box empty.
            if (symbols_.contains(child.value("use", ""))) own = extent(symbols_[child.value("use", "")]);
            all = all.united(poseOf(child).matrix().box(own));
        }
        return all;
    }

    /// Checks the uses, and gives whatever is touched by its picture an area.
    void resolve(Json& clip) const {
        auto& children = clip["children"].get_ref<Json::array_t&>();
        // The conditions "with" and "unless" come first, so a child they drop may name a missing
        // symbol without an error. After them, a missing symbol is dropped from a partial module
        // and stops a full one.
        std::erase_if(children, [&](const Json& child) {
            if (child.contains("with") && !symbols_.contains(child.value("with", ""))) return true;
            if (symbols_.contains(child.value("unless", ""))) return true;
            const std::string symbol = child.value("use", "");
            if (symbol.empty() || symbols_.contains(symbol)) return false;
            if (partial_) return true;
            throw ArtError(child["where"], "unknown symbol \"" + symbol + "\"");
        });
        // Measured after the removal above, so that dropped children do not widen the area.
        if (clip.contains("touch")) clip["areas"] = Json::array({toJson(extent(clip).atLeast(clip["touch"]))});
        for (auto& child : children) {
            if (child.contains("clip")) resolve(child["clip"]);
            if (!child.contains("touch")) continue;
            // The area lies in the child's own units, before its pose: a touch of 40 on a child at
            // scale 0.5 needs a side of 80.
            const double side = child["touch"].get<double>() / poseOf(child).scaleX;
            child["areas"] = Json::array({toJson(extent(symbols_[child.value("use", "")]).atLeast(side))});
        }
    }

    /// Drops what only the linker needed.
    static void tidy(Json& clip) {
        clip.erase("touch");
        for (auto& child : clip["children"]) {
            for (const char* key : {"where", "with", "unless", "touch"}) child.erase(key);
            if (child.contains("picture")) child["picture"].erase("solid");
            if (child.contains("clip")) tidy(child["clip"]);
        }
    }

    bool partial_;
    Json symbols_ = Json::object();
    Json labels_ = Json::object();
    Json overlay_ = Json::array();
};

// libzip reads the sources and writes the archive only in `zip_close`, so `manifest` and the files
// must last until then. If anything throws earlier, the owner discards the archive unwritten.
void writeArchive(const fs::path& archive, const std::map<std::string, fs::path>& files, const std::string& manifest) {
    Owned<zip_t, zip_discard> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!zip) throw std::runtime_error("cannot write " + archive.string());
    // Stored as they are: pictures and sounds are compressed already.
    const auto store = [&](const std::string& name, zip_source_t* source) {
        // Without an overwrite flag a name that is already there is refused, so no input can take
        // the place of `module.json`.
        const auto index = zip_file_add(zip.get(), name.c_str(), source, 0);
        if (index < 0) throw ArtError(name, zip_strerror(zip.get()));
        zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    };
    store("module.json", zip_source_buffer(zip.get(), manifest.data(), manifest.size(), 0));
    for (const auto& [name, file] : files) store(name, zip_source_file(zip.get(), file.c_str(), 0, 0));
    if (zip_close(zip.get()) != 0) throw ArtError(archive, zip_strerror(zip.get()));
    // A successful close has freed the handle, so the owner must let go of it. After a failed
    // close it still has to be discarded.
    std::ignore = zip.release();
}

}  // namespace

void packModule(const PackOrder& order) {
    Linker linker(order.partial);
    // Keyed by name in the archive: a later input replaces an earlier one of the same name, and
    // entries are stored in sorted order.
    std::map<std::string, fs::path> files;
    Json sounds = Json::array();
    for (const auto& input : order.inputs) {
        if (!fs::is_directory(input)) {
            // Fonts all get the same name, so the last one given is kept.
            files[input.extension() == ".ttf" ? "font.ttf" : input.filename().string()] = input;
            if (input.extension() == ".ogg") sounds.push_back(input.stem());
            continue;
        }
        linker.add(Json::parse(std::ifstream(input / partFile)));
        for (const auto& entry : fs::directory_iterator(input)) {
            const fs::path& file = entry.path();
            // The part's content goes into the manifest instead.
            if (file.stem() != "part") files[file.filename()] = file;
        }
    }
    Json manifest = linker.link(order.game);
    manifest["sounds"] = sounds;
    writeArchive(order.archive, files, manifest.dump());
}

}  // namespace lk::baker
