# Something opening: a latch lifts and drops, a panel slides, and it bumps against its stop.
source "$(dirname "${BASH_SOURCE[0]}")/../sound-kit.sh"

effect "$1" 1.1 '
    # The two knocks of the latch.
    age = t < 0.085 ? t : t - 0.085; turn = tau * age
    y = (t < 0.085 ? 0.1 : 0.17) * ease(age / 0.001) * \
        (sin(1850 * turn) * exp(-age / 0.008) + 0.4 * sin(3100 * turn) * exp(-age / 0.012) + sin(410 * turn) * exp(-age / 0.014))
    # The run, juddering slightly and rising as it gathers speed.
    y += 0.3 * air(260 + 380 * t, 0.7) * ease((t - 0.17) / 0.2) * ease((0.92 - t) / 0.14) * (1 + 0.3 * sin(tau * (19 + 9 * t) * t))
    # The stop.
    age = t - 0.86; turn = tau * age
    if (age > 0) y += 0.15 * ease(age / 0.003) * (sin(150 * turn) * exp(-age / 0.04) + 0.7 * sin(340 * turn) * exp(-age / 0.025))' \
    lowpass 4500 reverb 20 60 40
