// A clip's frames and scripts.

#include "runtime/clip.hpp"

namespace lk {

// Only builds frame 1 and runs no script: the children stay fresh until runFirstScripts() reaches
// them. The symbol must outlive the clip.
Clip::Clip(Library& library, const Symbol& symbol)
    : library_(library), symbol_(symbol), areas_(&symbol.areas), playing_(!symbol.resting) {
    buildFrame(1);
}

std::string Clip::label() const {
    std::string nearest;
    int at = 0;
    // With labels on 1, 5 and 9, frame 7 gives the one on 5.
    for (const auto& [label, frame] : symbol_.labels) {
        if (frame > frame_ || frame <= at) continue;
        nearest = label;
        at = frame;
    }
    return nearest;
}

int Clip::frameOf(const std::string& label) const {
    if (!hasLabel(label)) throw Missing("no label \"" + label + "\" in " + path());
    return symbol_.labels.at(label);
}

void Clip::setScript(int frame, Script script) {
    if (frame < 1 || frame > lastFrame()) throw Missing("no frame " + std::to_string(frame) + " in " + path());
    // Replacing a script takes a new number too, which moves it to the end of the order in
    // runFirstScripts().
    scripts_[frame] = {std::move(script), library_.nextScriptNumber()};
}

void Clip::jump(int frame, bool play) {
    if (frame < 1 || frame > lastFrame()) throw Missing("no frame " + std::to_string(frame) + " in " + path());
    // Set before the early return, so that gotoAndStop() on the current frame still stops the
    // clip.
    playing_ = play && !(symbol_.once && frame == lastFrame());
    if (frame == frame_) return;
    const ClipPtr alive = shared();  // a script may take its own clip away
    // From here on, runScript() alone runs frame 1's script, on arrival. So a clip that is still
    // fresh stands on frame 1.
    fresh_ = false;
    ++arrivals_;
    // The children come first, since the script may look them up; the first scripts of the new
    // ones wait until it has run.
    const auto fresh = buildFrame(frame);
    runScript();
    runFirstScripts(fresh);
}

std::vector<ClipPtr> Clip::buildFrame(int frame) {
    const int previous = std::exchange(frame_, frame);
    // Children added by code outlast the change, and a placement on both frames keeps its node and
    // its state.
    std::erase_if(children_, [&](const Child& child) {
        const bool gone = child.placement != nullptr && !child.placement->existsAt(frame);
        if (gone) orphan(*child.node);
        return gone;
    });

    std::vector<ClipPtr> fresh;
    for (const auto& placement : symbol_.children) {
        if (!placement.existsAt(frame) || placement.existsAt(previous)) continue;
        // Addresses give the order of placements in the symbol: with the first and third present,
        // the second goes between them. A new one stays below whatever was raised or added by
        // code.
        const auto above = std::ranges::find_if(children_, [&](const Child& child) {
            return child.placement == nullptr || child.raised || child.placement > &placement;
        });
        const auto node = children_.insert(above, {make(placement), &placement})->node;
        if (auto* clip = dynamic_cast<Clip*>(node.get())) clip->collect(fresh);
    }
    for (const auto& child : children_) {
        if (child.placement != nullptr && !child.placement->keys.empty()) {
            child.node->pose = child.placement->poseAt(frame);
        }
    }
    return fresh;
}

std::shared_ptr<Node> Clip::make(const Placement& placement) {
    std::shared_ptr<Node> node;
    if (const Symbol* symbol = placement.symbol()) {
        // Runs the bound construct before name, pose, visibility and parent are set below, so
        // these replace what it set.
        const ClipPtr clip = library_.create(*symbol);
        if (!placement.areas.empty()) clip->areas_ = &placement.areas;
        clip->handCursor = clip->handCursor || placement.handCursor;
        node = clip;
    } else if (const auto* picture = std::get_if<Picture>(&placement.content)) {
        node = std::make_shared<Sprite>(*picture);
    } else {
        node = std::make_shared<TextField>(std::get<Text>(placement.content));
    }
    node->name = placement.name;
    node->pose = placement.pose;
    node->visible = !placement.hidden;
    node->parent_ = this;
    return node;
}

void Clip::runScript() {
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end() || !onDisplay()) return;
    const Script script = found->second.run;  // a copy, since it may replace itself
    guarded(library_.log(), [&] { script(*this); });
}

void Clip::runFirstScripts(const std::vector<ClipPtr>& fresh) {
    // Chosen one at a time, since each script may install others or take their clips away.
    for (;;) {
        // The lowest number goes first, so scripts run in order of installation, not of nesting: 4
        // before 7.
        Clip* next = nullptr;
        for (const auto& clip : fresh) {
            if (!clip->fresh_ || !clip->scripts_.contains(1) || !clip->onDisplay()) continue;
            if (next == nullptr || clip->scripts_[1].number < next->scripts_[1].number) next = clip.get();
        }
        if (next == nullptr) return;
        // Cleared before the run, so that the loop ends even if the script installs itself again.
        next->fresh_ = false;
        next->runScript();
    }
}

void Clip::collect(std::vector<ClipPtr>& clips) {
    clips.push_back(shared());
    for (Clip* child : childClips()) child->collect(clips);
}

void Clip::advanceAll() {
    // Listed before anything moves, so that clips made by this step's scripts wait for the next
    // step.
    std::vector<ClipPtr> clips;
    collect(clips);
    std::vector<std::pair<ClipPtr, int>> due;
    for (const auto& clip : clips) {
        if (clip->playing()) due.emplace_back(clip, clip->arrivals_);
    }
    for (const auto& [clip, arrivals] : due) {
        // A clip that an earlier script has sent somewhere shows that frame first.
        if (!clip->playing() || clip->arrivals_ != arrivals || !clip->onDisplay()) continue;
        // The last frame wraps to the first: of 5 frames, 4 leads to 5, and 5 to 5 % 5 + 1 = 1.
        clip->jump(clip->frame_ % clip->lastFrame() + 1, true);
    }
}

bool Clip::anyPlaying() const {
    return playing() || std::ranges::any_of(childClips(), &Clip::anyPlaying);
}

}  // namespace lk
