# Picking something up: a small chime of three rising notes, A5, E6 and A6.
source "$(dirname "${BASH_SOURCE[0]}")/../sound-kit.sh"

effect "$1" 0.9 '
    if (!sample) split("880 1318.5 1760", chime, " ")
    y = 0
    for (i = 1; i <= 3; i++) {
        age = t - (i - 1) * 0.07; turn = tau * chime[i] * age
        if (age > 0) y += 0.2 * ease(age / 0.003) * (sin(turn) * exp(-age / (0.06 + 0.035 * i)) + 0.2 * sin(2.76 * turn) * exp(-age / 0.05))
    }' reverb 35 50 60
