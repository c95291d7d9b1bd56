#pragma once

#include <gmock/gmock.h>

#include "runtime/stage.hpp"
#include "tools/playtest/fakes.hpp"

namespace lk {

/// Modules that are no more than their manifests, and saves that never reach a disk.
struct MemoryFiles final : Files {
    struct Manifest final : Archive {
        std::shared_ptr<const std::string> text;

        std::string read(const std::string& file) const override { return file == "module.json" ? *text : file; }
    };

    std::map<std::string, std::shared_ptr<const std::string>> modules;
    std::map<std::string, std::string> saves;
    std::vector<std::string> written;  ///< every text, in order
    std::size_t flushed = 0;           ///< how many of them have been waited for

    void addModule(const std::string& name, const std::string& manifest) {
        modules[name] = std::make_shared<const std::string>(manifest);
    }
    bool isOpen(const std::string& name) const { return modules.at(name).use_count() > 1; }

    std::unique_ptr<Archive> openModule(const std::string& name) override {
        auto archive = std::make_unique<Manifest>();
        archive->text = modules.at(name);
        return archive;
    }
    std::optional<std::string> readSave(const std::string& name) override {
        return saves.contains(name) ? std::optional(saves[name]) : std::nullopt;
    }
    void setSaveAside(const std::string& name) override { saves.erase(name); }
    void writeSave(const std::string& name, std::string text) override { saves[name] = written.emplace_back(text); }
    void flush() override { flushed = written.size(); }
    SaveTrouble trouble(const std::string& name) override {
        return troubles.contains(name) ? troubles.at(name) : SaveTrouble::none;
    }

    std::map<std::string, SaveTrouble> troubles;
};

/// A stage with one module on it, on a virtual clock. An error in a handler fails the test unless the test takes it.
struct SmallStage : testing::Test {
    using Lines = std::vector<std::string>;

    VirtualClock clock;
    SilentAudio audio;
    NotingDevice device;
    NotingLog log;
    MemoryFiles files;
    Lines notes;
    Stage stage{{clock, audio, files, device, log}};
    std::unique_ptr<Module> module;

    void TearDown() override { EXPECT_EQ(log.takeErrors(), Lines{}); }

    /// `symbols` are the members of a manifest's "symbols". Nothing is made of them yet.
    Library& open(const std::string& symbols) {
        files.addModule("Host", R"({"sounds": ["click"], "symbols": {)" + symbols + "}}");
        module = std::make_unique<Module>(stage, "Host");
        return module->library();
    }
    Clip& show() {
        stage.show(module->root());
        return module->root();
    }
    Clip& show(const std::string& symbols) {
        open(symbols);
        return show();
    }

    void wait(Milliseconds time) {
        clock.time += time;
        stage.update();
    }
    /// Goes on to the middle of a later frame, clear of any rounding.
    void waitFrames(int count) {
        wait((std::floor(clock.time / Stage::frameTime) + count + .5) * Stage::frameTime - clock.time);
    }
    void pressAt(Point point) {
        stage.pointerMove(point);
        stage.pointerPress();
    }
    void tapAt(Point point) {
        pressAt(point);
        stage.pointerRelease();
    }

    /// A script, listener or action that only notes that it ran.
    auto note(const std::string& what) {
        return [this, what](const auto&...) { notes.push_back(what); };
    }
    /// What was noted since the last call.
    Lines noted() { return std::exchange(notes, {}); }
};

}  // namespace lk
