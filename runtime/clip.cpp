// A clip's children, pictures and touch areas.

#include "runtime/clip.hpp"

namespace lk {

// Children are shared and may outlive this clip, so their pointers to it are cleared.
Clip::~Clip() {
    for (const auto& child : children_) orphan(*child.node);
}

void Clip::orphan(Node& node) {
    node.parent_ = nullptr;
    // Only clips are stopped; other nodes just lose their parent.
    if (auto* clip = dynamic_cast<Clip*>(&node)) clip->stop();
}

Node* Clip::findNode(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child.node->name == childName) return child.node.get();
    }
    const auto alias = aliases_.find(childName);
    const auto node = alias != aliases_.end() ? alias->second.lock() : nullptr;
    // Children come before aliases. An alias counts only while its node exists and still lies
    // somewhere below this clip.
    return node && contains(*node) ? node.get() : nullptr;
}

Clip& Clip::operator[](std::string_view childName) const {
    Clip* child = find(childName);
    if (child == nullptr) throw Missing("no clip \"" + std::string(childName) + "\" in " + path() + ' ' + label());
    return *child;
}

TextField& Clip::field(std::string_view childName) const {
    auto* child = dynamic_cast<TextField*>(findNode(childName));
    if (child == nullptr) throw Missing("no text field \"" + std::string(childName) + "\" in " + path());
    return *child;
}

std::vector<Clip*> Clip::childClips() const {
    std::vector<Clip*> clips;
    for (const auto& child : children_) {
        if (auto* clip = dynamic_cast<Clip*>(child.node.get())) clips.push_back(clip);
    }
    return clips;
}

std::vector<Clip*> Clip::series(const std::string& prefix, std::size_t count) const {
    // The prefix "door" with a count of 3 gives door1, door2 and door3; a gap in the numbers
    // throws Missing.
    std::vector<Clip*> clips;
    while (clips.size() < count) clips.push_back(&(*this)[prefix + std::to_string(clips.size() + 1)]);
    return clips;
}

void Clip::aliasChildrenOf(const Clip& holder) {
    for (const auto& child : holder.children_) aliases_[child.node->name] = child.node;
}

void Clip::addChild(const ClipPtr& child) {
    // A node has one parent at a time, so it leaves the old one first. Adding a child again
    // therefore moves it to the end, on top of its siblings.
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back({child});
    std::vector<ClipPtr> fresh;
    child->collect(fresh);
    runFirstScripts(fresh);
}

void Clip::removeFromParent() {
    if (parent_ == nullptr) return;
    // The parent may hold the last reference, and erasing it would destroy this clip before orphan
    // runs.
    const ClipPtr alive = shared();
    std::erase_if(parent_->children_, [&](const Child& child) { return child.node == alive; });
    orphan(*this);
}

void Clip::raise() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find_if(siblings, [&](const Child& child) { return child.node.get() == this; });
    self->raised = true;
    // Later children are painted over earlier ones. Raising a in a, b, c gives b, c, a, and the
    // others keep their order.
    std::rotate(self, std::next(self), siblings.end());
}

bool Clip::contains(const Node& node) const {
    // Climbs from the node through its parents, so a clip also contains itself.
    return &node == this || (node.parent_ != nullptr && contains(*node.parent_));
}

void Clip::becomeDisplayRoot() {
    displayRoot_ = true;
    std::vector<ClipPtr> fresh;
    collect(fresh);
    runFirstScripts(fresh);
}

bool Clip::onDisplay() const {
    return displayRoot_ || (parent_ != nullptr && parent_->onDisplay());
}

Clip* Clip::targetAt(Point inParent) {
    if (!visible || !takesPointer) return nullptr;
    // The point is brought into this clip's own coordinates, in which its areas and children are
    // placed.
    const Point local = pose.matrix().inverse().apply(inParent);
    const auto clips = childClips();
    // From the topmost child down, so the first hit is the one seen. An unnamed target, or any
    // target while childrenTakePointer is off, is replaced by this clip.
    for (auto above = clips.size(); above > 0; --above) {
        if (Clip* target = clips[above - 1]->targetAt(local))
            return childrenTakePointer && !target->name.empty() ? target : this;
    }
    return std::ranges::any_of(areas(), [&](const Rect& area) { return area.contains(local); }) ? this : nullptr;
}

Rect Clip::localBounds() const {
    Rect all;
    for (const auto& area : areas()) all = all.united(area);
    // The clip's own areas decide alone; children count only if the areas are empty.
    if (!all.empty()) return all;
    for (const auto& child : children_) all = all.united(child.node->boundsInParent());
    return all;
}

void Clip::arm(On event, std::string_view handlerName, Listeners::Handler handler) {
    handCursor = true;
    on(event, handlerName, std::move(handler));
}

void Clip::disarm(On event, std::string_view handlerName) {
    handCursor = false;
    off(event, handlerName);
}

void Clip::paintContent(DrawList& list, DrawItem item) const {
    item.archive = &library_.archive();
    // All children are painted once as halos and then again as themselves, so the glow of one
    // never covers another. Within a halo pass a nested clip's own glow is left out.
    if (glow && !item.glow) {
        DrawItem halo = item;
        halo.glow = glow;
        for (const auto& child : children_) child.node->paint(list, halo);
    }
    for (const auto& child : children_) child.node->paint(list, item);
}

}  // namespace lk
