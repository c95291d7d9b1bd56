#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "runtime/services.hpp"

namespace lk {

/// Replaces files on a thread of its own, each whole or not at all. Of several texts for one file the last counts.
class SaveWriter final : public Pinned {
public:
    explicit SaveWriter(Log& log) : log_(log), thread_([this] { work(); }) {}
    ~SaveWriter() override;

    void write(const std::filesystem::path& file, std::string text);
    void flush();
    /// Whether the last write of the file failed.
    bool failing(const std::filesystem::path& file);

private:
    void work();

    Log& log_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::filesystem::path, std::string> waiting_;
    std::set<std::filesystem::path> failing_;
    bool writing_ = false;
    bool closing_ = false;
    std::thread thread_;
};

/// Replaces the file by one that holds the text, whole or not at all, and keeps it through a power cut. A file that is
/// a link is replaced where it leads.
bool replaceFile(const std::filesystem::path& file, const std::string& text);

}  // namespace lk
