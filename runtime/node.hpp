#pragma once

#include <memory>
#include <string>

#include "runtime/services.hpp"

namespace lk {

class Clip;

/// Anything in the display tree. Its parent owns it; whoever needs it for longer shares it.
class Node : public Pinned, public std::enable_shared_from_this<Node> {
public:
    std::string name;
    Pose pose;
    bool visible = true;

    Clip* parent() const { return parent_; }
    /// Whether it and all its ancestors are visible.
    bool shown() const;
    /// The names from the root down, for messages.
    std::string path() const;

    Matrix toStage() const;
    virtual Rect localBounds() const = 0;
    Rect boundsInParent() const { return pose.matrix().box(localBounds()); }
    Rect boundsOnStage() const { return toStage().box(localBounds()); }
    bool hitTest(const Node& other) const { return boundsOnStage().overlaps(other.boundsOnStage()); }

    /// Adds its pictures; `inherited` carries its ancestors' place, opacity and glow.
    void paint(DrawList& list, DrawItem inherited) const;

private:
    friend class Clip;

    virtual void paintContent(DrawList& list, DrawItem item) const = 0;

    Clip* parent_ = nullptr;
};

class Sprite final : public Node {
public:
    explicit Sprite(const Picture& picture) : picture_(picture) {}

    Rect localBounds() const override { return picture_.rect; }

private:
    void paintContent(DrawList& list, DrawItem item) const override;

    const Picture& picture_;
};

class TextField final : public Node {
public:
    explicit TextField(Text text) : text_(std::move(text)) {}

    const std::string& text() const { return text_.words; }
    void setText(std::string words) { text_.words = std::move(words); }
    Rect localBounds() const override { return text_.rect; }

private:
    void paintContent(DrawList& list, DrawItem item) const override;

    Text text_;
};

}  // namespace lk
