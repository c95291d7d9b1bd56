/*
 * Reads and writes whole files in binary mode, so that tests can plant and compare saves and
 * archives byte for byte.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lk {

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace lk
