/*
 * Plays a listed game to its ending by itself, through taps and drags on the rig. Each step lets
 * the stage settle, clears away what covers play and makes one move: first whatever the current
 * view offers, then a visit to another view. Two memories keep it from going in circles, the views
 * visited and the things tried, and both are emptied as soon as the items held or the game's
 * variables change. When no move is left, the game is either at its ending or the playthrough has
 * failed.
 */
#include "tools/playtest/finisher.hpp"

namespace lk {
namespace {

/// What stands between the title and play, or lies over play, from front to back.
constexpr std::array waysIntoPlay{"_soundmc._closeBtn", "pauseMc.MC", "Titlecontinue", "mc_Indication.btnContinue",
                                  "btnContinue",        "btnPlay",    "backbtn"};

bool holds(const gamecontainer& game, int kind) {
    return std::ranges::count(game.strip.kinds(), kind) > 0;
}

std::string describe(const gamecontainer& game) {
    std::string text = game.gameMc.label() + " with the strip \"";
    // The text ends with the opening quote just before the first kind, which therefore gets no
    // space: hall with the strip "3 7".
    for (const int kind : game.strip.kinds()) text += (text.ends_with('"') ? "" : " ") + std::to_string(kind);
    return text + '"';
}

}  // namespace

Finisher::Finisher(Rig& rig, const ListedGame& game) : rig_(rig), game_(game), views_(game.views()) {
    // Views with neither of the two set are left out, so they are neither worked on nor visited.
    std::erase_if(views_, [](const View& view) { return !view.arrive && !view.install; });
}

void Finisher::finish() {
    constexpr int mostMoves = 20'000;
    player_.release();
    progress_.clear();
    for (int moves = 0; step(); ++moves) {
        // Turns an endless round of moves that lead nowhere into a failure.
        if (moves > mostMoves) throw PlayFailure("expected to finish " + game_.name + ", found no end of moves");
    }
    // A step says no both at the ending and when it is stuck, so the two are told apart here.
    if (atEnding()) return;
    throw PlayFailure("expected to finish " + game_.name + ", found nothing left to do at " + describe(rig_.game()));
}

bool Finisher::step() {
    rig_.settle();
    // An error in a handler stops the playthrough at the move that caused it, before another one
    // hides the cause.
    rig_.failOnHandlerErrors();
    if (tapIfInReach("host.pauseMclip.back_btn")) return true;
    try {
        return move();
    } catch (const PlayFailure&) {
        // The host's own pause can come up in the middle of a move.
        if (!hostPaused()) throw;
        // An empty record makes noteProgress see a change, so the views and tries of the
        // interrupted move are open again.
        progress_.clear();
        return true;
    }
}

bool Finisher::move() {
    if (atEnding()) return false;
    // Must come before the rest, which needs this game to be loaded and uncovered.
    if (getIntoPlay() || putSlotBack()) return true;
    noteProgress();
    const auto here = std::ranges::find(views_, rig_.game().gameMc.label(), &View::label);
    // Work in the current view goes first, and the short circuit leaves it for another just when
    // nothing is left to do there.
    return (here != views_.end() && workOn(*here)) || visitNext();
}

bool Finisher::atEnding() const {
    const gamecontainer* game = rig_.loadedGame();
    // The name is compared too, so the ending of another loaded game does not count.
    return game != nullptr && game->module.library().manifest().game == game_.name && game->standsAt("cong");
}

bool Finisher::hostPaused() {
    return rig_.find("host.pauseMclip.back_btn") != nullptr;
}

bool Finisher::getIntoPlay() {
    const gamecontainer* game = rig_.loadedGame();
    if (game == nullptr || game->module.library().manifest().game != game_.name) {
        // One tap for each step: from another game first home, and from the hub into the slot on a
        // later step.
        rig_.find("host.gameMc.home") != nullptr ? player_.home() : player_.slot(game_.slot);
        return true;
    }
    if (rig_.find("infrm_btn.inform1") != nullptr && tapIfInReach("infrm_btn")) return true;
    // Stops at the first one that can be tapped, and the order of the list makes that the one in
    // front.
    return std::ranges::any_of(waysIntoPlay, [this](const char* path) { return tapIfInReach(path); });
}

bool Finisher::putSlotBack() {
    const auto& slots = rig_.game().strip.slots();
    const auto lying = std::ranges::find_if(slots, [this](const Strip::Slot& slot) {
        // An item away from its home position has been left lying, and a tap sends it back before
        // other moves are made.
        return slot.clip->pose.position != slot.home && player_.reach(*slot.clip);
    });
    if (lying == slots.end()) return false;
    player_.tap(*lying->clip);
    return true;
}

void Finisher::noteProgress() {
    const gamecontainer& game = rig_.game();
    std::vector<int> now = game.strip.kinds();
    for (const auto& variable : game.record.variables) now.push_back(game.progress[variable]);
    // Stores the new state and compares it with the old one. If nothing changed, the memories
    // stay. Otherwise everything may be worth a second look, since a new item or value can open
    // what was shut before.
    if (std::exchange(progress_, now) == now) return;
    visited_.clear();
    tried_.clear();
}

bool Finisher::workOn(const View& view) {
    if (tapIfInReach("mcSkip.btn1") || tapIfInReach("skip_btn")) return true;
    const Clip& track = rig_.game().gameMc;
    if (!view.picture.empty() && tapWhatIsOffered(view, track[view.picture])) return true;
    if (view.clip.empty()) return false;
    // Taps come first, then items, then the combination. Whichever succeeds ends the move, and the
    // next step looks at the view afresh.
    return tapWhatIsOffered(view, track[view.clip]) || dropItem(view) ||
           (view.combination && enter(*view.combination, track[view.clip]));
}

bool Finisher::tapWhatIsOffered(const View& view, const Clip& clip) {
    // Leaves the controls of a combination to enter(), since stray taps on them would spoil the
    // input. The view's own clip is exempt, whatever its name.
    if (view.combination && clip.name.starts_with(view.combination->prefix) && clip.name != view.clip) return false;
    const bool offered = clip.listeners.has(On::tap) || TapRouter::destinationOf(clip.name);
    // Whether it is a first try is asked last, about a clip that can be tapped at once.
    if (offered && player_.reach(clip) && firstTry(clip.path())) {
        player_.tap(clip);
        return true;
    }
    // Goes down the tree, a parent before its children, and ends at the first tap.
    return std::ranges::any_of(clip.childClips(), [&](const Clip* child) { return tapWhatIsOffered(view, *child); });
}

bool Finisher::canDrop(const DropRule& rule) const {
    const gamecontainer& game = rig_.game();
    // Ready when the result is not yet written, its condition is reached and the item is in the
    // strip.
    return !game.progress.reached(rule.writes) && game.progress.reached(rule.guard) && holds(game, rule.kind);
}

bool Finisher::dropItem(const View& view) {
    const auto rule = std::ranges::find_if(view.dropRules, [this](const DropRule& one) {
        // The target must also be in the state that the rule asks for. Tries are noted by kind, so
        // rules for the same kind share one.
        return canDrop(one) && standsAt(rig_.clip(one.target), one.targetState) &&
               firstTry("drop " + std::to_string(one.kind));
    });
    if (rule == view.dropRules.end()) return false;
    const Clip& item = player_.bringItem(rule->kind);
    player_.dragOnto(item, rig_.clip(rule->target));
    return true;
}

bool Finisher::enter(const Combination& combination, const Clip& clip) {
    const bool dials = combination.input == Combination::Input::dials;
    const Clip* first = clip.find(combination.prefix + '1');
    // Dials answer to a tap and pads to a press. Without that listener on the first control, the
    // combination is not ready for input.
    if (first == nullptr || !first->listeners.has(dials ? On::tap : On::press) || !firstTry(clip.path())) return false;
    int place = 0;
    // A lock's combination is the one that its art shows open.
    const auto drawn = clip.symbol().combinations.find(combination.prefix);
    const bool fromArt = dials && combination.values.empty() && drawn != clip.symbol().combinations.end();
    for (const int value : fromArt ? drawn->second : combination.values) {
        if (rig_.game().inputLocked()) return true;  // it has opened early
        // For dials a value is the setting and the place counts up, for a pad the value names the
        // key. Values 4 and 2 turn dial 1 to 4 and dial 2 to 2, or tap key 4 and then key 2.
        const Clip& control = clip[combination.prefix + std::to_string(dials ? ++place : value)];
        dials ? player_.turn(control, value) : player_.tap(control);
    }
    if (dials) tapIfInReach("lock1");
    return true;
}

int Finisher::rank(const View& view) const {
    const auto dropped = [this](const DropRule& rule) { return rig_.game().progress.reached(rule.writes); };
    // Rank 0 has a drop that can be made now, rank 1 has none outstanding, which includes views
    // without rules, and rank 2 still waits for something.
    if (std::ranges::any_of(view.dropRules, [this](const DropRule& rule) { return canDrop(rule); })) return 0;
    return std::ranges::all_of(view.dropRules, dropped) ? 1 : 2;
}

bool Finisher::visitNext() {
    const auto open = [this](const View& view) {
        return !visited_.contains(view.label) &&
               (view.finished.empty() || !rig_.game().progress.reached(view.finished));
    };
    for (const int wanted : {0, 1, 2}) {
        for (;;) {
            const auto next =
                std::ranges::find_if(views_, [&](const View& view) { return open(view) && rank(view) == wanted; });
            if (next == views_.end()) break;
            // Moves the chosen view to the end, so that others of its rank get their turn first:
            // from A B C, choosing B leaves A C B.
            std::rotate(next, std::next(next), views_.end());
            // Marked before the visit, so a view that cannot be reached is not chosen again and
            // the loop ends.
            visited_.insert(views_.back().label);
            // On a new arrival the same things may be tapped again.
            tried_.clear();
            if (visit(views_.back())) return true;
        }
    }
    progress_.clear();
    return false;
}

bool Finisher::visit(const View& view) {
    const gamecontainer& game = rig_.game();
    // A fresh arrival, since a pad remembers the keys that were pressed before.
    const auto leave = [&] {
        if (tapIfInReach("closeBtn") || (game.standsAt(view.label) && tapIfInReach("downbtn"))) rig_.settle();
    };
    const auto opener = [&] {
        return std::ranges::find_if(game.record.closeUps, [&](const auto& entry) {
            return entry.second == view.label && holds(game, entry.first);
        });
    };
    if (isItemCloseUp(view.label)) {
        if (opener() == game.record.closeUps.end()) return false;
        leave();
        // Looked up again, since leaving the view can have changed what the strip holds.
        if (opener() != game.record.closeUps.end()) player_.tap(player_.bringItem(opener()->first));
        return true;
    }
    // Noted before leaving, which may itself change the label.
    const std::string from = game.gameMc.label();
    leave();
    try {
        player_.go(view.label);
        return true;
    } catch (const PlayFailure&) {
        // A pause or an unsettled stage says nothing about the way, so step() has to deal with it.
        if (hostPaused() || !rig_.settled()) throw;
        // Getting part of the way still counts as a move. Standing where it began makes visitNext
        // try another view.
        return !game.standsAt(from);  // there is no way there yet
    }
}

bool Finisher::tapIfInReach(const std::string& path) {
    // Null when nothing lies at the path or when it is not a clip, and both count as out of reach.
    const auto* clip = dynamic_cast<Clip*>(rig_.find(path));
    if (clip == nullptr || !player_.reach(*clip)) return false;
    player_.tap(*clip);
    return true;
}

}  // namespace lk
