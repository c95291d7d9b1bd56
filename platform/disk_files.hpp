#pragma once

#include <filesystem>
#include <set>

#include "platform/save_writer.hpp"

namespace lk {

/// Modules as zip archives in one folder, saves as files in another. One at a time, since PhysicsFS is.
class DiskFiles final : public Files {
public:
    DiskFiles(std::filesystem::path modules, std::filesystem::path saves, Log& log);
    ~DiskFiles() override;

    std::unique_ptr<Archive> openModule(const std::string& name) override;
    std::optional<std::string> readSave(const std::string& name) override;
    void setSaveAside(const std::string& name) override;
    void writeSave(const std::string& name, std::string text) override;
    void flush() override { writer_.flush(); }

private:
    std::filesystem::path modules_;
    std::filesystem::path saves_;
    Log& log_;
    bool toldOfNoFolder_ = false;
    std::set<std::string> keepUntouched_;  ///< unreadable saves that could not be set aside
    SaveWriter writer_;
};

/// Where the modules lie, beside the running program or in its installation.
std::filesystem::path modulesFolder();
/// The user's data folder; empty if there is none.
std::filesystem::path savesFolder();

}  // namespace lk
