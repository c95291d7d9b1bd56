#!/usr/bin/env bash
# usage: art_mistakes.sh BAKER
# The fixture bakes; each mistake that is made in a copy of it fails, naming the file and the thing.
set -euo pipefail
baker=$1
fixture=$(realpath "$(dirname "$0")/fixture")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

bake() {
    "$baker" scene room.yaml room . texts.yaml && "$baker" scene things.yaml things . texts.yaml &&
        "$baker" pack Toy.zip toy room things
}

fail() {
    echo "$1"
    exit 1
}

cp "$fixture"/* .
bake
for thing in '"zoom1"' '"name":"obj1"' '"dutch":20' '"use":"sign"' '.jpg'; do
    grep -qaF "$thing" Toy.zip || fail "the module lacks $thing"
done
grep -q kit.svg room/part.d || fail "a change to the kit would not bake the room again"
grep -q texts.yaml things/part.d || fail "a change to a text would not bake its scene again"
! grep -q texts.yaml room/part.d || fail "a change to a text would bake a room that has none"

# mistake FILE EDIT MESSAGE, where EDIT is for sed and MESSAGE is a pattern.
mistake() {
    cp "$fixture"/* .
    sed -i "$2" "$1"
    local said status=0
    said=$(bake 2>&1) || status=$?
    # shellcheck disable=SC2053
    [[ $status == 1 && $said == *$3* ]] || fail "$1, $2: expected status 1 and $3, found status $status and: $said"
}

mistake room.yaml 's/art: lid/art: lod/' 'room.yaml:*unknown element "lod"'
mistake room.svg 's/#gem/#jam/' 'room.svg: unknown element "jam"'
mistake room.yaml 's/use: sign/use: sing/' 'room.yaml:*unknown symbol "sing"'
mistake room.yaml 's/length:/lenght:/' 'room.yaml:*unknown key "lenght"'
mistake room.yaml 's/frames: 2/frames: 3/' 'room.yaml:*no frame "3"'
mistake room.yaml 's/name: notice/name: cover/' 'room.yaml:*duplicate name "cover"'
mistake room.yaml 's/zoom2:/zoom1:/' 'room.yaml:*duplicate name "zoom1"'
mistake things.yaml 's/zoom3/zoom1/' 'things.yaml: duplicate name "zoom1"'
mistake room.svg 's/id="wall"/id="gem"/' 'room.svg: duplicate id "gem"'
mistake room.svg '/id="lid"/s/fill="[^"]*"/fill="none"/' 'room.yaml:*sprite "lid" is empty'
mistake room.svg '/id="lid"/s/x="[^"]*"/x="1000"/' 'room.yaml:*sprite "lid" is empty in zoom2'
mistake room.svg 's,</svg>,,' 'room.svg: *mismatch'
mistake texts.yaml 's/korean: a,//' 'things.yaml:*text "hello" has no translation into korean'
mistake texts.yaml 's/hello:/hullo:/' 'things.yaml:*unknown text "hello"'
mistake texts.yaml 's/german: a/german: Donaudampfschifffahrtsgesellschaft/' 'things.yaml:*"hello" in german does not fit'
mistake room.yaml 's/    area: chest/    area: chest\n    hotspot: floor/' 'room.yaml:*a hotspot lies in the "room" or the "copy"'

