/*
 * Bakes one scene file into a folder of pictures and a part.json that joins the results. The scene
 * is loaded, sheets that were not asked for are dropped, and texts and details from other scene
 * files are gathered. All this comes before the workers are forked, since they see it through
 * their copy of the parent's memory. They hand results back as JSON files in the output folder,
 * which the parent reads in sheet order.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "tools/baker/commands.hpp"
#include "tools/baker/sheet_baker.hpp"
#include "tools/baker/source.hpp"

namespace lk::baker {
namespace {

namespace fs = std::filesystem;

/// Reads what the sheets need from other files, and notes those files.
Texts gather(const BakeOrder& order, Scene& scene, Drawings& drawings, std::set<fs::path>& read) {
    Texts texts;
    // `read` also tells what is done: insert().second is true for the first text layer alone, so
    // the texts are parsed once.
    const auto need = [&](const Layer& layer) {
        if (layer.kind == Layer::Kind::text && read.insert(order.texts).second) {
            for (const auto& [key, entry] : Source(order.texts).entries()) {
                for (const auto& [language, words] : entry.entries()) texts[key][language] = words.as<std::string>();
            }
        }
        if (layer.kind != Layer::Kind::photo) return;
        // The drawing's own scene file knows what is not there at the start.
        const fs::path own = fs::path(layer.drawing->file()).replace_extension(".yaml");
        // The scene being baked is already in `read` under its canonical path, and file() is
        // canonical too, so room.yaml is not read again for its own room.svg.
        if (fs::exists(own) && read.insert(own).second) {
            scene.later[layer.drawing].merge(readScene(own, drawings).later[layer.drawing]);
        }
    };
    for (const auto& sheet : scene.sheets) eachLayer(sheet.clip, need);
    return texts;
}

/// Each worker is a process of its own: the lettering and drawing libraries share state between threads that they do
/// not guard, which crashed a bake now and then. A worker that fails has said why on the error stream.
std::vector<Json> bakeSideBySide(const Scene& scene, const Texts& texts, const fs::path& folder) {
    const std::size_t count = scene.sheets.size();
    // hardware_concurrency() may return 0, which is raised to 1. Without sheets there are no
    // workers.
    const std::size_t workers = std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U), count);
    const auto resultOf = [&](std::size_t i) { return folder / (".sheet" + std::to_string(i) + ".json"); };
    // Text left in these buffers would be copied into the children and could come out more than
    // once.
    std::cout.flush();
    std::cerr.flush();
    std::vector<pid_t> children;
    for (std::size_t worker = 0; worker < workers; ++worker) {
        const pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("cannot start a worker");
        if (child > 0) {
            children.push_back(child);
            continue;
        }
        int status = EXIT_SUCCESS;
        try {
            // With 3 workers and 8 sheets, worker 1 takes sheets 1, 4 and 7, so no two workers
            // write the same result.
            for (std::size_t i = worker; i < count; i += workers) {
                writeFile(resultOf(i),
                          bakeSheet(scene.sheets[i], Studio(scene.sheets[i], scene, texts, folder)).dump());
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = EXIT_FAILURE;
        }
        // _exit() flushes no streams and runs none of the destructors or exit handlers inherited
        // from the parent.
        std::cerr.flush();
        ::_exit(status);
    }
    bool failed = false;
    for (const pid_t child : children) {
        int status = 0;
        // `failed` stands last so that waitpid() still runs for the remaining children after a
        // failure.
        failed = ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || failed;
    }
    if (failed) throw std::runtime_error("the bake has failed");
    std::vector<Json> baked(count);
    for (std::size_t i = 0; i < count; ++i) {
        baked[i] = Json::parse(std::ifstream(resultOf(i)));
        fs::remove(resultOf(i));
    }
    return baked;
}

std::string escaped(const fs::path& file) {
    std::string text;
    for (const char c : fs::absolute(file).string()) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
    return text;
}

}  // namespace

void bakeScene(const BakeOrder& order) {
    Drawings drawings(order.tiles);
    Scene scene = readScene(order.scene, drawings);
    if (!order.only.empty()) std::erase_if(scene.sheets, [&](const Sheet& s) { return !order.only.contains(s.name); });
    std::set<fs::path> read{fs::weakly_canonical(order.scene)};
    const Texts texts = gather(order, scene, drawings, read);
    // Comes after gather(), which may load more drawings through the scene files that it reads.
    read.merge(drawings.filesRead());

    fs::remove_all(order.folder);
    fs::create_directories(order.folder);
    const auto baked = bakeSideBySide(scene, texts, order.folder);
    Json part{{"source", order.scene}, {"labels", Json::object()}, {"symbols", Json::object()}};
    for (std::size_t i = 0; i < baked.size(); ++i) {
        const Sheet& sheet = scene.sheets[i];
        Json& place = sheet.kind == Sheet::Kind::overlay
                          ? part["overlay"]
                          : part[sheet.kind == Sheet::Kind::label ? "labels" : "symbols"][sheet.name];
        // operator[] makes a null entry for a new name, so anything else is a second sheet of that
        // name, or a second overlay. A label and a symbol may share a name.
        if (!place.is_null()) throw ArtError(sheet.clip.where, "duplicate name \"" + sheet.name + "\"");
        place = baked[i];
    }

    std::string names;
    for (const auto& sheet : scene.sheets) names += sheet.name + '\n';
    writeFile(order.folder / "part.names", names);
    // A make rule: part.json depends on the files read. part.json itself is written last, so a
    // bake that fails earlier leaves no target behind.
    std::string rule = escaped(order.folder / partFile) + ':';
    for (const auto& file : read) rule += ' ' + escaped(file);
    writeFile(order.folder / "part.d", rule + '\n');
    writeFile(order.folder / partFile, part.dump());
}

}  // namespace lk::baker
