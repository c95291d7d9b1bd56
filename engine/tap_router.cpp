/*
 * Turns a tap on the scene track into a frame change, chosen by the name of the tapped clip. Room
 * and zoom hotspots carry their destination in that name. The two return buttons read backFrame
 * and lastFrame instead, so these have to be set before such a tap arrives.
 */
#include "engine/tap_router.hpp"

#include "engine/gamecontainer.hpp"

namespace lk {
namespace {

constexpr const char* stepSound = "arrowsnd";
constexpr int mostRooms = 12;

/// Where the names lead that are matched whole.
std::optional<std::string> fixedDestination(const std::string& name) {
    if (name == "bmain1") return "main1";
    if (name == "dmain3") return "main3";
    if (name == "zoom21A") return "zoom22";
    if (name == "main") return name;
    for (int room = 1; room <= mostRooms; ++room) {
        if (name == "main" + std::to_string(room)) return name;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TapRouter::destinationOf(const std::string& name) {
    // Whole names go first, or "zoom21A" would count as a label of its own instead of leading to
    // "zoom22".
    if (auto fixed = fixedDestination(name)) return fixed;
    // "zoom5" is its own label, but "fzoom5" leads nowhere.
    if (name.find("zoom") != std::string::npos && !name.starts_with('f')) return name;
    return std::nullopt;
}

void TapRouter::arm() {
    game_.gameMc.on(On::tap, "zoomFun", [this](const Event& event) { zoomFun(event.target->name); });
}

void TapRouter::disarm() {
    game_.gameMc.off(On::tap, "zoomFun");
}

void TapRouter::zoomFun(const std::string& name) {
    Clip& track = game_.gameMc;
    if (name == "downbtn") {
        track.gotoAndStop(backFrame);
        game_.playsound(stepSound);
        game_.playScreen.showTrio(true);
    } else if (name == "closeBtn") {
        closeItemCloseUp();
    } else if (const auto fixed = fixedDestination(name)) {
        game_.playsound(stepSound);
        track.gotoAndStop(*fixed);
    } else if (destinationOf(name)) {
        track.gotoAndStop(name);
        game_.playsound(stepSound);
        game_.playScreen.showTrio(false);
    }
}

void TapRouter::closeItemCloseUp() {
    game_.playScreen.showTrio(true);
    // The opened slot is remembered by its index, so it is shown before used-up items are taken
    // out.
    game_.strip.showOpened();
    game_.playsound(stepSound);
    game_.strip.inerwindowfun();
    game_.playsound(stepSound);
    game_.gameMc.gotoAndStop(lastFrame);
}

}  // namespace lk
