#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lk::baker {

struct BakeOrder {
    std::filesystem::path scene;
    std::filesystem::path folder;  ///< emptied, then filled with the pictures and the files part.*
    std::filesystem::path tiles;
    std::filesystem::path texts;
    std::set<std::string> only;  ///< labels and symbols; all if empty
};

void bakeScene(const BakeOrder& order);

struct PackOrder {
    std::filesystem::path archive;
    std::string game;  ///< empty for the host
    /// Baked scenes' folders, sounds and fonts.
    std::vector<std::filesystem::path> inputs;
    bool partial = false;  ///< a preview: symbols may be missing
};

void packModule(const PackOrder& order);

}  // namespace lk::baker
