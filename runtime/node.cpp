/*
 * Follows parents upwards for visibility, path and stage matrix, while painting goes downwards,
 * each node adding its pose to the item it was handed.
 */
#include "runtime/node.hpp"

#include "runtime/clip.hpp"

namespace lk {

bool Node::shown() const {
    return visible && (parent_ == nullptr || parent_->shown());
}

std::string Node::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : "";
    // A nameless node adds no dot: "menu" within a nameless root is just "menu".
    return above.empty() || name.empty() ? above + name : above + '.' + name;
}

Matrix Node::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * pose.matrix() : pose.matrix();
}

void Node::paint(DrawList& list, DrawItem inherited) const {
    // Leaves out the whole subtree, as the children are reached through paintContent().
    if (!visible || pose.alpha <= 0) return;
    inherited.matrix = inherited.matrix * pose.matrix();
    inherited.alpha *= pose.alpha;
    paintContent(list, std::move(inherited));
}

void Sprite::paintContent(DrawList& list, DrawItem item) const {
    // A picture wholly off the stage, or with an empty rectangle, adds nothing to the list.
    if (!item.matrix.box(picture_.rect).overlaps(stageRect)) return;
    item.content = picture_;
    list.push_back(std::move(item));
}

void TextField::paintContent(DrawList& list, DrawItem item) const {
    if (text_.words.empty() || item.glow) return;
    item.content = text_;
    list.push_back(std::move(item));
}

}  // namespace lk
