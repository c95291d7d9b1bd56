#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/descriptor.hpp"
#include "platform/save_writer.hpp"

namespace lk {

/// Modules as zip archives in one folder, saves as files in another. One at a time, since PhysicsFS is.
class DiskFiles final : public Files {
public:
    /// Far above any real save, which is a few kilobytes.
    static constexpr std::uintmax_t largestSave = 1 << 20;

    DiskFiles(std::filesystem::path modules, std::filesystem::path saves, Log& log);
    ~DiskFiles() override;

    std::unique_ptr<Archive> openModule(const std::string& name) override;
    std::optional<std::string> readSave(const std::string& name) override;
    void setSaveAside(const std::string& name) override;
    void writeSave(const std::string& name, std::string text) override;
    void flush() override { writer_.flush(); }
    SaveTrouble trouble(const std::string& name) override;

private:
    /// Holds the saves folder for this copy of the application, if no other copy holds it.
    void lockFolder();
    bool writable() const { return !saves_.empty() && !lockedOut_; }

    std::filesystem::path modules_;
    std::filesystem::path saves_;
    Log& log_;
    Descriptor folderLock_;
    bool lockedOut_ = false;  ///< another copy holds the folder
    bool toldOfNoFolder_ = false;
    std::set<std::string> keepUntouched_;  ///< saves that cannot be read, or could not be set aside
    std::set<std::string> setAside_;       ///< since they were last read
    SaveWriter writer_;
};

/// Where the modules lie, beside the running program or in its installation.
std::filesystem::path modulesFolder();
/// The user's data folder; empty if there is none.
std::filesystem::path savesFolder();

}  // namespace lk
