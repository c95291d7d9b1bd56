#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/node.hpp"

namespace lk {

using ClipPtr = std::shared_ptr<Clip>;

/// A node with a timeline and children. docs/architecture.md gives the rules that it follows.
class Clip final : public Node {
public:
    /// Gets its clip as an argument, so that it need not hold it.
    using Script = std::function<void(Clip&)>;

    Clip(Library& library, const Symbol& symbol);
    ~Clip() override;

    bool takesPointer = true;         ///< for itself and all within it
    bool childrenTakePointer = true;  ///< if not, it is the target in their place
    bool handCursor = false;
    std::optional<Glow> glow;
    Listeners listeners;

    ClipPtr shared() { return std::static_pointer_cast<Clip>(shared_from_this()); }
    const Symbol& symbol() const { return symbol_; }

    // The timeline

    int frame() const { return frame_; }
    int lastFrame() const { return symbol_.length; }
    /// The nearest label at or before the frame; empty if there is none.
    std::string label() const;
    bool hasLabel(const std::string& label) const { return symbol_.labels.contains(label); }
    int frameOf(const std::string& label) const;
    bool playing() const { return playing_ && lastFrame() > 1; }

    void stop() { playing_ = false; }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndStop(const std::string& label) { jump(frameOf(label), false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndPlay(const std::string& label) { jump(frameOf(label), true); }
    void setScript(int frame, Script script);

    /// Moves every clip that plays, from this one down, on by a frame.
    void advanceAll();
    bool anyPlaying() const;

    // The children

    /// A child or an alias of that name; null if there is none.
    Node* findNode(std::string_view childName) const;
    Clip* find(std::string_view childName) const { return dynamic_cast<Clip*>(findNode(childName)); }
    /// Throws Missing if there is none.
    Clip& operator[](std::string_view childName) const;
    TextField& field(std::string_view childName) const;
    std::vector<Clip*> childClips() const;
    /// The children named `prefix`1 to `prefix``count`.
    std::vector<Clip*> series(const std::string& prefix, std::size_t count) const;

    /// Makes the children of a clip further down reachable as if they were its own, for as long as they are there.
    void aliasChildrenOf(const Clip& holder);
    /// Puts a clip on top, taking it from wherever it was.
    void addChild(const ClipPtr& child);
    void removeFromParent();
    /// Puts this clip on top of its siblings.
    void raise();
    bool contains(const Node& node) const;

    /// Makes this clip the top of the display, and runs the first-frame scripts of all within it.
    void becomeDisplayRoot();
    bool onDisplay() const;

    // The pointer

    /// Where it takes the pointer, in its own coordinates. Pictures take none.
    const std::vector<Rect>& areas() const { return *areas_; }
    /// The innermost named clip that takes the pointer at a point of the parent's; null if there is none.
    Clip* targetAt(Point inParent);
    /// Its areas if it has any, else all that it holds.
    Rect localBounds() const override;

    void on(On event, std::string_view handlerName, Listeners::Handler handler) {
        listeners.add(event, handlerName, std::move(handler));
    }
    void off(On event, std::string_view handlerName) { listeners.remove(event, handlerName); }
    /// A listener together with the hand cursor.
    void arm(On event, std::string_view handlerName, Listeners::Handler handler);
    void disarm(On event, std::string_view handlerName);

private:
    struct Child {
        std::shared_ptr<Node> node;
        const Placement* placement = nullptr;  ///< null if the code added it
        bool raised = false;
    };

    struct InstalledScript {
        Script run;
        int number = 0;
    };

    void paintContent(DrawList& list, DrawItem item) const override;
    void jump(int frame, bool play);
    std::vector<ClipPtr> buildFrame(int frame);
    std::shared_ptr<Node> make(const Placement& placement);
    void runScript();
    static void orphan(Node& node);
    void collect(std::vector<ClipPtr>& clips);
    static void runFirstScripts(const std::vector<ClipPtr>& fresh);

    Library& library_;
    const Symbol& symbol_;
    const std::vector<Rect>* areas_;
    std::vector<Child> children_;
    std::map<std::string, std::weak_ptr<Node>, std::less<>> aliases_;
    std::map<int, InstalledScript> scripts_;
    int frame_ = 0;
    int arrivals_ = 0;
    bool playing_;
    bool fresh_ = true;  ///< still waits for its first-frame script
    bool displayRoot_ = false;
};

}  // namespace lk
