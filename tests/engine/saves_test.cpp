// Saves that the game did not write.

#include "tests/engine/playing.hpp"

namespace lk {
namespace {

using Saves = Playing;

TEST_F(Saves, AValueOfTheWrongTypeReadsAsAbsent) {
    for (const Json& wrong : {Json("1"), Json(true), Json(1.5), Json(), Json::array({1}), Json{{"a", 1}}}) {
        SCOPED_TRACE(wrong);
        resume(quorrelSlot, "main1", {}, {{"puzzle1", wrong}, {"timeCount", wrong}, {"puzzle4", 1}});
        play(R"(
            expect shown zoom1
            expect hidden zoom4
            wait 1000
            expect text timeText 00:01)");
    }
}

TEST_F(Saves, ALabelThatIsNoRoomOrViewReadsAsTheFirstRoom) {
    for (const Json& label : Json::array({"zoom99", "", "game", "cong", "start", "iner1", 7})) {
        SCOPED_TRACE(label);
        load(quorrelSlot, {{"saved", "saved"}, {"labelname", label}, {"puzzle1", 1}});
        play(R"(
            expect label main1
            expect store labelname main1
            expect hidden zoom1)");
    }
}

TEST_F(Saves, ASlotRecordThatMakesNoSenseLeavesItsSlotFree) {
    const Json records = Json::parse(R"([[true, true, 34, "i34"], [true, true, 0, "i0"], [true, true, "2", "i2"],
                                         [1, true, 2, "i2"], [true, true, 2], "i2"])");
    for (const Json& record : records) {
        SCOPED_TRACE(record);
        load(quorrelSlot,
             {{"saved", "saved"}, {"labelname", "zoom1"}, {"inven1", record}, {"inven2", {true, true, 4, "i4"}}});
        play(R"(
            expect strip 4
            tap obj1
            expect strip 1 4)");
    }
}

TEST_F(Saves, WithoutItsMarkNothingOfASaveComesBackLater) {
    load(quorrelSlot, {{"saved", 1}, {"labelname", "zoom5"}, {"puzzle1", 1}, {"inven1", {true, true, 1, "i1"}}});
    play(R"(
        expect label main1
        restart
        slot 1
        expect strip
        expect shown zoom1)");
}

TEST_F(Saves, ItemsThatAreUsedUpAreGoneAtTheStart) {
    resume(quorrelSlot, "main1", {17, 18, 19, 20}, {{"puzzle18", 2}, {"puzzle32", 1}});
    play(R"(
        expect strip 18 19 20
        expect store inven4 [])");
}

}  // namespace
}  // namespace lk
