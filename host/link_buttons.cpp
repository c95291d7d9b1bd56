/*
 * Binds library classes to scripts that arm link buttons on their first frame. Each press hands
 * one address to the device: fixed ones from the settings, or the store address read through a
 * reference.
 */
#include "host/link_buttons.hpp"

#include "runtime/clip.hpp"
#include "settings.hpp"

namespace lk {
namespace {

/// In the order of the hub's slots.
constexpr std::array videoButtons{"Symbol9copy14_45", "Symbol9copy15_47", "Symbol9copy16_48", "Symbol9copy17_49",
                                  "Symbol9copy18_50", "Symbol9copy2_42",  "Symbol9copy3_43",  "Symbol9copy9_44",
                                  "Symbol9copy_24",   "dfscopy_46"};

// The script is copied into the binding, so it outlives the temporary that the caller passes.
void bindFirstFrame(Library& library, const std::string& className, const Clip::Script& script) {
    library.bind(className, [script](Clip& clip) { clip.setScript(1, script); });
}

}  // namespace

void bindLinkButtons(Library& library, Device& device, const std::string& android_url) {
    const auto bindLink = [&](const std::string& className, const Listeners::Handler& logofun2) {
        bindFirstFrame(library, className, [logofun2](Clip& button) { button.arm(On::press, "logofun2", logofun2); });
    };
    // The inner handler keeps only the pointer and a reference to the device, so the address text
    // and the device must both outlive the buttons.
    const auto opens = [&device](const char* address) {
        return [&device, address](const Event&) { device.openPage({address}); };
    };
    bindLink("Symbol11copy4_27", opens(settings::publisherMicroblog));
    bindLink("Symbol12copy_29", opens(settings::publisherSocialPage));
    bindLink("Symbol2copy55_31", opens(settings::publisherDeveloperPage));
    // Captured by reference, so the caller's string must stay in place as long as the button can
    // be pressed.
    bindLink("Symbol32copy2_19", [&device, &android_url](const Event&) { device.openPage({android_url}); });
    // The pairing is by position: "Symbol9copy14_45", at index 0, opens the video of settings slot
    // 0. Reordering one list alone would send buttons to another game's video.
    for (std::size_t slot = 0; slot < videoButtons.size(); ++slot) {
        bindLink(videoButtons.at(slot), opens(settings::slots.at(slot).video));
    }
    // The emblem takes the press and leads nowhere.
    bindFirstFrame(library, "Symbol183copy2_20",
                   [](Clip& emblem) { emblem["an_btn"].on(On::press, "logofun2", [](const Event&) {}); });
}

}  // namespace lk
