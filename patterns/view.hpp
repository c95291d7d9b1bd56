#pragma once

// A game is a record and a table of rows, one for each label. The other files here make rows.

#include "engine/game_face.hpp"

namespace lk {

/// Something to be done with a view's clip, or with its copy in the room.
using ClipAction = std::function<void(GameFace&, Clip&)>;

/// What has to be entered into a lock or a pad.
struct Combination {
    enum class Input { dials, keys };

    Input input = Input::dials;
    std::string prefix;
    std::vector<int> values;  ///< each dial's frame, or the keys in their order
};

/// A room, a view, a puzzle view or an item close-up. The label's name says which.
struct View {
    std::string label;
    std::string parent;  ///< a view's room
    LabelHandler arrive;

    std::string clip;
    ClipAction install;             ///< gives the clip its scripts
    bool roomCopy = true;           ///< the room has a clip of the same name, and installs the same on it
    ClipAction installCopy;         ///< what the room installs on its copy instead, if the copy differs
    bool copyTakesPointer = false;  ///< a room copy only shows the state; this one holds a hotspot

    Marks finished;       ///< when the room hides the view's hotspot; never if empty
    std::string picture;  ///< what the room hides with it

    std::vector<DropRule> dropRules;
    std::vector<Taking> takings;  ///< the items that it offers
    std::optional<Combination> combination;
    std::vector<std::string> variables;  ///< every progress variable that the row reads or writes
    std::vector<Frame> stageFrames;      ///< where its clip rests
};

struct GameTables {
    GameRecord record;
    std::vector<View> views;
};

/// The tables as the engine wants them: a handler for each label, and one list of drop rules.
Game assemble(GameTables tables);

/// A row with nothing to it but, perhaps, a one-off at each arrival. Item close-ups and rooms have no parent.
View plainView(std::string label, std::string parent = "", LabelHandler arrive = {});

/// The row with other conditions for hiding its hotspot.
View finishedWhen(Marks marks, View view);
/// The row of a view whose clip has no copy in its room.
View withoutRoomCopy(View view);

/// A view that only leads on: arriving there moves on to the room, with input on.
View passThroughView(const std::string& label, std::string parent, std::string room);

/// An object to pick up.
struct Reward {
    std::string clip;
    int kind = 0;
    std::string counter;
    int takenAt = 1;

    Mark taken() const { return {counter, takenAt}; }
};

/// Arms the child of `holder`, or hides it once it is taken.
void offer(GameFace& game, const Clip& holder, const Reward& reward);

/// A view of one object, which the room shows too.
View pickUpView(std::string label, std::string parent, const Reward& object);

}  // namespace lk
