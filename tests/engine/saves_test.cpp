// Saves that the game did not write.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using Saves = Playing;

// Each case spoils one thing in a save that is otherwise in order, and the game must then start
// anew and set the save aside unchanged. A slot's record comes with "puzzle1" at 1, since an item
// held but never picked up is a fault in itself and would hide the one on trial.
TEST_F(Saves, ASaveThatTheGameCouldNotHaveWrittenIsSetAsideWhole) {
    const auto slot = [](const Json& record) { return Json{{"inven1", record}, {"puzzle1", 1}}; };
    const std::vector<std::pair<const char*, Json>> cases{
        {"a value of another type", {{"puzzle4", "1"}}},
        {"a value with a fraction", {{"puzzle4", 1.5}}},
        {"a time of another type", {{"timeCount", true}}},
        {"a time before the start", {{"timeCount", -86400}}},
        {"a value below any that play reaches", {{"puzzle4", -1}}},
        {"a language that is no text", {{"languge", 2}}},
        {"another game's", {{"game", "Brimwick"}}},
        {"a mark other than the game's", {{"saved", 1}}},
        {"an item hidden in its slot", slot({true, false, 1, "i1"})},
        {"a kind past the last", slot({true, true, 34, "i34"})},
        {"no kind", slot({true, true, 0, "i0"})},
        {"a kind that is text", slot({true, true, "1", "i1"})},
        {"a slot with a number for a flag", slot({1, true, 1, "i1"})},
        {"a slot record cut short", slot({true, true, 1})},
        {"a slot that is no record", slot("i1")},
        {"a slot naming another kind", slot({true, true, 1, "i2"})},
        {"one kind in two slots",
         {{"puzzle1", 1}, {"inven1", {true, true, 1, "i1"}}, {"inven2", {true, true, 1, "i1"}}}},
        {"an item never picked up", {{"inven1", {true, true, 1, "i1"}}}},
        {"an item picked up that is neither held nor spent", {{"puzzle1", 1}}},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        // The label and the time differ from those of a new game, so "main1" and 0:0 cannot have
        // come from the save. The case's entries replace those of the same name, which is how the
        // "saved" mark gets spoiled.
        Json save{{"saved", "saved"}, {"labelname", "zoom5"}, {"timeCount", 60}};
        save.update(contents);
        load(quorrelSlot, save);
        play(R"(
            expect label main1
            expect strip
            expect text timeText 0:0
            expect shown zoom1
            expect frame saveSign 3)");
        // Compared as parsed JSON, so spacing and the order of keys do not matter.
        EXPECT_EQ(Json::parse(takeSaveSetAside(quorrelSlot)), save);
    }
}

// An unknown entry is dropped without condemning the rest. The long time must be kept to the
// second: after 1000 ms it is exactly one more.
TEST_F(Saves, WhatTheGameWritesIsKeptAndWhatItNeverWritesIsForgotten) {
    load(quorrelSlot, {{"saved", "saved"},
                       {"labelname", "zoom5"},
                       {"timeCount", 1'500'000'000},
                       {"puzzle1", 1},
                       {"inven1", {true, true, 1, "i1"}},
                       {"unknown", std::string(1000, 'x')}});
    play(R"(
        expect label zoom5
        expect strip 1
        expect store unknown -
        expect frame saveSign 1
        wait 1000
        expect store timeCount 1500000001)");
}

// A bad label costs only the place, even when it is a number. The hidden "zoom1" shows that the
// pick-up stored in the same save still counts; in a new game it would be shown.
TEST_F(Saves, ALabelThatIsNoRoomOrViewReadsAsTheFirstRoom) {
    for (const Json& label : Json::array({"zoom99", "", "game", "cong", "start", "iner1", 7})) {
        SCOPED_TRACE(label);
        load(quorrelSlot,
             {{"saved", "saved"}, {"labelname", label}, {"puzzle1", 1}, {"inven1", {true, true, 1, "i1"}}});
        play(R"(
            expect label main1
            expect store labelname main1
            expect hidden zoom1)");
    }
}

TEST_F(Saves, WithoutItsMarkNothingOfASaveComesBackLater) {
    load(quorrelSlot, {{"saved", 1}, {"labelname", "zoom5"}, {"puzzle1", 1}, {"inven1", {true, true, 1, "i1"}}});
    // The restart matters here: it would bring back anything of the refused save that had stayed
    // in storage.
    play(R"(
        expect label main1
        restart
        slot 1
        expect strip
        expect shown zoom1)");
}

// Four items are put in the strip and 17 is already used up. The others move up to close its gap,
// so it is the fourth slot that ends empty.
TEST_F(Saves, ItemsThatAreUsedUpAreGoneAtTheStart) {
    resume(quorrelSlot, "main1", {17, 18, 19, 20}, {{"puzzle18", 2}, {"puzzle32", 1}});
    play(R"(
        expect strip 18 19 20
        expect store inven4 [])");
}

}  // namespace
}  // namespace lk
