#pragma once

#include <functional>
#include <map>

#include "runtime/clip.hpp"
#include "runtime/scheduler.hpp"
#include "runtime/store.hpp"

namespace lk {

class Stage;
class Module;

/// The code that drives a module's art.
class Program : public Pinned {};

/// The game that a module must hold, and its code. A module archive holds art and names its game.
struct CatalogueEntry {
    std::string game;
    std::function<std::unique_ptr<Program>(Module&)> program;
};
/// Module name -> what it may hold.
using Catalogue = std::map<std::string, CatalogueEntry>;

/// A loaded archive with all that it runs. Destroying it ends its timers, tweens, listeners and sounds.
class Module final : public Pinned {
public:
    /// Throws if the archive is missing or damaged.
    Module(Stage& stage, std::string name);
    ~Module() override;

    Stage& stage() const { return stage_; }
    Library& library() { return library_; }
    Scheduler& scheduler() { return scheduler_; }
    /// Hears the stage's events, after all clips.
    Listeners& stageListeners() { return stageListeners_; }
    /// Made at the first call, so that asset classes can be bound before.
    Clip& root();

    void run(std::unique_ptr<Program> program) { program_ = std::move(program); }
    Program* program() const { return program_.get(); }

    /// Private to this module, whatever its name.
    Store& store(const std::string& storeName);
    void commitStores();

    Audio::Channel playSound(const std::string& sound, double volume, bool looped = false);

private:
    Stage& stage_;
    std::string name_;
    Library library_;
    std::map<std::string, Store> stores_;
    std::vector<Audio::Channel> channels_;
    ClipPtr root_;
    Scheduler scheduler_;
    Listeners stageListeners_;
    std::unique_ptr<Program> program_;
};

}  // namespace lk
