/*
 * Keeps handlers in one flat list, searched by event and name, and hands them out as weak
 * pointers, so that a caller can go through them while handlers come and go.
 */
#include "runtime/events.hpp"

namespace lk {

void Listeners::add(On event, std::string_view name, Handler handler) {
    // Assigns into the same shared handler, which keeps its turn; weak pointers from an earlier
    // of() then reach the new one.
    for (auto& entry : entries_) {
        if (entry.event != event || entry.name != name) continue;
        *entry.handler = std::move(handler);
        return;
    }
    entries_.push_back({event, std::string(name), std::make_shared<Handler>(std::move(handler))});
}

void Listeners::remove(On event, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.event == event && entry.name == name; });
}

bool Listeners::has(On event) const {
    return std::ranges::find(entries_, event, &Entry::event) != entries_.end();
}

std::vector<std::weak_ptr<Listeners::Handler>> Listeners::of(On event) const {
    std::vector<std::weak_ptr<Handler>> handlers;
    for (const auto& entry : entries_) {
        if (entry.event == event) handlers.emplace_back(entry.handler);
    }
    return handlers;
}

}  // namespace lk
