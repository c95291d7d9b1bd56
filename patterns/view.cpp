/*
 * Folds a table of rows into one game: a handler for each label, and joined lists of drop rules
 * and takings. On arrival a handler records the label, unless it is an item close-up, brings the
 * clips of its child rows up to date in the room, and then runs the row's own arrival and install.
 * The other functions make rows, or change one passed by value and hand it back, so that they
 * nest.
 */
#include "patterns/view.hpp"

namespace lk {
namespace {

void showInRoom(GameFace& game, const View& view) {
    const Clip& room = game.gameMc;
    if (!view.finished.empty() && game.progress.reached(view.finished)) {
        room[view.label].visible = false;
        if (!view.picture.empty()) room[view.picture].visible = false;
    }
    // Stands after the hiding, since a row without a room copy still loses its hotspot once
    // finished.
    if (!view.roomCopy) return;
    const ClipAction& install = view.installCopy ? view.installCopy : view.install;
    if (!install) return;
    Clip& copy = room[view.clip];
    // A copy only shows the state, unless the art has put the view's hotspot in it.
    copy.takesPointer = copy.find(view.label) != nullptr;
    install(game, copy);
}

void arriveAt(GameFace& game, const View& view, const std::vector<View>& all) {
    if (!isItemCloseUp(view.label)) game.progress.recordLabel(view.label);
    if (!view.parent.empty()) game.backFrame = view.parent;
    for (const auto& other : all) {
        if (other.parent == view.label) showInRoom(game, other);
    }
    // Comes before the install, which therefore sees whatever progress the arrival has changed.
    if (view.arrive) view.arrive(game);
    if (view.install) view.install(game, game.gameMc[view.clip]);
}

}  // namespace

Game assemble(GameTables tables) {
    Game game{std::move(tables.record)};
    const auto views = std::make_shared<const std::vector<View>>(std::move(tables.views));
    for (const auto& view : *views) {
        // The handler refers to an element of the vector, so it also holds a share of it; the rows
        // then live as long as a route does.
        const auto handler = [views, &view](GameFace& container) { arriveAt(container, view, *views); };
        if (!game.routes.emplace(view.label, handler).second) throw std::logic_error("two rows for " + view.label);
        game.dropRules.insert(game.dropRules.end(), view.dropRules.begin(), view.dropRules.end());
        game.takings.insert(game.takings.end(), view.takings.begin(), view.takings.end());
    }
    return game;
}

View plainView(std::string label, std::string parent, LabelHandler arrive) {
    return {std::move(label), std::move(parent), std::move(arrive)};
}

View finishedWhen(Marks marks, View view) {
    view.finished = std::move(marks);
    return view;
}

View withoutRoomCopy(View view) {
    view.roomCopy = false;
    return view;
}

View passThroughView(const std::string& label, std::string parent, std::string room) {
    return plainView(label, std::move(parent), [label, room = std::move(room)](GameFace& game) {
        game.enabletrue();
        if (game.standsAt(label)) game.gameMc.gotoAndStop(room);
    });
}

void offer(GameFace& game, const Clip& holder, const Reward& reward) {
    Clip& object = holder[reward.clip];
    if (game.progress.reached(reward.taken())) {
        object.visible = false;
    } else {
        game.object_takenfun(object, reward.kind, reward.counter, game.progress[reward.counter]);
    }
}

// One mark, `counter` at `takenAt`, decides both whether the object shows here and whether the
// room hides hotspot and picture. With no install set, the room does nothing more for this row.
View pickUpView(std::string label, std::string parent, const Reward& object) {
    return {.label = std::move(label),
            .parent = std::move(parent),
            .arrive = [object](GameFace& game) { offer(game, game.gameMc, object); },
            .finished = {object.taken()},
            .picture = object.clip,
            .takings = {{object.kind, object.taken()}},
            .variables = {object.counter}};
}

}  // namespace lk
