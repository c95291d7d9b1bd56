/*
 * Saves values through a module's store and checks what is written, when it lands and what can be
 * read back. Changes are gathered and written as one text after the event or update that made
 * them. The in-memory files keep each text in order and count how many a flush has waited for, so
 * both the grouping and the flushing can be seen.
 */
#include "tests/runtime/small_stage.hpp"

namespace lk {
namespace {

struct Stores : SmallStage {
    static constexpr const char* art = R"("root": {"areas": [[0, 0, 100, 100]], "children": []})";
    Clip& root = show(art);

    // Asked for anew each time, because a store reached through one module must not be used after
    // that module is replaced.
    Store& store() { return module->store("save"); }
};

TEST_F(Stores, ValuesOutliveTheirModuleAndNoOtherSeesThem) {
    const Store::List slots{1, true, "two"};
    store().set("count", -3);
    store().set("open", false);
    store().set("label", "Ελληνικά \"x\"");
    store().set("slots", slots);
    store().set("gone", 1);
    store().erase("gone");
    module.reset();
    // Five values and an erasure made one text, and destroying the module has waited for it.
    EXPECT_EQ(files.flushed, 1);

    open(art);
    EXPECT_EQ(store().get<int>("count"), -3);
    EXPECT_EQ(store().get<bool>("open"), false);
    EXPECT_EQ(store().get<std::string>("label"), "Ελληνικά \"x\"");
    EXPECT_EQ(store().get<Store::List>("slots"), slots);
    EXPECT_EQ(store().json("gone"), std::nullopt);

    files.addModule("Other", R"({"symbols": {}})");
    EXPECT_EQ(Module(stage, "Other").store("save").json("count"), std::nullopt);
    EXPECT_EQ(module->store("another").json("count"), std::nullopt);
}

TEST_F(Stores, AllThatOneEventWritesLandsTogetherAfterIt) {
    root.on(On::release, "flag", [&](const Event&) { store().set("flag", 1); });
    root.on(On::tap, "slot", [&](const Event&) { store().set("slot", 2); });
    // Release and tap both come from the one pointerRelease(), so their values share a text.
    tapAt({50, 50});
    EXPECT_EQ(files.written, Lines{R"({"flag":1,"slot":2})"});

    tapAt({50, 50});
    EXPECT_EQ(files.written.size(), 1) << "nothing has changed";
}

TEST_F(Stores, ErasingAndClearingAreChangesToo) {
    store().set("a", 1);
    store().set("b", 2);
    module->scheduler().after(10, [&] { store().erase("a"); });
    module->scheduler().after(20, [&] { store().clear(); });
    // The first wait takes no time and only gives the stage an update, in which the two values set
    // outside any event are written.
    for (const Milliseconds time : {0, 10, 10}) wait(time);
    EXPECT_EQ(files.written, (Lines{R"({"a":1,"b":2})", R"({"b":2})", "{}"}));
}

TEST_F(Stores, WhatIsWrittenAsFocusGoesHasLandedBeforeTheApplicationCanBeEnded) {
    module->stageListeners().add(On::focusLost, "save", [&](const Event&) { store().set("time", 5); });
    // No update follows, so the write and the flush must both happen within this call.
    stage.focusChanged(false);
    EXPECT_EQ(files.flushed, 1);
}

TEST_F(Stores, AValueOfAnotherTypeIsAbsent) {
    // The file's name joins the module's and the store's. It has to be there before the store is
    // first asked for.
    files.saves["Host-save.json"] = R"({"word": "3", "flag": true, "half": 2.5, "huge": 4294967297, "list": [3, [4]],
        "null": null, "object": {"a": 3}, "lowest": -9223372036854775808, "number": 3})";
    // The huge number is 2^32 + 1 and the lowest is -2^63; cut to 32 bits they would pass for 1
    // and 0. Likewise 2.5 is not rounded and "3" is not parsed.
    for (const char* key : {"word", "flag", "half", "huge", "list", "null", "object", "lowest"}) {
        EXPECT_EQ(store().get<int>(key), std::nullopt) << key;
    }
    EXPECT_EQ(store().get<int>("number"), 3);
    EXPECT_EQ(store().get<bool>("number"), std::nullopt);
    EXPECT_EQ(store().get<Store::List>("number"), std::nullopt);
    // A nested list can't be an element; it leaves an empty value in its place, so the others keep
    // their positions.
    EXPECT_EQ(store().get<Store::List>("list"), (Store::List{3, std::monostate{}}));
}

}  // namespace
}  // namespace lk
