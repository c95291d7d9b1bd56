/*
 * Holds progress in memory and mirrors it into the store: set, countSecond and recordLabel change
 * both, while resets touches memory alone and dropLeftovers the store alone. resets runs first, in
 * the constructor, and gives each declared variable a zero entry; that entry is what
 * requireDeclared looks for and what sharedfun fills from a save.
 */
#include "engine/progress.hpp"

#include <limits>

namespace lk {
namespace {

constexpr const char* startLabel = "main1";

}  // namespace

Progress::Progress(const Game& game, Store& store) : game_(game), sharedobj(store) {
    resets();
}

void Progress::requireDeclared(const std::string& variable) const {
    if (!variables_.contains(variable)) throw Missing("no progress variable \"" + variable + "\"");
}

int Progress::operator[](const std::string& variable) const {
    requireDeclared(variable);
    return variables_.at(variable);
}

bool Progress::reached(const Marks& marks) const {
    // An empty list of marks counts as reached.
    return std::ranges::all_of(marks, [this](const Mark& mark) { return reached(mark); });
}

void Progress::set(const std::string& variable, int value) {
    requireDeclared(variable);
    variables_[variable] = value;
    sharedobj.set(variable, value);
}

void Progress::markSaved() {
    sharedobj.set("saved", "saved");
    // So that a save copied under another game's name is known for what it is.
    sharedobj.set("game", game_.record.Game_Name);
}

void Progress::countSecond() {
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (timeCount < std::numeric_limits<int>::max()) ++timeCount;
    sharedobj.set("timeCount", timeCount);
}

void Progress::recordLabel(const std::string& label) {
    currentlabel = label;
    sharedobj.set("labelname", label);
    markSaved();
}

void Progress::resets() {
    timeCount = 0;
    currentlabel = startLabel;
    for (const auto& variable : game_.record.variables) variables_[variable] = 0;
}

void Progress::sharedfun() {
    const std::string label = sharedobj.get<std::string>("labelname").value_or("");
    // A save made in an item close-up, or with a label that has no route, continues from main1.
    currentlabel = game_.routes.contains(label) && !isItemCloseUp(label) ? label : startLabel;
    timeCount = sharedobj.get<int>("timeCount").value_or(0);
    for (auto& [variable, value] : variables_) value = sharedobj.get<int>(variable).value_or(0);
}

void Progress::dropLeftovers() {
    sharedobj.erase("timeCount");
    for (const auto& variable : game_.record.variables) sharedobj.erase(variable);
}

}  // namespace lk
