/*
 * Turns what a player does into pointer moves, presses and releases on the stage. A tap or drag
 * first samples the clip's touch areas for a point where the stage's own hit test answers with
 * that clip, so one that is covered or locked fails as it would for a player. Longer actions are
 * built from these: scrolling the strip to an item, turning a dial, and walking from room to room.
 * The walk is planned from the art's hotspot names, but its next step must be in reach on the live
 * stage.
 */
#include "tools/playtest/player.hpp"

#include <deque>
#include <set>

namespace lk {
namespace {

// The areas come out in stage coordinates, a clip's own before those of its children. What lies
// off the stage is cut away, which may leave an area empty.
void collectAreas(const Clip& clip, std::vector<Rect>& areas) {
    for (const auto& area : clip.areas()) areas.push_back(clip.toStage().box(area).intersected(stageRect));
    for (const Clip* child : clip.childClips()) collectAreas(*child, areas);
}

/// Its middle first.
std::vector<Point> samplesOf(const Rect& area) {
    constexpr int across = 9;
    if (area.empty()) return {};
    std::vector points{area.centre()};
    for (int row = 0; row < across; ++row) {
        for (int column = 0; column < across; ++column) {
            // The middles of a 9 by 9 grid of cells: an area 90 wide is tried at 5, 15, … 85 from
            // its left edge, so no sample lies on the border.
            points.push_back(area.corner() + Point{(column + .5) * area.w, (row + .5) * area.h} * (1.0 / across));
        }
    }
    return points;
}

/// Where the hotspots lead that the art has on a frame of a symbol, or on any frame of what it holds.
void collectWays(const Symbol& symbol, std::optional<int> frame, std::set<std::string>& ways) {
    for (const auto& child : symbol.children) {
        if (child.symbol() == nullptr || (frame && !child.existsAt(*frame))) continue;
        if (const auto way = TapRouter::destinationOf(child.name)) ways.insert(*way);
        collectWays(*child.symbol(), std::nullopt, ways);
    }
}

}  // namespace

std::optional<Point> Player::reach(const Clip& clip) const {
    if (!clip.shown()) return std::nullopt;
    std::vector<Rect> areas;
    collectAreas(clip, areas);
    for (const auto& area : areas) {
        for (const Point point : samplesOf(area)) {
            // Asking the stage, instead of comparing rectangles, is what rules out a point where
            // another clip lies on top.
            const Clip* target = rig_.stage().targetAt(point);
            if (target != nullptr && clip.contains(*target)) return point;
        }
    }
    return std::nullopt;
}

void Player::moveTo(Point point) {
    rig_.around([&] { rig_.stage().pointerMove(point); });
}

void Player::press() {
    rig_.around([&] { rig_.stage().pointerPress(); });
}

void Player::release() {
    rig_.around([&] { rig_.stage().pointerRelease(); });
}

void Player::hover(const Clip& clip) {
    if (const auto point = reach(clip)) return moveTo(*point);
    const gamecontainer* game = rig_.loadedGame();
    // Only clips within the game's track can be held back by its input lock. A hidden clip is
    // reported as hidden even while input is locked.
    const bool locked = game != nullptr && game->gameMc.contains(clip) && game->inputLocked();
    throw PlayFailure("expected " + clip.name + " in reach, found " +
                      (!clip.shown() ? "it hidden"
                       : locked      ? "input locked"
                                     : "it covered, untouchable or off the stage"));
}

void Player::pointAt(const Node& node) {
    const auto* clip = dynamic_cast<const Clip*>(&node);
    // A point that really hits the clip is preferred. Failing that, and for nodes that are not
    // clips, the middle of the part on the stage serves.
    if (const auto point = clip != nullptr ? reach(*clip) : std::nullopt) return moveTo(*point);
    const Rect place = node.boundsOnStage().intersected(stageRect);
    if (place.empty()) throw PlayFailure("expected " + node.name + " on the stage, found it off the stage");
    moveTo(place.centre());
}

void Player::tap(const Clip& clip) {
    hover(clip);
    press();
    release();
}

void Player::drag(const Clip& clip, Point by) {
    constexpr int steps = 6;
    hover(clip);
    const Point from = rig_.stage().pointer();
    press();
    // A drag by 60 passes 10, 20, … 60. The last step is the full distance, counted from where the
    // pointer took hold and not from the clip's corner.
    for (int step = 1; step <= steps; ++step) moveTo(from + by * (double(step) / steps));
    release();
}

void Player::dragOnto(const Clip& clip, const Node& target) {
    // The distance between the two centres, so a clip that follows the pointer ends centred on the
    // target wherever it was gripped.
    drag(clip, target.boundsOnStage().centre() - clip.boundsOnStage().centre());
}

void Player::slot(int number) {
    tap(rig_.clip("host.gameMc.b" + std::to_string(number)));
}

void Player::home() {
    tap(rig_.clip("host.gameMc.home"));
}

void Player::turn(const Clip& dial, int frame) {
    for (int taps = 0; dial.frame() != frame; ++taps) {
        // A dial with 10 frames gets up to 11 taps before this gives up. The frame is read
        // straight after each tap, with no settling between.
        if (taps > dial.lastFrame()) {
            throw PlayFailure("expected " + dial.name + " to reach frame " + std::to_string(frame) +
                              ", found it never does");
        }
        const auto alive = dial.shared_from_this();
        tap(dial);
    }
}

Clip& Player::bringItem(int kind) {
    const auto& slots = rig_.game().strip.slots();
    const auto slot = std::ranges::find_if(slots, [&](const auto& one) { return one.placed && one.kind() == kind; });
    if (slot == slots.end()) throw PlayFailure("expected item " + std::to_string(kind) + " in the strip, found none");
    Clip& item = *slot->clip;
    // The strip may have been scrolled so that the slot lies under the top bar; one that was left lying on the
    // scene scrolls with the strip too.
    const bool covered = !reach(item);
    // A hidden item is returned as it is, because scrolling cannot show it; the caller's tap or
    // drag then fails and says so.
    if ((stageRect.contains(item.toStage().apply({})) && !covered) || !item.shown()) return item;

    const Clip& thumb = rig_.clip("_mcScrollbar.thumb");
    const Rect track = rig_.clip("_mcScrollbar.track").boundsOnStage();
    const auto alive = item.shared();
    const auto scrollTo = [&](double position) {
        const Rect held = thumb.boundsOnStage();
        // Position 0 puts the thumb at the top of the track and 1 at its bottom. With a track at y
        // 100, 500 high, and a thumb 100 high, position .5 wants the thumb's top at 100 + .5 * 400
        // = 300; the drag covers what is missing from where it stands now.
        drag(thumb, {0, track.y + position * (track.h - held.h) - held.y});
        rig_.settle();
    };
    const double range = item.parent()->localBounds().h - stageRect.h;
    // Aims to bring the item to half the stage's height. On a stage 800 high with a strip 2000
    // long, an item at 1000 gives (1000 - 400) / 1200 = .5; items near either end are clamped to 0
    // or 1.
    const double position = std::clamp((item.pose.position.y - stageRect.h / 2) / range, 0.0, 1.0);
    scrollTo(position);
    // The strip's length changes as items come and go, so the bar may already stand where it is wanted.
    if (!reach(item)) {
        // Going to the farther end first makes the second drag a real movement: a position of .2
        // goes by way of 1, one of .8 by way of 0.
        scrollTo(position < .5 ? 1 : 0);
        scrollTo(position);
    }
    // A slot that was left lying scrolls with the strip, and may have come to lie over this one: put it back first.
    for (const auto& other : slots) {
        if (reach(item)) break;
        if (&other != &*slot && other.clip->pose.position != other.home && reach(*other.clip)) tap(*other.clip);
    }
    // The item may still be out of reach here; the tap or drag that follows finds that out.
    return item;
}

Clip* Player::hotspotInReach(const std::string& label) const {
    // Searches breadth first, so a hotspot nearer the track wins over one nested deeper.
    for (std::deque open{&rig_.game().gameMc}; !open.empty(); open.pop_front()) {
        if (TapRouter::destinationOf(open.front()->name) == label && reach(*open.front())) return open.front();
        for (Clip* child : open.front()->childClips()) open.push_back(child);
    }
    return nullptr;
}

bool Player::backOut() {
    // `closeBtn` goes before `downbtn`. False means that neither exists; one that exists but is
    // out of reach makes the tap throw.
    const Clip& track = rig_.game().gameMc;
    const Clip* button = track.find("closeBtn");
    if (button == nullptr) button = track.find("downbtn");
    if (button != nullptr) tap(*button);
    return button != nullptr;
}

std::optional<std::string> Player::nextRoom(const std::string& label) const {
    const Clip& track = rig_.game().gameMc;
    // Rooms are searched breadth first by their labels, each label once, so ways that lead back do
    // not loop. An empty first step marks the room the player is in.
    std::set seen{track.label()};
    // A room, and the first step of the shortest walk to it.
    for (std::deque<std::pair<std::string, std::string>> open{{track.label(), ""}}; !open.empty(); open.pop_front()) {
        const auto [room, firstStep] = open.front();
        std::set<std::string> ways;
        collectWays(track.symbol(), track.frameOf(room), ways);
        // The current room is never an answer itself, since go has already looked there for a
        // hotspot in reach. If main1 leads to main2 and main3, and main3 to main4, which has the
        // label, main4 was queued with main3 as its first step, and main3 is returned.
        if (!firstStep.empty() && ways.contains(label)) return firstStep;
        for (const auto& way : ways) {
            if (!way.starts_with("main") || !track.hasLabel(way)) continue;
            // Only the first step can be tested on the stage; rooms farther on are known from the
            // art alone.
            if (firstStep.empty() && hotspotInReach(way) == nullptr) continue;
            if (seen.insert(way).second) open.emplace_back(way, firstStep.empty() ? way : firstStep);
        }
    }
    return std::nullopt;
}

void Player::go(const std::string& label) {
    // The way is planned afresh at each step, so a walk could go in circles; the limit turns that
    // into a failure.
    constexpr int mostSteps = 20;
    for (int step = 0; step < mostSteps; ++step) {
        if (rig_.game().standsAt(label)) return;
        if (const Clip* hotspot = hotspotInReach(label)) return tap(*hotspot);
        if (!backOut()) {
            const auto room = nextRoom(label);
            if (!room) break;
            // Not null: nextRoom has just found this hotspot in reach, and nothing has run since.
            tap(*hotspotInReach(*room));
        }
        // Settles only if there is more to walk, which leaves the effects of the last tap to the
        // caller.
        if (!rig_.game().standsAt(label)) rig_.settle();
    }
    throw PlayFailure("expected a way to " + label + ", found none from " + rig_.game().gameMc.label());
}

}  // namespace lk
