/*
 * Plays a game by seeded chance, alternating runs of the finisher's useful steps with runs of
 * random input. Every choice draws from the one Dice, so adding, removing or reordering a draw
 * changes the play that a seed stands for. Taps go through the Player, while other input goes to
 * the stage through the rig's around hook, and moves are traced before they happen. A drag may
 * leave the pointer down on purpose; held_ carries that to later moves, and the next useful move
 * releases it first.
 */
#include "tools/soak/random_player.hpp"

namespace lk {
namespace {

constexpr int runsForEachItem = 2;  // with which over a third of all plays reach the ending
constexpr int longestRun = 8;
constexpr int longestPuzzleRun = 40;

/// The controls of a puzzle's clip: whatever takes a tap or a press.
void collectControls(Clip& clip, std::vector<Clip*>& controls) {
    // A hidden clip rules out its whole subtree, even children that are visible themselves.
    if (!clip.visible) return;
    if (clip.listeners.has(On::tap) || clip.listeners.has(On::press)) controls.push_back(&clip);
    for (Clip* child : clip.childClips()) collectControls(*child, controls);
}

std::string text(Point point) {
    return std::to_string(std::lround(point.x)) + ',' + std::to_string(std::lround(point.y));
}

// Gives boxes in stage coordinates, cut to the stage. What lies wholly outside is dropped, so a
// point drawn from a box is on the stage.
void collectAreas(const Clip& clip, std::vector<Rect>& areas) {
    if (!clip.visible) return;
    for (const auto& area : clip.areas()) {
        const Rect onStage = clip.toStage().box(area).intersected(stageRect);
        if (!onStage.empty()) areas.push_back(onStage);
    }
    for (const Clip* child : clip.childClips()) collectAreas(*child, areas);
}

}  // namespace

RandomPlayer::RandomPlayer(Rig& rig, const ListedGame& game, unsigned seed, Trace trace)
    : rig_(rig),
      slot_(game.slot),
      mostRuns_(runsForEachItem * static_cast<int>(game.record().strInventoryObject.size())),
      finisher_(rig, game),
      dice_(seed),
      trace_(std::move(trace)) {}

void RandomPlayer::play() {
    // For 12 entries in the inventory the limit is 24 runs. The number is drawn, so some seeds
    // stop early and others go far.
    for (int runs = dice_.between(1, mostRuns_); runs > 0; --runs) {
        for (int moves = dice_.between(1, longestRun); moves > 0; --moves) usefulMove();
        // The last useful move is still under way.
        for (int moves = dice_.between(1, longestRun); moves > 0; --moves) randomMove();
    }
}

void RandomPlayer::usefulMove() {
    // The last random drag may have left the pointer down, which would disturb the steps that
    // follow.
    if (std::exchange(held_, false)) event("release", [this] { rig_.stage().pointerRelease(); });
    puzzleMoves();
    trace_("useful move");
    // When the finisher has no step to make, the game may be over, so the button to play again is
    // tried.
    if (!finisher_.step()) tapIfThere("playagnbtn");
}

void RandomPlayer::randomMove() {
    const auto stage = [this]() -> Stage& { return rig_.stage(); };
    const std::vector<std::pair<int, std::function<void()>>> moves{
        {20, [&] { tapAnywhere(); }},
        {50, [&] { tapSomething(); }},
        {30, [&] { dragItem(); }},
        {8, [&] { dragAnything(); }},
        {24, [&] { wait(150); }},
        {24, [&] { wait(1500); }},
        {1, [&] { wait(400'000); }},  // long enough for the host's own pause
        {4, [&] { tapIfThere("pausebut"); }},
        {4, [&] { tapIfThere("downbtn"); }},
        {4, [&] { event("wheel", [&] { stage().wheel(dice_.between(-10, 10)); }); }},
        {3, [&] { event("leave", [&] { stage().pointerLeave(); }); }},
        {2, [&] { event("blur", [&] { stage().focusChanged(false); }); }},
        {2, [&] { event("focus", [&] { stage().focusChanged(true); }); }},
        {4, [&] { tapIfThere("host.gameMc.home"), comeBack(); }},
        {3, [&] { event("restart", [&] { rig_.restart(); }), comeBack(); }},
    };
    // The weights are relative and sum to 183 here, so a weight can change without the others
    // being adjusted.
    int total = 0;
    for (const auto& [weight, move] : moves) total += weight;
    int roll = dice_.between(1, total);
    for (const auto& [weight, move] : moves) {
        // Walks the table until the roll is used up: 75 becomes 55, then 5, then -25, which picks
        // the third move, dragItem.
        if ((roll -= weight) <= 0) return move();
    }
}

void RandomPlayer::puzzleMoves() {
    const gamecontainer* game = rig_.loadedGame();
    const Clip* skip = game != nullptr ? game->gameMc.find("skip_btn") : nullptr;
    // Works only while the skip button is shown, and one time in four leaves the puzzle to the
    // finisher untouched.
    if (skip == nullptr || !skip->shown() || dice_.oneIn(4)) return;
    // A move may leave the game, so it is looked up again each time, and the controls are
    // collected afresh.
    for (int moves = dice_.between(1, longestPuzzleRun); moves > 0 && rig_.loadedGame() != nullptr; --moves) {
        std::vector<Clip*> controls;
        for (Clip* child : rig_.game().gameMc.childClips()) {
            if (child->name.starts_with("puzz")) collectControls(*child, controls);
        }
        if (controls.empty()) return;
        const Clip& control = *dice_.pick(controls);
        const auto point = player_.reach(control);
        // A control may be out of reach for now. Waiting uses up one of the moves, so this cannot
        // loop for ever.
        if (!point) {
            wait(300);
            continue;
        }
        trace_("puzzle move on " + control.name);
        // Pieces that are pressed are dragged somewhere on the stage; cells and buttons are tapped.
        control.listeners.has(On::press) && dice_.oneIn(2) ? drag(*point, dice_.within(stageRect)) : tapAt(*point);
        wait(dice_.oneIn(3) ? 150 : 600);
    }
}

std::vector<Rect> RandomPlayer::touchAreas() {
    // The stage itself comes first, so the list is never empty and a pick from it cannot fail.
    std::vector areas{stageRect};
    collectAreas(rig_.host(), areas);
    return areas;
}

void RandomPlayer::tapAnywhere() {
    tapAt(dice_.within(stageRect));
}

void RandomPlayer::tapSomething() {
    auto areas = touchAreas();
    // Mostly the scene, or the top bar's links would get half of the taps.
    if (!dice_.oneIn(4)) std::erase_if(areas, [](const Rect& area) { return area.centre().y < touchSize; });
    const Point point = dice_.within(dice_.pick(areas));
    tapAt(point);
    // The same point again makes a quick double tap, which may hit whatever the first tap brought
    // up.
    if (dice_.oneIn(4)) tapAt(point);
}

void RandomPlayer::dragAnything() {
    const Point from = dice_.within(dice_.pick(touchAreas()));
    drag(from, dice_.within(stageRect));
}

// Starts on a placed item that can be seen and ends on any touch area. Without a game or such an
// item the move does nothing.
void RandomPlayer::dragItem() {
    if (rig_.loadedGame() == nullptr) return;
    std::vector<Rect> items;
    for (const auto& slot : rig_.game().strip.slots()) {
        if (slot.placed) collectAreas(*slot.clip, items);
    }
    if (items.empty()) return;
    const Point from = dice_.within(dice_.pick(items));
    drag(from, dice_.within(dice_.pick(touchAreas())));
}

void RandomPlayer::tapAt(Point point) {
    // Looked up before the press, since the tap may change what lies there.
    const Clip* target = rig_.stage().targetAt(point);
    trace_("tap " + text(point) + (target != nullptr ? ' ' + target->name : ""));
    player_.moveTo(point);
    player_.press();
    // Now and then the press is held for up to a second.
    if (dice_.oneIn(8)) wait(1000);
    player_.release();
    held_ = false;
}

void RandomPlayer::drag(Point from, Point to) {
    trace_("press " + text(from) + " and move to " + text(to));
    player_.moveTo(from);
    player_.press();
    held_ = true;
    player_.moveTo(to);
    if (dice_.oneIn(4)) wait(1500);
    // Leaves the pointer down with held_ still set, so that the following moves meet an unfinished
    // drag.
    if (dice_.oneIn(8)) return;
    // The release still follows, so it arrives after the pointer has left the stage.
    if (dice_.oneIn(6)) event("leave", [this] { rig_.stage().pointerLeave(); });
    event("release", [this] { rig_.stage().pointerRelease(); });
    held_ = false;
}

// Does nothing if the path leads to no clip or the clip cannot be reached, so callers need not
// know what is on screen.
void RandomPlayer::tapIfThere(const std::string& path) {
    const auto* clip = dynamic_cast<Clip*>(rig_.find(path));
    if (const auto point = clip != nullptr ? player_.reach(*clip) : std::nullopt) tapAt(*point);
}

void RandomPlayer::comeBack() {
    // One time in four the play stays where it is, and later random moves act there.
    if (dice_.oneIn(4)) return;
    tapIfThere("host.gameMc.b" + std::to_string(slot_));
    wait(20);
}

void RandomPlayer::wait(int most) {
    // The argument is only the upper limit; the trace shows the time that was drawn.
    const int time = dice_.between(0, most);
    trace_("wait " + std::to_string(time));
    rig_.wait(time);
}

void RandomPlayer::event(const std::string& name, const std::function<void()>& happen) {
    // Traced first, so that a crash leaves its move as the last one told.
    trace_(name);
    rig_.around(happen);
}

}  // namespace lk
