#pragma once

#include <stdexcept>
#include <string>

namespace lk::baker {

/// A mistake in an art source. The message names the file and the thing.
struct ArtError : std::runtime_error {
    ArtError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

}  // namespace lk::baker
