#include "platform/disk_files.hpp"

#include <physfs.h>

#include <fstream>
#include <sstream>

#include "platform/sdl.hpp"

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
        if (length >= 0 && static_cast<std::uintmax_t>(length) <= fs::file_size(file_)) {
            std::string bytes(length, '\0');
            if (PHYSFS_readBytes(entry.get(), bytes.data(), length) == length) return bytes;
        }
        throw std::runtime_error(file_.string() + " is damaged at " + name);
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
}

DiskFiles::~DiskFiles() {
    PHYSFS_deinit();
}

std::unique_ptr<Archive> DiskFiles::openModule(const std::string& name) {
    return std::make_unique<ZipArchive>(modules_ / (name + ".zip"), name);
}

std::optional<std::string> DiskFiles::readSave(const std::string& name) {
    flush();
    keepUntouched_.erase(name);
    std::error_code error;
    if (saves_.empty() || !fs::exists(saves_ / name, error)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(saves_ / name, std::ios::binary).rdbuf();
    return text.str();
}

void DiskFiles::setSaveAside(const std::string& name) {
    std::error_code error;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
        aside = saves_ / (name + ".unreadable" + std::to_string(n));
    }
    fs::rename(saves_ / name, aside, error);
    if (!error) return;
    keepUntouched_.insert(name);
    log_.notice("cannot move " + (saves_ / name).string() + "; progress is not being saved");
}

void DiskFiles::writeSave(const std::string& name, std::string text) {
    if (saves_.empty()) {
        if (!std::exchange(toldOfNoFolder_, true)) log_.notice("there is no data folder; progress is not being saved");
    } else if (!keepUntouched_.contains(name)) {
        writer_.write(saves_ / name, std::move(text));
    }
}

fs::path modulesFolder() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    const fs::path program = base ? base.get() : "";
    const fs::path installed = (program / INSTALLED_MODULES).lexically_normal();
    return fs::exists(program / "modules") || !fs::exists(installed) ? program / "modules" : installed;
}

fs::path savesFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "latchkey"));
    return folder ? folder.get() : "";
}

}  // namespace lk
