# Moving between views: a soft whoosh that rises and falls away.
source "$(dirname "${BASH_SOURCE[0]}")/../sound-kit.sh"

effect "$1" 0.42 '
    swell = ease(t / 0.14) * ease((seconds - t) / 0.3)
    y = air(260 + 620 * swell, 0.8) * swell' lowpass 1600
