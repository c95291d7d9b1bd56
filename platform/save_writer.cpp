#include "platform/save_writer.hpp"

#include "platform/descriptor.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

bool writeAll(int descriptor, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const auto written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

/// So that the rename itself outlasts a power cut.
void syncFolder(const fs::path& folder) {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) ::fsync(opened.get());
}

}  // namespace

bool replaceFile(const fs::path& file, const std::string& text) {
    std::error_code ignored;  // a folder that cannot be made shows as the failed write below
    fs::create_directories(file.parent_path(), ignored);
    // A save that is a link to a save is written where it leads, so the link stays; a link to anything else
    // (a device, a folder) is not written through.
    fs::path target = file;
    if (std::error_code error; fs::is_symlink(file, error)) {
        target = fs::canonical(file, error);
        if (error || !fs::is_regular_file(target, error)) return false;
    }
    // A new file of a name of its own, short whatever the save's name: it cannot be a link that another put there,
    // nor collide with a stale one.
    std::string temporary = (target.parent_path() / ".saving-XXXXXX").string();
    const Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out) return false;
    // Synced first, or a power cut could leave the new name on an empty file.
    if (!writeAll(out.get(), text) || ::fsync(out.get()) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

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

bool SaveWriter::failing(const fs::path& file) {
    const std::lock_guard lock(mutex_);
    return failing_.contains(file);
}

void SaveWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const auto job = waiting_.extract(waiting_.begin());
        writing_ = true;
        lock.unlock();
        const bool failed = !replaceFile(job.key(), job.mapped());
        lock.lock();
        if (failed && failing_.insert(job.key()).second) {
            log_.notice("cannot write " + job.key().string() + "; progress is not being saved");
        } else if (!failed) {
            failing_.erase(job.key());
        }
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace lk
