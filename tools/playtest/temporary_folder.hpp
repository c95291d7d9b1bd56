#pragma once

#include <cstdlib>
#include <filesystem>

#include "runtime/services.hpp"

namespace lk {

/// An empty folder that is removed again with all in it.
class TemporaryFolder final : public Pinned {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "latchkey-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }

    ~TemporaryFolder() override {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lk
