#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace lk {

/// Each entry of a zip archive and the checksum that its directory gives it. Throws if the directory is damaged.
std::map<std::string, std::uint32_t> zipChecksums(const std::filesystem::path& archive);

/// The checksum that a zip archive gives these bytes.
std::uint32_t checksumOf(const std::string& bytes);

}  // namespace lk
