/*
 * Helpers that write a file or throw, and keep boxes in JSON as arrays of x, y, width and height,
 * rounded to thousandths.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "runtime/geometry.hpp"

namespace lk::baker {

using Json = nlohmann::json;

/// What a baked scene file's folder holds beside its pictures.
inline constexpr const char* partFile = "part.json";

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out errors that the stream's destructor would swallow.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

inline double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

inline Json toJson(const Rect& r) {
    return {rounded(r.x), rounded(r.y), rounded(r.w), rounded(r.h)};
}

// at() throws if a number is missing.
inline Rect rectFrom(const Json& json) {
    return {json.at(0), json.at(1), json.at(2), json.at(3)};
}

}  // namespace lk::baker
