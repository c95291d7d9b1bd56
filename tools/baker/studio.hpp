#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/baker/scene.hpp"

namespace lk::baker {

/// Key -> language -> words.
using Texts = std::map<std::string, std::map<std::string, std::string>>;

/// A baked bitmap and its place on the stage.
struct Print {
    std::string file;  ///< without an ending: colours in .jpg, opacity in .png
    bool masked = false;
    Rect place;
    Rect solid;  ///< without soft shadows and halos
};

/// Takes the pictures of one sheet, through its camera.
class Studio {
public:
    Studio(const Sheet& sheet, const Scene& scene, const Texts& texts, std::filesystem::path folder);

    Print background() const;
    /// `moves` keeps some of what lies outside the camera.
    Print sprite(const Layer& layer, bool moves) const;
    Print photo(const Layer& layer) const;
    Print text(const Layer& layer) const;

private:
    Print keep(const Raster& shape, Raster colours, const Rect& place) const;
    Ids without(const Drawing* drawing) const;

    const Sheet& sheet_;
    const Scene& scene_;
    const Texts& texts_;
    std::filesystem::path folder_;
};

}  // namespace lk::baker
