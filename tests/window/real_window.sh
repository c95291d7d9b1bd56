#!/usr/bin/env bash
# usage: xvfb-run -a -s '-noreset -screen 0 1600x1000x24' real_window.sh BUILD_FOLDER
# Plays the real application with a real mouse. Where to click, and what must then be on the screen, comes from a
# rehearsal without a window, so the art may change freely.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" || true; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy MAGICK_THREAD_LIMIT=1
gestures=('slot 1' 'go zoom1' 'tap obj1' 'tap downbtn' 'go zoom5' 'drop 1 zm5_mc' 'home' 'slot 1')
printf '%s\n' "${gestures[@]}" | "$build/rehearse" >points
mapfile -t points <points
# The display's drivers keep memory that they never free.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1"
    cat errors
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "expected $1; the screen last differed by ${difference:-no} pixels"
        sleep .05
    done
}

# Small and soft, so that the way of scaling does not matter, and without the top bar, where the clock runs.
thumbnail() { convert "$1" -scale '160x100!' -crop +0+10 +repage -blur 0x1 "$2"; }

# Whether the picture is the rehearsal's after gesture N.
resembles() {
    difference=$(compare -metric AE -fuzz 8% "$1" "$2.ppm" null: 2>&1 || true)
    ((difference < 5))
}

shows() { import -silent -window "$window" ppm:- | thumbnail - screen.ppm && resembles screen.ppm "$1"; }
findWindow() { window=$(xdotool search --onlyvisible --name '^Latchkey$'); }
saved() { grep -qsF "$1" "$XDG_DATA_HOME"/latchkey/Game1-*.json; }
pointAt() { xdotool mousemove --window "$window" $(($1 * width / 1280)) $(($2 * height / 800)); }

# start PROGRAM WIDTH HEIGHT
start() {
    width=$2 height=$3
    xdotool mousemove 1599 999
    "$1" 2>errors &
    pid=$!
    await "a window" findWindow
    xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
    await "the hub at $width by $height" shows 0
}

# Makes gesture N once, and waits for its picture.
perform() {
    local x y toX toY
    read -r x y toX toY <<<"${points[$1 - 1]}"
    pointAt "$x" "$y"
    xdotool mousedown 1
    pointAt "$toX" "$toY"
    xdotool mouseup 1
    await "the picture after '${gestures[$1 - 1]}' at $width by $height" shows "$1"
}

quit() {
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=
    if ((status != 0)) || grep -q "^latchkey:" errors; then fail "expected a quiet exit, found status $status"; fi
}

# play WIDTH HEIGHT
play() {
    export XDG_DATA_HOME=$work/data$1
    start "$build/latchkey" "$1" "$2"
    for n in 1 2 3; do perform "$n"; done
    await "the pick-up in the save" saved '"puzzle1":1'  # input is locked until then
    for n in 4 5 6 7 8; do perform "$n"; done
    quit
}

# refuses MESSAGE COMMAND...
refuses() {
    if timeout 30 "${@:2}" 2>errors || ! grep -q "^latchkey: $1" errors; then fail "expected a refusal: $1"; fi
}

: >errors
for n in $(seq 0 ${#gestures[@]}); do
    thumbnail "$n.png" "$n.ppm"
    if ((n > 0)) && resembles "$n.ppm" $((n - 1)); then fail "'${gestures[n - 1]}' changes too little to be seen"; fi
done

play 1280 800
play 1560 720
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 play 1024 768

# An installed copy finds its own modules, and continues the last game. Naming the component keeps the build folder's
# record of a real installation as it is.
cmake --install "$build" --prefix "$work/a prefix" --component Unspecified >/dev/null
start "$work/a prefix/bin/latchkey" 1280 800
perform 8
quit

refuses 'unknown option --fulscreen' "$build/latchkey" --fulscreen
refuses 'no display' env -u DISPLAY XDG_RUNTIME_DIR="$work" "$build/latchkey"
