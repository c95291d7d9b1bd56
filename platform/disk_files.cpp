/*
 * Reads module archives through PhysicsFS and keeps saves as plain files. An archive stays mounted
 * under its module's name while its object lives, and its reads need the `DiskFiles` that opened
 * it. Reading a save forgets the earlier verdict on that name; if it cannot be read, or later not
 * set aside, writes of it are withheld. Writes that are allowed go to `writer_`, and `trouble`
 * sums up the state of one name.
 */
#include "platform/disk_files.hpp"

#include <physfs.h>
#include <sys/file.h>

#include <cerrno>

#include <fstream>

#include "platform/sdl.hpp"
#include "platform/zip_directory.hpp"

namespace lk {
namespace {

namespace fs = std::filesystem;

using Handle = Owned<PHYSFS_File, PHYSFS_close>;

std::string lastError() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

class ZipArchive final : public Archive {
public:
    ZipArchive(fs::path file, std::string mountPoint) : file_(std::move(file)), mountPoint_(std::move(mountPoint)) {
        // Found by its bare name, since the modules folder is mounted at the root. The full path
        // names the new mount, and the destructor must use the same one to undo it.
        Handle zip(PHYSFS_openRead(file_.filename().c_str()));
        if (!zip) throw std::runtime_error(file_.string() + " is missing");
        // Unbuffered, reading the table of contents takes a system call for every field.
        PHYSFS_setBuffer(zip.get(), 16384);
        if (PHYSFS_mountHandle(zip.get(), file_.c_str(), mountPoint_.c_str(), 1) == 0) {
            throw std::runtime_error(file_.string() + " is damaged");
        }
        std::ignore = zip.release();  // unmounting closes it
    }

    ~ZipArchive() override { PHYSFS_unmount(file_.c_str()); }

    std::string read(const std::string& name) const override {
        const Handle entry(PHYSFS_openRead((mountPoint_ + '/' + name).c_str()));
        const auto length = entry ? PHYSFS_fileLength(entry.get()) : -1;
        // An entry longer than the whole archive counts as damage before memory is set aside for
        // it, so a module cannot hold one that unpacks to more than the zip's own size. A missing
        // entry has length -1 and ends the same way.
        if (length >= 0 && static_cast<std::uintmax_t>(length) <= fs::file_size(file_)) {
            std::string bytes(length, '\0');
            if (PHYSFS_readBytes(entry.get(), bytes.data(), length) == length) return bytes;
        }
        throw std::runtime_error(file_.string() + " is damaged at " + name);
    }

    void checkWhole(const std::vector<std::string>& needed) const override {
        const auto checksums = zipChecksums(file_);
        for (const auto& file : needed) {
            if (!checksums.contains(file)) throw std::runtime_error(file_.string() + " lacks " + file);
        }
        // Covers the whole table of contents, not just the needed names; those ending in a slash
        // are folders.
        for (const auto& [file, checksum] : checksums) {
            if (!file.ends_with('/') && checksumOf(read(file)) != checksum) {
                throw std::runtime_error(file_.string() + " is damaged at " + file);
            }
        }
    }

private:
    fs::path file_;
    std::string mountPoint_;
};

}  // namespace

DiskFiles::DiskFiles(fs::path modules, fs::path saves, Log& log)
    : modules_(std::move(modules)), saves_(std::move(saves)), log_(log), writer_(log) {
    if (PHYSFS_init(nullptr) == 0) throw std::runtime_error("cannot read archives: " + lastError());
    PHYSFS_permitSymbolicLinks(1);
    PHYSFS_mount(modules_.c_str(), nullptr, 1);  // if this fails, every module is missing
    lockFolder();
}

// `writer_` is declared last and so destroyed first among the members: saves that still wait are
// written while `folderLock_` is held.
DiskFiles::~DiskFiles() {
    PHYSFS_deinit();
}

void DiskFiles::lockFolder() {
    if (saves_.empty()) return;
    std::error_code error;
    fs::create_directories(saves_, error);
    // Held for the application's life, and let go by the system whatever way it ends.
    folderLock_ = Descriptor(::open((saves_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    // Just a lock held elsewhere stops the saving; if the lock file cannot be opened, or locking
    // fails otherwise, saves are written without it.
    if (folderLock_ && ::flock(folderLock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        lockedOut_ = true;
        log_.notice("another copy of the application uses " + saves_.string() + "; progress is not being saved");
    }
}

std::unique_ptr<Archive> DiskFiles::openModule(const std::string& name) {
    return std::make_unique<ZipArchive>(modules_ / (name + ".zip"), name);
}

std::optional<std::string> DiskFiles::readSave(const std::string& name) {
    // A text still waiting in the writer would otherwise be missed, and an older save read.
    flush();
    keepUntouched_.erase(name);
    setAside_.erase(name);
    if (saves_.empty()) return std::nullopt;
    const fs::path file = saves_ / name;
    std::error_code error;
    const auto status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    // Anything but a plain file (a pipe, a device, a folder) could hang or flood the reading; it is left as it is.
    std::ifstream in;
    if (fs::is_regular_file(status)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        keepUntouched_.insert(name);
        log_.notice("cannot read " + file.string() + "; it is left alone, and progress is not being saved");
        return std::nullopt;
    }
    // One byte over the limit tells a file of exactly 1048576 bytes, which passes, from a longer
    // one, without reading that one whole. The longer one gives an empty text, not nullopt as for
    // a missing save.
    std::string text(largestSave + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Larger than any save that the game writes: damaged.
    if (text.size() > largestSave) return std::string();
    return text;
}

void DiskFiles::setSaveAside(const std::string& name) {
    std::error_code error;
    fs::path aside;
    // Tries `.unreadable1`, then 2 and so on. Looking at the link itself keeps a dangling link's
    // name from counting as free.
    for (int n = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = saves_ / (name + ".unreadable" + std::to_string(n));
    }
    fs::rename(saves_ / name, aside, error);
    if (!error) {
        setAside_.insert(name);
        return;
    }
    // The unreadable save is still in place, and a later write would replace it.
    keepUntouched_.insert(name);
    log_.notice("cannot move " + (saves_ / name).string() + "; progress is not being saved");
}

void DiskFiles::writeSave(const std::string& name, std::string text) {
    if (saves_.empty()) {
        if (!std::exchange(toldOfNoFolder_, true)) log_.notice("there is no data folder; progress is not being saved");
    } else if (writable() && !keepUntouched_.contains(name)) {
        writer_.write(saves_ / name, std::move(text));
    }
}

SaveTrouble DiskFiles::trouble(const std::string& name) {
    // Comes first, since writes of such a name are withheld and the writer may know of no failure.
    if (keepUntouched_.contains(name)) return SaveTrouble::unreadable;
    if (!writable() || writer_.failing(saves_ / name)) return SaveTrouble::notWritten;
    return setAside_.contains(name) ? SaveTrouble::setAside : SaveTrouble::none;
}

fs::path modulesFolder() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : "";
    const fs::path installed = (program / INSTALLED_MODULES).lexically_normal();
    // The folder beside the program wins if it exists, and also if neither does.
    return fs::exists(program / "modules") || !fs::exists(installed) ? program / "modules" : installed;
}

fs::path savesFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "latchkey"));
    return folder ? folder.get() : "";
}

}  // namespace lk
