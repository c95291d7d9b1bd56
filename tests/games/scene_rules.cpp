/*
 * Inspects the scene in which a running game rests and returns each broken rule as a line of text.
 * A bare label has no faults; for any other an Inspection gathers the visible clips that belong to
 * the current frame and runs its checks over them, all adding to one set. The clips are read from
 * the live scene track, so the game must already stand at the view's label and have settled there.
 */
#include "tests/games/scene_rules.hpp"

#include "tests/games/every_game.hpp"

namespace lk {
namespace {

// In stage coordinates. A drop target may reach exactly to 1150, but not beyond.
constexpr double stripEdge = 1150;

/// The play screen's own clips span many labels.
bool ownedBy(const Placement& child, int frame) {
    // A child on frame 12 alone belongs to the label there; one that lasts from frame 1 to 40 does
    // not.
    return child.firstFrame == frame && child.lastFrame == frame;
}

void collectShown(const Clip& clip, std::vector<const Clip*>& clips) {
    // A hidden clip takes everything inside it out of the inspection, whatever the children's own
    // visibility.
    if (!clip.visible) return;
    clips.push_back(&clip);
    for (const Clip* child : clip.childClips()) collectShown(*child, clips);
}

// Holds references to the stage, the track and the view, and pointers to live clips, so it must be
// used up before the game moves on.
class Inspection {
public:
    Inspection(Rig& rig, const View& view) : stage_(rig.stage()), track_(rig.game().gameMc), view_(view) {
        for (const auto& child : track_.symbol().children) {
            // Clips are looked up by name, so an unnamed child of the track is passed over.
            // Unnamed clips further down are still collected.
            const Clip* clip =
                ownedBy(child, track_.frame()) && !child.name.empty() ? track_.find(child.name) : nullptr;
            if (clip != nullptr) collectShown(*clip, clips_);
        }
    }

    Faults run() {
        checkControls();
        checkRewards();
        for (const Clip* clip : clips_) {
            checkReach(*clip);
            const auto way = TapRouter::destinationOf(clip->name);
            if (way && isBare(track_, *way)) fault(clip->name + " leads to no picture");
        }
        for (const auto& rule : view_.dropRules) {
            if (track_[rule.target].boundsOnStage().right() > stripEdge) fault(rule.target + " overlaps the strip");
        }
        return faults_;
    }

private:
    void fault(const std::string& what) { faults_.insert(view_.label + ": " + what); }

    void checkControls() {
        // Rooms need no way out. Elsewhere an item's close-up must have closeBtn and any other
        // view downbtn.
        if (view_.label.starts_with("main")) {
            if (track_.find("lock1") != nullptr) fault("a room has lock1");
            return;
        }
        const std::string name = isItemCloseUp(view_.label) ? "closeBtn" : "downbtn";
        const Clip* wayOut = track_.find(name);
        // A button that is missing, hidden or without a touch area leaves the player equally
        // stuck, so all three give the same fault.
        if (wayOut == nullptr || !wayOut->shown() || wayOut->areas().empty()) fault("there is no " + name);
    }

    /// Hotspots, arrows, buttons, dials, keys, cells and rewards.
    void checkReach(const Clip& clip) {
        const bool routed = TapRouter::destinationOf(clip.name) || clip.name == "downbtn" || clip.name == "closeBtn";
        // A clip that neither leads somewhere by its name nor listens for a tap or press has
        // nothing to reach.
        if (!routed && !clip.listeners.has(On::tap) && !clip.listeners.has(On::press)) return;
        // A room's copies are armed like the originals, but take no taps.
        if (clip.areas().empty() && !view_.label.starts_with("main") && clip.name != "hint_btn") {
            fault(clip.name + " has no touch area");
        }
        for (const auto& area : clip.areas()) {
            // Asks the stage what a touch in the middle of the area would hit. A clip that works
            // by its name must be hit itself, as a child on top would be found under another name.
            // For a listening clip a hit on something inside it will do.
            const Clip* hit = stage_.targetAt(clip.toStage().box(area).centre());
            if (hit == nullptr) {
                fault("the middle of " + clip.name + " is off the stage");
            } else if (routed ? hit != &clip : !clip.contains(*hit)) {
                fault("the middle of " + clip.name + " lies under " + (hit == &track_ ? "the play screen" : hit->name));
            }
        }
    }

    bool isReward(const Clip& clip) const {
        const bool dial = view_.combination && clip.name.starts_with(view_.combination->prefix);
        // Dials listen for taps in the same holder, so they are told apart by the combination's
        // prefix.
        return !view_.clip.empty() && clip.parent()->name == view_.clip && clip.listeners.has(On::tap) && !dial;
    }

    void checkRewards() {
        std::vector<const Clip*> earlier;
        for (const Clip* clip : clips_) {
            if (!isReward(*clip)) continue;
            const Clip& holder = *clip->parent();
            // A reward has to sit on the holder's present frame alone; if it lasted longer, it
            // would also be there in stages that do not offer it.
            if (!ownedBy(*placed(holder.symbol(), clip->name, holder.frame()), holder.frame())) {
                fault(clip->name + " exists on frames that do not offer it");
            }
            // Comparing with the earlier ones takes each pair once: for three rewards 2 with 1,
            // then 3 with 1 and 2.
            for (const Clip* other : earlier) {
                if (clip->hitTest(*other)) fault(clip->name + " overlaps " + other->name);
            }
            earlier.push_back(clip);
        }
    }

    const Stage& stage_;
    const Clip& track_;
    const View& view_;
    std::vector<const Clip*> clips_;  ///< the label's own, as far as they are shown
    Faults faults_;
};

}  // namespace

Faults faultsOfScene(Rig& rig, const View& view) {
    return isBare(rig.game().gameMc, view.label) ? Faults{} : Inspection(rig, view).run();
}

}  // namespace lk
