#pragma once

// A module's art as the baker leaves it. Clips are made from it and never change it.

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/draw_list.hpp"
#include "runtime/ease.hpp"

namespace lk {

struct Symbol;

struct KeyFrame {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::linear;  ///< of the way to this key
};

/// A child of a symbol, and the frames on which it exists.
struct Placement {
    std::string name;
    std::variant<Picture, Text, std::shared_ptr<const Symbol>> content;
    int firstFrame = 1;
    int lastFrame = 1;
    Pose pose;
    std::vector<KeyFrame> keys;
    std::vector<Rect> areas;  ///< in place of the symbol's own
    bool hidden = false;
    bool handCursor = false;

    bool existsAt(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    Pose poseAt(int frame) const;
    /// Null unless the child is a clip.
    const Symbol* symbol() const;
};

struct Symbol {
    std::string className;
    int length = 1;
    std::map<std::string, int> labels;
    /// By the prefix of a lock's dials, the frames that they show when its art draws it open.
    std::map<std::string, std::vector<int>> combinations;
    bool resting = false;  ///< does not play by itself
    bool once = false;     ///< stops at its end
    std::vector<Rect> areas;
    std::vector<Placement> children;  ///< back to front
};

struct Manifest {
    std::string game;  ///< empty for the host's module
    std::vector<std::string> sounds;
    std::map<std::string, std::shared_ptr<const Symbol>> symbols;
};

/// Throws if the text is damaged.
Manifest parseManifest(const std::string& text);

}  // namespace lk
