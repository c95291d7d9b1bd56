#include "runtime/library.hpp"

#include "runtime/clip.hpp"

namespace lk {

Library::Library(std::unique_ptr<Archive> archive, Log& log)
    : archive_(std::move(archive)), log_(log), manifest_(parseManifest(archive_->read("module.json"))) {}

void Library::bind(const std::string& className, std::function<void(Clip&)> construct) {
    classes_[className] = std::move(construct);
}

std::shared_ptr<Clip> Library::create(const std::string& className) {
    const auto found = manifest_.symbols.find(className);
    if (found == manifest_.symbols.end()) throw Missing("no asset class \"" + className + "\"");
    return create(*found->second);
}

std::shared_ptr<Clip> Library::create(const Symbol& symbol) {
    auto clip = std::make_shared<Clip>(*this, symbol);
    if (const auto bound = classes_.find(symbol.className); bound != classes_.end()) {
        guarded(log_, [&] { bound->second(*clip); });
    }
    return clip;
}

SoundData Library::sound(const std::string& name) {
    if (std::ranges::count(manifest_.sounds, name) == 0) throw Missing("no sound \"" + name + "\"");
    SoundData& data = sounds_[name];
    if (!data) data = std::make_shared<const std::string>(archive_->read(name + ".ogg"));
    return data;
}

}  // namespace lk
