/*
 * Carries out play scripts a line at a time. A line loses its comment and blanks, then goes to
 * runCheck if it starts with `expect`, or else to a table of actions that drive a Player. Each
 * action takes the words it needs from the shared Words, and any left over fail the line. The game
 * settles after an action unless the line starts with `!`. Failures are thrown on with the line's
 * number in front.
 */
#include "tools/playtest/script.hpp"

#include <sstream>

#include "tools/playtest/player.hpp"

namespace lk {
namespace {

// The carriage return is among them so that scripts with Windows line ends read the same.
constexpr const char* blanks = " \t\r";

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
Number parsed(const std::string& word) {
    std::istringstream in(word);
    Number value{};
    // The number must use up the whole word: `3.5` read as an int stops at the point and fails.
    if (!(in >> value) || !in.eof()) throw PlayFailure("expected a number, found " + word);
    return value;
}

void runAction(Rig& rig, const std::string& action, Words& words, bool settles) {
    Player player(rig);
    // Shared pointers keep a clip or node alive through the action, even if a handler takes it out
    // of the scene meanwhile.
    const auto clip = [&] { return rig.clip(words.word()).shared(); };
    const auto place = [&] { return rig.node(words.word()).shared_from_this(); };
    // Building the table takes no words; they are read only when the chosen action runs.
    const std::map<std::string, std::function<void()>> actions{
        {"slot", [&] { player.slot(words.whole()); }},
        {"home", [&] { player.home(); }},
        {"go", [&] { player.go(words.word()); }},
        {"tap",
         [&] {
             player.tap(*clip());
             while (!words.empty()) {
                 // Each further path is looked up after this, so it may name a clip that the tap
                 // before it brought up.
                 if (settles) rig.settle();
                 player.tap(*clip());
             }
         }},
        {"dials",
         [&] {
             // The lock's dials are `q1`, … unless its art names them otherwise.
             const std::string path = words.word();
             const auto& drawn = rig.clip(path).symbol().combinations;
             // If the art has exactly one combination, its name is the prefix. For `dials lock 3
             // 1` that turns `lock.d1` to frame 3 and `lock.d2` to 1 where the name is `d`, and
             // `lock.q1` and `lock.q2` where there is none or several.
             const std::string prefix = path + '.' + (drawn.size() == 1 ? drawn.begin()->first : "q");
             int dial = 0;
             for (const int frame : words.wholes()) player.turn(rig.clip(prefix + std::to_string(++dial)), frame);
         }},
        {"open", [&] { player.tap(player.bringItem(words.whole())); }},
        {"drop",
         [&] {
             // The strip is scrolled before the target is looked up, and the item is held while
             // that happens.
             const ClipPtr item = player.bringItem(words.whole()).shared();
             player.dragOnto(*item, *place());
         }},
        {"drag",
         [&] {
             const ClipPtr held = clip();
             // Without `onto`, two numbers follow. Braces evaluate from left to right, so the
             // first is x and the second y; ordinary arguments would not promise that order.
             words.take("onto") ? player.dragOnto(*held, *place())
                                : player.drag(*held, {words.number(), words.number()});
         }},
        {"hover", [&] { player.pointAt(*place()); }},
        {"press",
         [&] {
             // Unlike a tap, this does not fail on a covered or locked clip, so a script can press
             // there and check what happens.
             player.pointAt(*place());
             player.press();
         }},
        {"release", [&] { player.release(); }},
        {"leave", [&] { rig.stage().pointerLeave(); }},
        {"wait", [&] { rig.wait(std::max(0.0, words.number())); }},
        {"blur", [&] { rig.stage().focusChanged(false); }},
        {"focus", [&] { rig.stage().focusChanged(true); }},
        {"restart", [&] { rig.restart(); }},
        {"shot", [&] { rig.shot(words.word()); }},
    };
    if (!actions.contains(action)) throw PlayFailure("expected a command, found " + action);
    actions.at(action)();
    if (settles) rig.settle();
}

void runLine(Rig& rig, const std::string& line) {
    // A `#` starts a comment wherever it stands, so no word can contain one.
    const std::string command = trimmed(line.substr(0, line.find('#')));
    if (command.empty()) return;
    const bool settles = !command.starts_with('!');
    Words words(command.substr(settles ? 0 : 1));
    if (words.take("expect")) {
        runCheck(rig, words);
    } else {
        const std::string action = words.word();
        runAction(rig, action, words, settles);
    }
    // Comes after the action, because only the action knows how many words it takes; by now it has
    // had its effect.
    if (!words.empty()) throw PlayFailure("expected the end of the line, found " + words.rest());
    // Errors in handlers are logged and do not reach this code as exceptions. Asking after each
    // line ties them to the line that caused them.
    rig.failOnHandlerErrors();
}

}  // namespace

Words::Words(const std::string& line) : rest_(trimmed(line)) {}

std::string Words::word() {
    if (empty()) throw PlayFailure("expected another word, found the end of the line");
    std::string first = rest_.substr(0, rest_.find_first_of(blanks));
    // `rest_` is kept trimmed, so it is either empty or starts with a word; empty and take rely on
    // that.
    rest_ = trimmed(rest_.substr(first.size()));
    return first;
}

double Words::number() {
    return parsed<double>(word());
}

int Words::whole() {
    return parsed<int>(word());
}

std::vector<int> Words::wholes() {
    std::vector<int> numbers;
    while (!empty()) numbers.push_back(whole());
    return numbers;
}

bool Words::take(const std::string& wanted) {
    if (rest_.substr(0, rest_.find_first_of(blanks)) != wanted) return false;
    word();
    return true;
}

void runScript(Rig& rig, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number matches what an editor shows.
        ++number;
        try {
            runLine(rig, line);
        } catch (const std::exception& error) {
            throw PlayFailure(std::to_string(number) + ": " + error.what());
        }
    }
}

}  // namespace lk
