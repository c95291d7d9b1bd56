// A game's tables against its record and its art, as far as that can be seen without playing.

#include "tests/games/every_game.hpp"

namespace lk {
namespace {

// Compares a game's record, its view rows, its drop rules and its combinations with one another
// and with the labels, clips and frames of the art. Nothing is played: clipAt() builds a separate
// clip from the library, which a test can move without touching the running game. Most checks let
// the test go on, so one run lists many faults, but a missing clip throws and ends that test.
class Tables : public EveryGame {
protected:
    void expectDeclared(const Marks& marks) const {
        for (const auto& mark : marks) {
            // A count of exactly one catches a variable declared twice as well as one not
            // declared.
            EXPECT_EQ(std::ranges::count(record.variables, mark.variable), 1) << "the variable " << mark.variable;
        }
    }

    void expectNamed(int kind) const {
        // Kind 0 is no item: with 12 entries the valid kinds are 1 to 11.
        EXPECT_TRUE(kind > 0 && kind < std::ssize(record.strInventoryObject)) << "the item " << kind;
    }

    bool routed(const std::string& label) const { return std::ranges::count(views, label, &View::label) > 0; }

    /// A clip of a label's, off the display. Throws Missing if there is none.
    ClipPtr clipAt(const std::string& label, const std::string& name) const {
        const Clip& track = rig.game().gameMc;
        // The frame comes from the label's name, so the track itself stays where it is.
        const Placement* child = placed(track.symbol(), name, track.frameOf(label));
        if (child == nullptr || child->symbol() == nullptr) throw Missing("no clip " + name + " at " + label);
        return rig.game().module.library().create(*child->symbol());
    }
};

TEST_P(Tables, TheRecordNamesOnlyWhatExists) {
    for (const auto& [kind, label] : record.closeUps) {
        expectNamed(kind);
        EXPECT_TRUE(isItemCloseUp(label) && routed(label)) << label;
    }
    for (const auto& [when, kinds] : record.usedItems) {
        expectDeclared({when});
        for (const int kind : kinds) expectNamed(kind);
    }
    EXPECT_EQ(std::ranges::count(record.strInventoryObject, ""), 1) << "an item has no name";
    for (const char* icons : {"item", "flyingItem"}) {
        // One frame for each kind from 1 up: 12 entries, one of them empty, need 11 frames.
        EXPECT_EQ(rig.game().module.library().create(icons)->lastFrame(), record.strInventoryObject.size() - 1)
            << icons;
    }
}

TEST_P(Tables, RowsAndLabelsMatch) {
    const Clip& track = rig.game().gameMc;
    for (const auto& view : views) {
        SCOPED_TRACE(view.label);
        EXPECT_TRUE(track.hasLabel(view.label));
        // A zoom row needs a parent that has a row itself, while any other row must leave the
        // parent empty.
        EXPECT_TRUE(view.label.starts_with("zoom") ? routed(view.parent) : view.parent.empty()) << view.parent;
        expectDeclared(view.finished);
    }
    const std::set<std::string> ofTheEngine{"add", "start", "inst", "game", "cong"};
    for (const auto& [label, frame] : track.symbol().labels) {
        // A content label may do without a row if the art is bare there.
        const bool declaredBare = isContentLabel(label) && isBare(track, label);
        EXPECT_TRUE(routed(label) || ofTheEngine.contains(label) || declaredBare) << label << " has no row";
    }
}

TEST_P(Tables, EveryVariableOfARowIsDeclaredAndEveryStageFrameIsThere) {
    for (const auto& view : views) {
        SCOPED_TRACE(view.label);
        for (const auto& variable : view.variables) {
            EXPECT_TRUE(std::ranges::count(record.variables, variable) == 1) << variable << " is not declared once";
        }
        // Rows without stages may have no clip, and clipAt() would throw for them.
        if (view.stageFrames.empty()) continue;
        const ClipPtr clip = clipAt(view.label, view.clip);
        std::set<int> frames;
        for (const Frame& at : view.stageFrames) {
            // A stage is given by label or by number; for a number the pointer is null and the
            // label checks pass.
            const auto* label = std::get_if<std::string>(&at);
            EXPECT_TRUE(label == nullptr || clip->hasLabel(*label)) << "no label " << *label;
            // The missing label is already reported and has no frame to check.
            if (label != nullptr && !clip->hasLabel(*label)) continue;
            const int frame = frameNumber(*clip, at);
            EXPECT_TRUE(frame >= 1 && frame <= clip->lastFrame()) << "no frame " << frame;
            frames.insert(frame);
        }
        // Stages at frames 1, 5 and 5 leave two frames in the set for three stages. A label that
        // was skipped above makes the set smaller too, so it also shows up here.
        EXPECT_EQ(frames.size(), view.stageFrames.size()) << "two stages rest at one frame";
    }
}

TEST_P(Tables, EveryDropCanBeMade) {
    for (const auto& rule : rig.game().game.dropRules) {
        SCOPED_TRACE("item " + std::to_string(rule.kind) + " at " + rule.label);
        expectNamed(rule.kind);
        EXPECT_FALSE(record.closeUps.contains(rule.kind)) << "a press opens it, so it cannot be dragged";
        expectDeclared({rule.writes});
        expectDeclared(rule.guard);
        const ClipPtr target = clipAt(rule.label, rule.target);
        // A clip may hold other parts in other frames, so it is put into the rule's state before
        // the board's part is looked for.
        target->gotoAndStop(frameNumber(*target, rule.targetState));
        if (!rule.board) continue;
        expectDeclared(rule.board->set);
        expectDeclared({{rule.board->completion}});
        EXPECT_NE(target->find(rule.board->part), nullptr) << rule.board->part;
    }
}

TEST_P(Tables, EveryCombinationCanBeEntered) {
    for (const auto& view : views) {
        if (!view.combination) continue;
        SCOPED_TRACE(view.label);
        const auto& [input, prefix, values] = *view.combination;
        const ClipPtr clip = clipAt(view.label, view.clip);
        if (input == Combination::Input::keys) {
            // Only the keys that the combination uses are looked for: value 7 needs a clip named
            // by the prefix and 7.
            for (const int key : values) EXPECT_NE(clip->find(prefix + std::to_string(key)), nullptr) << "key " << key;
            continue;
        }
        // The art draws the lock open with its combination, which is the lock's only record of it.
        ASSERT_TRUE(values.empty()) << "the combination is the art's";
        // Must stop the test here, as at() below would throw without this entry.
        ASSERT_TRUE(clip->symbol().combinations.contains(prefix)) << "no combination drawn";
        const auto& answers = clip->symbol().combinations.at(prefix);
        // Moves along with the dials, so the first answer is held against the first dial. An
        // answer must stay below the dial's last frame: with 11 frames it can be 10 at most.
        auto answer = answers.begin();
        // A dial's last frame is never shown.
        for (const Clip* dial : clip->series(prefix, answers.size()))
            EXPECT_LT(*answer++, dial->lastFrame()) << dial->name;
        // With three answers a fourth dial would be one that the lock never asks about.
        EXPECT_EQ(clip->find(prefix + std::to_string(answers.size() + 1)), nullptr) << "a dial has no answer";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Tables, testing::ValuesIn(listedGames()));

}  // namespace
}  // namespace lk
