#pragma once

#include <functional>
#include <map>

#include "runtime/services.hpp"
#include "runtime/symbol.hpp"

namespace lk {

class Clip;

/// The art lacks a clip, label, frame or sound that the code asked for.
struct Missing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A module's art: makes its clips and finds its sounds. It outlives them.
class Library : public Pinned {
public:
    /// Throws if the archive is damaged.
    Library(std::unique_ptr<Archive> archive, Log& log);

    const Manifest& manifest() const { return manifest_; }
    const Archive& archive() const { return *archive_; }
    Log& log() const { return log_; }

    /// Gives an asset class its behaviour: `construct` runs on every clip that is made from it from now on.
    void bind(const std::string& className, std::function<void(Clip&)> construct);
    std::shared_ptr<Clip> create(const std::string& className);
    std::shared_ptr<Clip> create(const Symbol& symbol);
    /// A clip with no art.
    std::shared_ptr<Clip> createEmpty() { return create(empty_); }
    SoundData sound(const std::string& name);

    /// Counts the scripts that are installed, whose order matters.
    int nextScriptNumber() { return ++scripts_; }

private:
    std::unique_ptr<Archive> archive_;
    Log& log_;
    Manifest manifest_;
    Symbol empty_;
    std::map<std::string, std::function<void(Clip&)>> classes_;
    std::map<std::string, SoundData> sounds_;
    int scripts_ = 0;
};

}  // namespace lk
