/*
 * Ties an archive's clips, timers, stores and sounds to one lifetime, entered in the stage's list
 * of modules from construction to destruction.
 */
#include "runtime/module.hpp"

#include "runtime/stage.hpp"

namespace lk {

Module::Module(Stage& stage, std::string name)
    : stage_(stage),
      name_(std::move(name)),
      library_(stage.services().files.openModule(name_), stage.services().log),
      scheduler_(stage.now(), stage.services().log) {
    stage_.modules_.push_back(this);
}

Module::~Module() {
    // Leaves the stage's list first, so that the stage no longer finds a module that is being
    // taken apart.
    std::erase(stage_.modules_, this);
    if (root_) root_->removeFromParent();
    for (const auto channel : channels_) stage_.services().audio.stop(channel);
    commitStores();
    stage_.services().files.flush();
}

Clip& Module::root() {
    if (!root_) root_ = library_.create("root");
    return *root_;
}

Store& Module::store(const std::string& storeName) {
    const Services& services = stage_.services();
    // Builds the store at the first call and returns the same one later; module "a" with store "b"
    // uses a-b.json.
    return stores_.try_emplace(storeName, services.files, services.log, name_ + '-' + storeName + ".json")
        .first->second;
}

void Module::commitStores() {
    for (auto& [storeName, store] : stores_) store.commit();
}

Audio::Channel Module::playSound(const std::string& sound, double volume, bool looped) {
    Audio& audio = stage_.services().audio;
    // Forgets channels that have ended, so that the list does not grow with each sound.
    std::erase_if(channels_, [&](Audio::Channel channel) { return !audio.playing(channel); });
    return channels_.emplace_back(audio.play(library_.sound(sound), volume, looped));
}

}  // namespace lk
