/*
 * Turns an archive into clips and sounds. The constructor parses the manifest and has the files it
 * names checked, so a failure throws before any clip exists. After that, create() builds a clip,
 * whose own constructor comes back to create() for its children, and sound() reads each sound when
 * it is first asked for.
 */
#include "runtime/library.hpp"

#include <functional>
#include <set>

#include "runtime/clip.hpp"

namespace lk {

namespace {

/// Every file that the art names, so that a module that lacks one is refused before anything is shown.
std::vector<std::string> filesNamedBy(const Manifest& manifest) {
    std::set<std::string> files;
    std::set<const Symbol*> seen;
    const std::function<void(const Symbol&)> visit = [&](const Symbol& symbol) {
        // A symbol placed many times is walked once, which also ends the walk if symbols hold each
        // other.
        if (!seen.insert(&symbol).second) return;
        for (const auto& child : symbol.children) {
            // As the screen reads them: the colours, and the mask beside them.
            if (const auto* picture = std::get_if<Picture>(&child.content)) {
                files.insert(picture->file + ".jpg");
                if (picture->masked) files.insert(picture->file + ".png");
            }
            if (const Symbol* inner = child.symbol()) visit(*inner);
        }
    };
    for (const auto& [name, symbol] : manifest.symbols) visit(*symbol);
    for (const auto& sound : manifest.sounds) files.insert(sound + ".ogg");
    return {files.begin(), files.end()};
}

}  // namespace

// The manifest is read through the member, as the argument has been moved from by then; archive_
// must stay declared before manifest_.
Library::Library(std::unique_ptr<Archive> archive, Log& log)
    : archive_(std::move(archive)), log_(log), manifest_(parseManifest(archive_->read("module.json"))) {
    archive_->checkWhole(filesNamedBy(manifest_));
}

void Library::bind(const std::string& className, std::function<void(Clip&)> construct) {
    classes_[className] = std::move(construct);
}

std::shared_ptr<Clip> Library::create(const std::string& className) {
    const auto found = manifest_.symbols.find(className);
    if (found == manifest_.symbols.end()) throw Missing("no asset class \"" + className + "\"");
    return create(*found->second);
}

std::shared_ptr<Clip> Library::create(const Symbol& symbol) {
    // The children are made in here, so their constructs run before this clip's own.
    auto clip = std::make_shared<Clip>(*this, symbol);
    if (const auto bound = classes_.find(symbol.className); bound != classes_.end()) {
        guarded(log_, [&] { bound->second(*clip); });
    }
    return clip;
}

SoundData Library::sound(const std::string& name) {
    if (std::ranges::count(manifest_.sounds, name) == 0) throw Missing("no sound \"" + name + "\"");
    SoundData& data = sounds_[name];
    // If the read throws, the entry stays null and the next call tries again.
    if (!data) data = std::make_shared<const std::string>(archive_->read(name + ".ogg"));
    return data;
}

}  // namespace lk
