#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "tools/baker/raster.hpp"

namespace lk::baker {

using Ids = std::set<std::string>;

/// Which part of a drawing to draw.
struct Selection {
    std::string element;                        ///< the whole drawing if empty
    Ids without;                                ///< left out of it
    std::map<std::string, std::string> stamps;  ///< class of a <use> -> the id that it shows instead
};

/// An SVG file with its includes resolved. All const members may be called from several threads.
class Drawing {
public:
    /// Bitmaps that the drawing names are looked for in `tiles`.
    Drawing(const std::filesystem::path& file, std::filesystem::path tiles);

    const std::filesystem::path& file() const { return files_.front(); }
    const std::vector<std::filesystem::path>& files() const { return files_; }
    bool has(const std::string& id) const { return byId_.contains(id); }
    /// Elements that are painted later have higher numbers.
    std::size_t depthOf(const std::string& id) const { return order_.at(byId_.at(id)); }

    Raster render(const Selection& selection, const Rect& window, int width, int height) const;
    /// Lays the lighting that is painted after the selected element over its colours.
    void light(const Selection& selection, const Rect& window, Raster& colours) const;
    /// A box that surely holds all of the selection; empty if it draws nothing.
    Rect roughBounds(const Selection& selection) const;
    Rect solidBounds(const std::string& id) const;

private:
    class Extract;

    void load(const std::filesystem::path& file, pugi::xml_node into);
    void resolveIncludes(pugi::xml_node node, const std::filesystem::path& file);
    Raster render(pugi::xml_node element, const Selection& selection, const Rect& window, int width, int height) const;

    std::filesystem::path tiles_;
    std::vector<std::filesystem::path> files_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> byId_;
    std::map<pugi::xml_node, std::size_t> order_;
    std::vector<pugi::xml_node> styles_;
    std::vector<pugi::xml_node> lights_;
};

/// Loads each drawing once.
class Drawings {
public:
    explicit Drawings(std::filesystem::path tiles) : tiles_(std::move(tiles)) {}

    const Drawing& operator[](const std::filesystem::path& file);
    std::set<std::filesystem::path> filesRead() const;

private:
    std::filesystem::path tiles_;
    std::map<std::filesystem::path, Drawing> loaded_;
};

}  // namespace lk::baker
