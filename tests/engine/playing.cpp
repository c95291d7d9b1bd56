/*
 * Puts the real application into a chosen state and runs play scripts on it. A test usually calls
 * resume, which builds a store that looks like the game's own save and hands it to load; load
 * restarts the application, writes the file and opens the slot. The functions that change records,
 * rows or games replace the whole Rig instead, so they have to come before resume or play in a
 * test. The folder of saves belongs to the fixture and outlives each Rig, which is how a save can
 * be read by the next one.
 */
#include "tests/engine/playing.hpp"

#include <fstream>
#include <set>
#include <sstream>

namespace lk {

void Playing::play(const std::string& script) {
    std::istringstream lines(script);
    try {
        runScript(rig(), lines);
    } catch (const PlayFailure& failure) {
        // The whole script is added to the message, because a line number alone means little when
        // a test runs several scripts.
        throw PlayFailure(std::string("line ") + failure.what() + ", in:\n" + script);
    }
}

void Playing::load(int slot, const Json& store) {
    rig().restart();
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before the script below opens the slot.
    std::ofstream(saves_.path() / ("Game" + std::to_string(slot) + "-EPISODE1.json")) << store;
    play("!slot " + std::to_string(slot) + "\n!wait 1");
}

void Playing::resume(int slot, const std::string& label, const std::vector<int>& kinds, Json store) {
    store["saved"] = "saved";
    store["labelname"] = label;
    int number = 0;
    for (const int kind : kinds) {
        // Numbers follow the order of the kinds, from 1: with kinds 18 and 13, inven2 becomes
        // [true, true, 13, "i13"].
        store["inven" + std::to_string(++number)] = {true, true, kind, 'i' + std::to_string(kind)};
    }
    // As the game writes it: an item in the strip was picked up where it lies, unless the test says otherwise.
    const auto listed = std::ranges::find(rig().games(), slot, &ListedGame::slot);
    if (listed != rig().games().end()) {
        std::set<int> marked;
        for (const View& view : listed->views()) {
            for (const Taking& taking : view.takings) {
                // The insertion comes last in the condition, so a kind is marked only by a taking
                // that fits. Where a kind can be taken in several places, the first one listed
                // counts and the others are passed over.
                if (taking.taken.value != 1 || std::ranges::count(kinds, taking.kind) == 0 ||
                    !marked.insert(taking.kind).second) {
                    continue;
                }
                // A value given by the test wins, and its kind still counts as marked, so no other
                // place is stored for it.
                if (!store.contains(taking.taken.variable)) store[taking.taken.variable] = taking.taken.value;
            }
        }
    }
    load(slot, store);
}

std::string Playing::takeSaveSetAside(int slot) {
    const auto aside = saves_.path() / ("Game" + std::to_string(slot) + "-EPISODE1.json.unreadable1");
    std::ifstream in(aside);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    // Removing the file makes the next call return an empty string unless the game has set another
    // save aside since.
    std::filesystem::remove(aside);
    return text.str();
}

void Playing::changeRecords(const std::function<void(GameRecord&)>& change) {
    // The list is made anew at each call, so changes do not add up: a second call, or one to
    // changeViews, drops what an earlier one changed.
    auto games = listedGames();
    for (auto& listed : games) {
        GameRecord record = listed.record();
        change(record);
        listed.record = [record] { return record; };
    }
    rig_.emplace(saves_.path(), std::move(games));
}

void Playing::changeViews(const std::function<void(std::vector<View>&)>& change) {
    auto games = listedGames();
    for (auto& listed : games) {
        std::vector<View> views = listed.views();
        change(views);
        listed.views = [views] { return views; };
    }
    rig_.emplace(saves_.path(), std::move(games));
}

void Playing::useOwnGame(const std::vector<View>& views) {
    const auto record = [] {
        return GameRecord{
            .Game_Name = "Fixture",
            .storeName = "EPISODE1",
            .strInventoryObject = {"", "Thing", "Other"},
            .variables = {"puzzle1", "puzzle2", "puzzle3", "puzzle4", "puzzle5", "puzzle9", "flag1", "i2_hit"},
            .ratingThresholds = {900, 960, 1020, 1080}};
    };
    // The rows are captured by value, because the Rig calls this function after useOwnGame has
    // returned and the caller's vector may be gone.
    const ListedGame own{ownGameSlot, "fixture", record, [views] { return views; }};
    rig_.emplace(saves_.path(), std::vector{own}, modulesFolder() / "fixture");
}

/// The row of the label, to be replaced.
View& rowOf(std::vector<View>& views, const std::string& label) {
    const auto row = std::ranges::find(views, label, &View::label);
    if (row == views.end()) throw std::logic_error("no row for " + label);
    return *row;
}

std::vector<std::string> Playing::effectsOf(const std::string& script) {
    const Audio::Channel before = rig().audio.last;
    play(script);
    Library& library = game().module.library();
    std::vector<std::string> effects;
    for (const auto& [channel, playing] : rig().audio.channels) {
        // Channel numbers grow with each sound started, so those up to the mark were there before
        // the script. Looped sounds are the music and are left out.
        if (channel <= before || playing.looped) continue;
        for (const auto& name : library.manifest().sounds) {
            // A channel knows its sound but not the name, so the name is found by comparing with
            // each sound of the loaded game. A game must therefore be open when the script ends.
            if (library.sound(name) == playing.sound) effects.push_back(name);
        }
    }
    return effects;
}

}  // namespace lk
