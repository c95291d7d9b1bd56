#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"

namespace lk {

class Clip;

/// The pointer events bubble from a clip to the stage; the rest are the stage's alone.
enum class On { press, release, tap, over, out, wheel, leave, frame, focusLost, focusGained };

struct Event {
    Clip* target = nullptr;   ///< the innermost named clip under the pointer, if any
    Clip* current = nullptr;  ///< the clip whose listener this is; null on the stage
    double wheel = 0;         ///< notches towards the player
};

/// Handlers in order of registration, each known by a name.
class Listeners {
public:
    using Handler = std::function<void(const Event&)>;

    /// A second registration under one event and name takes the place of the first.
    void add(On event, std::string_view name, Handler handler);
    void remove(On event, std::string_view name);
    bool has(On event) const;

    /// Who listens now. A handler that is removed before its turn has expired by then.
    std::vector<std::weak_ptr<Handler>> of(On event) const;

private:
    struct Entry {
        On event;
        std::string name;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> entries_;
};

}  // namespace lk
