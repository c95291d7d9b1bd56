#pragma once

#include <cmath>

namespace lk {

enum class Ease { linear, in, out, smooth, exponentialOut };

/// How much of the way is behind at the time `t`, both from 0 to 1.
inline double eased(Ease ease, double t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::in:
            return t * t;
        case Ease::out:
            return t * (2 - t);
        case Ease::smooth:
            return t * t * (3 - 2 * t);
        case Ease::exponentialOut:
            return 1 - std::pow(2, -10 * t);
        case Ease::linear:
            break;
    }
    return t;
}

}  // namespace lk
