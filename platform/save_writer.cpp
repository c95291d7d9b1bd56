#include "platform/save_writer.hpp"

#include <unistd.h>

#include <cstdio>

namespace lk {
namespace {

namespace fs = std::filesystem;

bool replace(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    {
        const auto close = [](std::FILE* stream) { std::ignore = std::fclose(stream); };
        const std::unique_ptr<std::FILE, decltype(close)> out(std::fopen(temporary.c_str(), "wb"));
        // Synced first, or a power cut could leave the new name on an empty file.
        if (!out || std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0 ||
            fsync(fileno(out.get())) != 0) {
            return false;
        }
    }
    fs::rename(temporary, file, error);
    return !error;
}

}  // namespace

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveWriter::write(const fs::path& file, std::string text) {
    const std::lock_guard lock(mutex_);
    waiting_[file] = std::move(text);
    changed_.notify_all();
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.empty() && !writing_; });
}

void SaveWriter::work() {
    bool failing = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const auto job = waiting_.extract(waiting_.begin());
        writing_ = true;
        lock.unlock();
        const bool failed = !replace(job.key(), job.mapped());
        if (failed && !failing) log_.notice("cannot write " + job.key().string() + "; progress is not being saved");
        failing = failed;
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace lk
