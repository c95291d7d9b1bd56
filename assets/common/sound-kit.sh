# Instruments and a sequencer for the sound recipes. A piece of music sources this file and goes:
#
#     metre 80 3 24                         80 beats a minute, 3 beats a bar, 24 bars in the loop
#     part flute -3 0.2                     instrument, gain in dB, pan from -1 (left) to 1 (right)
#     bars 1 "A4:2 C5 | D5+F5:1.5 -:1.5"    that part's notes, from bar 1 on
#     loop "$1" 70                          mix, add 70% reverberance, and write a seamless loop
#
# A note is a name (C4 is middle C; F#3, Bb5), several joined by "+", or "-" for a rest. ":N" makes it N beats
# long instead of one, and a "," at its end plays it softly. Every bar must add up.

set -euo pipefail
export LC_ALL=C SOX_OPTS="-R -V1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

voice_rate=22050 # Ample for mellow instruments, and twice as quick to compute. Bright effects raise it.

# wave OUT HZ HELD SECONDS FORMULA [SOX-EFFECT...]
# Computes a mono sound. FORMULA is awk that sets the sample y, within +-1, from the time t, the frequency f,
# the phase w of that frequency and the time d for which the note is held. Other variables persist between samples.
wave() {
    awk -v f="$2" -v d="$3" -v seconds="$4" -v rate="$voice_rate" '
        function noise() { seed = seed * 16807 % 2147483647; return seed / 1073741823.5 - 1 }
        # Eases from 0 to 1 as x does.
        function ease(x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x) }
        # A struck partial at a ratio to f, falling by 1/e in the time given.
        function ring(ratio, decay) { return f * ratio < rate * 0.45 && t < decay * 12 ? sin(w * ratio) * exp(-t / decay) : 0 }
        # Noise about a frequency, which may move but must stay under rate / 8. One call a sample.
        function air(hz, width,    k) {
            k = tau * hz / rate; airLow += k * airBand; airBand += k * (noise() - airLow - width * airBand)
            return airBand
        }
        BEGIN {
            tau = 8 * atan2(1, 1); seed = 1 + int(f * 7919)
            print "; Sample Rate " rate
            for (sample = 0; sample < seconds * rate; sample++) {
                t = sample / rate; w = tau * f * t
                '"$5"'
                printf "0 %.6f\n", y * ease(t / 0.001) * ease((seconds - t) / 0.03)
            }
        }' | sox -t dat - -t sox "$1" "${@:6}" rate 44100
}

# Instruments: voice_NAME OUT HZ HELD. A recipe may define more. Struck ones ring out whatever the note's length.

voice_pluck() { # a harp or gut string
    wave "$@" 3 'y = ease(t / 0.004) * (0.4 * ring(1, 0.55) + 0.2 * ring(2, 0.3) + 0.1 * ring(3, 0.18) + 0.05 * ring(4, 0.1) + 0.03 * ring(5, 0.06))'
}

voice_bell() {
    wave "$@" 4 'y = 0.3 * ring(1, 0.8) + 0.08 * ring(1.002, 0.8) + 0.14 * ring(2, 0.5) + 0.07 * ring(3.01, 0.3) + 0.04 * ring(4.2, 0.15)'
}

voice_musicbox() { # a steel tooth, with the ping of the pin leaving it
    wave "$@" 3.5 'y = 0.4 * ring(1, 0.65) + 0.07 * ring(2, 0.35) + 0.03 * ring(3, 0.2) + 0.06 * ring(6.27, 0.05)'
}

voice_marimba() {
    wave "$@" 1.6 'y = ease(t / 0.003) * (0.5 * ring(1, 0.26) + 0.12 * ring(4, 0.06) + 0.02 * ring(9.9, 0.02))'
}

voice_drum() { # a hand drum, whose skin settles on to the note
    wave "$@" 1 'w += f * 0.06 * (1 - exp(-t / 0.025))
        y = ease(t / 0.004) * (0.45 * ring(1, 0.16) + 0.2 * ring(1.59, 0.08) + 0.14 * ring(2.3, 0.05) + 0.4 * air(600, 1) * exp(-t / 0.02))' lowpass 1800
}

voice_drip() { # a drop of water, rising from the note
    wave "$@" 0.2 'y = 0.5 * sin(w * (1 + 5 * t)) * exp(-t / 0.022)'
}

voice_flute() { # breathy, with a vibrato that grows on long notes; up to E6
    wave "$@" "$(calc "$3 + 0.15")" 'w += f * 0.001 * sin(tau * 4.8 * t) * ease((t - 0.3) / 0.7)
        y = 0.3 * sin(w) + 0.06 * sin(2 * w) + 0.04 * sin(3 * w) + 0.008 * sin(4 * w)
        y = y * ease(t / 0.11) + air(2 * f, 0.8) * (0.045 + 0.1 * exp(-t / 0.08)) * ease(t / 0.03)
        y *= (1 - 0.35 * t / seconds) * (1 + 0.05 * sin(tau * 4.8 * t)) * ease((seconds - t) / 0.22)' lowpass 3200
}

voice_pad() { # a dark, slowly beating drone
    wave "$@" "$(calc "$3 + 1.2")" 'y = 0.2 * sin(w) + 0.05 * sin(1.003 * w) + 0.08 * sin(1.998 * w) + 0.04 * sin(3.002 * w) + 0.015 * sin(4 * w)
        y *= ease(t / 0.9) * ease((seconds - t) / 1.5)'
}

voice_strings() { # three muted players, each with a vibrato and a tuning of their own
    wave "$@" "$(calc "$3 + 0.5")" 'if (!sample) for (i = 0; i < 2048; i++) for (h = 1; h <= 9; h++) bow[i] += sin(tau * h * i / 2048) / h
        y = 0.13 * bow[int(2048 * f * (t + 0.00010 * sin(31 * t))) % 2048]
        y += 0.06 * bow[int(2048 * f * (1.003 * t + 0.003 + 0.00013 * sin(35 * t))) % 2048]
        y += 0.06 * bow[int(2048 * f * (0.9973 * t + 0.007 + 0.00012 * sin(27 * t))) % 2048]
        y *= ease(t / 0.45) * ease((seconds - t) / 0.75)' lowpass 1500
}

# The sequencer.

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

metre() { # BEATS-A-MINUTE BEATS-A-BAR BARS
    bpm=$1 beats=$2 bar_count=$3
    bar_samples=$(awk "BEGIN { print int(44100 * 60 * $beats / $bpm) }")
}

part() { instrument=$1 gain=$2 pan=$3; }

# bars FIRST-BAR NOTES
# Adds a line to the score for each note: bar, seconds into it, instrument, Hz, seconds held, left and right gain.
bars() {
    awk -v first="$1" -v notes="$2" -v instrument="$instrument" -v gain="$gain" -v pan="$pan" \
        -v bpm="$bpm" -v beats="$beats" -v last="$bar_count" '
        function fail(why) { print instrument ", bar " bar ": " why > "/dev/stderr"; exit 1 }
        function hertz(name,    key) {
            if (name !~ /^[A-G][#b]?[0-8]$/) fail("no such note as " name)
            key = index("C D EF G A B", substr(name, 1, 1)) + (name ~ /#/) - (name ~ /b/) + 12 * substr(name, length(name))
            return 440 * 2 ^ ((key - 58) / 12)
        }
        BEGIN {
            angle = (pan + 1) * atan2(1, 1)
            count = split(notes, measures, "|")
            for (bar = first; bar < first + count; bar++) {
                if (bar < 1 || bar > last) fail("outside the loop")
                at = 0
                words = split(measures[bar - first + 1], word, " ")
                for (i = 1; i <= words; i++) {
                    soft = sub(/,$/, "", word[i])
                    held = split(word[i], field, ":") > 1 ? field[2] : 1
                    # A little weight on the downbeat and a little unevenness, as from a hand.
                    level = 0.4 * 10 ^ ((gain - 7 * soft + (at == 0) + 0.8 * sin(bar * 7 + at * 11)) / 20)
                    tones = field[1] == "-" ? 0 : split(field[1], tone, "+")
                    for (j = 1; j <= tones; j++)
                        printf "%d %.4f %s %.3f %.3f %.5f %.5f\n", bar, at * 60 / bpm + (j - 1) * 0.014, instrument,
                            hertz(tone[j]), held * 60 / bpm, level * cos(angle), level * sin(angle)
                    at += held
                }
                if ((at - beats) ^ 2 > 0.001) fail(at " beats instead of " beats)
            }
        }' >> "$work/score"
}

mix() { # OUT IN...: the plain sum
    local inputs=() file
    for file in "${@:2}"; do inputs+=(-v 1 "$file"); done
    if (($# > 2)); then inputs=(-m "${inputs[@]}"); fi
    sox "${inputs[@]}" "$1"
}

# loop OUT REVERBERANCE
# Plays the score. Whatever still sounds after the last bar is folded on to the first, so the end runs into the start.
loop() {
    local bar at voice hz held left right note n=0 placed=() length=$((bar_samples * bar_count))
    while read -r bar at voice hz held left right; do
        note="$work/$voice-$hz-$held.sox"
        [[ -e $note ]] || "voice_$voice" "$note" "$hz" "$held"
        sox "$note" "$work/in-$bar-$((n++)).sox" remix "1v$left" "1v$right" pad "$at"
    done < "$work/score"
    for bar in $(awk '!seen[$1]++ { print $1 }' "$work/score"); do
        mix "$work/bar-$bar.sox" "$work/in-$bar-"*.sox
        placed+=("|sox '$work/bar-$bar.sox' -p pad $(((bar - 1) * bar_samples))s")
    done
    mix "$work/dry.sox" "${placed[@]}"
    sox "$work/dry.sox" "$work/wet.sox" pad 0 "${length}s" trim 0 "$((length + 12 * 44100))s" highpass 45 reverb "$2" 55 100 100 20 -2
    sox "$work/wet.sox" "$work/body.sox" trim 0 "${length}s"
    sox "$work/wet.sox" "$work/tail.sox" trim "${length}s"
    mix "$work/loop.sox" "$work/body.sox" "$work/tail.sox"
    sox "$work/loop.sox" -C 5 --comment "" "$1" norm -9
}

# effect OUT SECONDS FORMULA [SOX-EFFECT...]
# Writes a sound effect from a formula as for wave, with f at 1000 Hz, silent at both ends.
effect() {
    voice_rate=44100 wave "$work/effect.sox" 1000 "$2" "$2" "$3"
    sox "$work/effect.sox" -C 6 --comment "" "$1" channels 2 highpass 70 "${@:4}" fade h 0 "$2" "$(calc "$2 / 5")" pad 0.008 0.02 norm -8
}
