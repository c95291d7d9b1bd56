#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.hpp"

namespace lk {

class Archive;

/// A baked bitmap: colours in `file`.jpg and, if masked, opacity in `file`.png. Equal names mean equal pixels.
struct Picture {
    std::string file;
    bool masked = false;
    Rect rect;

    friend bool operator==(const Picture&, const Picture&) = default;
};

/// One line of text in a box.
struct Text {
    enum class Align { start, centre, end };

    std::string words;
    Rect rect;
    double size = 0;
    unsigned colour = 0;
    Align align = Align::centre;

    friend bool operator==(const Text&, const Text&) = default;
};

/// Light that spreads outwards from a clip's outline.
struct Glow {
    unsigned colour = 0xffffff;
    double alpha = 1;
    double blur = 10;

    friend bool operator==(const Glow&, const Glow&) = default;
};

struct DrawItem {
    std::variant<Picture, Text> content;
    const Archive* archive = nullptr;  ///< good while the list is being drawn
    Matrix matrix;                     ///< to the stage
    double alpha = 1;
    std::optional<Glow> glow;  ///< if set, only the glow around the picture is drawn

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// Back to front. Two equal lists look the same, so nothing is drawn while the list stays as it is.
using DrawList = std::vector<DrawItem>;

}  // namespace lk
