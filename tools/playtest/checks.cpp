/*
 * Carries out one check of a play script against the state of the rig. The first word picks the
 * check from a table, and that check reads the remaining words as its arguments. What it finds is
 * compared as text or as a condition, and a mismatch is thrown as a PlayFailure that names both
 * what was expected and what was found.
 */
#include "tools/playtest/script.hpp"

namespace lk {
namespace {

// Callers build both texts even when the check holds, so their expressions must be valid in either
// case.
void require(bool holds, const std::string& expected, const std::string& found) {
    if (!holds) throw PlayFailure("expected " + expected + ", found " + found);
}

// A wrong label reads, for example: expected label "hall", found "attic".
void requireEqual(const std::string& what, const std::string& expected, const std::string& found) {
    require(expected == found, what + " \"" + expected + '"', '"' + found + '"');
}

std::string listed(const std::vector<int>& kinds) {
    std::string text;
    // Kinds 3 and 7 become "3 7", and an empty strip becomes an empty text.
    for (const int kind : kinds) text += (text.empty() ? "" : " ") + std::to_string(kind);
    return text;
}

/// So that a stored value may be written with or without JSON's punctuation.
std::string plain(const std::string& value) {
    std::string spaced = value;
    // Brackets, quotes and commas turn into spaces, so ["a","b"] and a b both end up as a b. Both
    // sides of a comparison must pass through here.
    std::ranges::replace_if(
        spaced, [](char c) { return std::string_view("[]\",").find(c) != std::string_view::npos; }, ' ');
    std::string joined;
    // Joining word by word also evens out runs of spaces.
    for (Words words(spaced); !words.empty();) joined += (joined.empty() ? "" : " ") + words.word();
    return joined;
}

void checkKinds(Rig& rig, Words& words, bool wanted) {
    const auto held = rig.game().strip.kinds();
    // Tests for the end after the first kind, so that a check without one still reaches
    // words.whole() and does not pass for want of work.
    do {
        const int kind = words.whole();
        require((std::ranges::count(held, kind) > 0) == wanted, (wanted ? "item " : "no item ") + std::to_string(kind),
                "the strip \"" + listed(held) + '"');
    } while (!words.empty());
}

void checkFrame(Rig& rig, Words& words) {
    const std::string path = words.word();
    const Clip& clip = rig.clip(path);
    const std::string frame = words.word();
    // A label goes before a number. A word that is neither "last" nor a label leaves 0 here, and
    // is then compared as text with the current frame, so "12" holds at frame 12.
    const int wanted = frame == "last" ? clip.lastFrame() : clip.hasLabel(frame) ? clip.frameOf(frame) : 0;
    const std::string found = std::to_string(clip.frame());
    require(clip.frame() == wanted || found == frame, path + " at frame " + frame, "frame " + found);
}

void checkShown(Rig& rig, const std::string& path, bool wanted) {
    const Node* node = rig.find(path);
    // A node that does not exist counts as hidden, so a wrong path passes a check for hidden but
    // fails one for shown.
    require((node != nullptr && node->shown()) == wanted, path + (wanted ? " shown" : " hidden"),
            node == nullptr ? "it absent"
            : wanted        ? "it hidden"
                            : "it shown");
}

void checkText(Rig& rig, Words& words) {
    const std::string path = words.word();
    // Null both when nothing lies at the path and when what lies there is no text field.
    const auto* field = dynamic_cast<TextField*>(rig.find(path));
    if (field == nullptr) throw PlayFailure("expected a text field " + path + ", found none");
    requireEqual(path + " to show", words.rest(), field->text());
}

}  // namespace

void runCheck(Rig& rig, Words& words) {
    const auto& pages = rig.device.pages;
    const auto checkInput = [&](const std::string& wanted) {
        requireEqual("input", wanted, rig.game().inputLocked() ? "locked" : "unlocked");
    };
    // The entries are closures, so building the table reads no words. Just the chosen check takes
    // its arguments.
    const std::map<std::string, std::function<void()>> checks{
        {"label", [&] { requireEqual("label", words.word(), rig.game().gameMc.label()); }},
        {"store",
         [&] {
             // Read in a statement of its own, because the order in which a call's arguments are
             // evaluated is not fixed, and the key has to come before the value.
             const std::string key = words.word();
             // A key that the store lacks reads as "-", so a script can write that to expect no
             // value.
             requireEqual(key, plain(words.rest()), plain(rig.game().progress.store().json(key).value_or("-")));
         }},
        {"strip", [&] { requireEqual("strip", listed(words.wholes()), listed(rig.game().strip.kinds())); }},
        {"has", [&] { checkKinds(rig, words, true); }},
        {"lacks", [&] { checkKinds(rig, words, false); }},
        {"frame", [&] { checkFrame(rig, words); }},
        {"shown", [&] { checkShown(rig, words.word(), true); }},
        {"hidden", [&] { checkShown(rig, words.word(), false); }},
        {"text", [&] { checkText(rig, words); }},
        {"locked", [&] { checkInput("locked"); }},
        {"unlocked", [&] { checkInput("unlocked"); }},
        {"pages", [&] { requireEqual("pages", std::to_string(words.whole()), std::to_string(pages.size())); }},
        {"page",
         [&] {
             const std::string part = words.rest();
             const std::string last = pages.empty() ? "" : pages.back().address;
             // Looks at the page opened last, and a part of its address is enough. With no page
             // opened it fails whatever the part.
             require(!pages.empty() && last.find(part) != std::string::npos, "a page with \"" + part + '"',
                     '"' + last + '"');
         }},
        {"music", [&] { requireEqual("music", words.word(), rig.audio.music() != nullptr ? "on" : "off"); }},
    };
    const std::string check = words.word();
    // Tested first, so that a misspelt check fails like any other and not with the map's own
    // out_of_range.
    require(checks.contains(check), "a check", check);
    checks.at(check)();
}

}  // namespace lk
