#!/usr/bin/env bash
# Contact sheets of a folder's art: tools/sheets.sh FOLDER [SCENE [LABEL-OR-SYMBOL...]]
# LATCHKEY_BUILD names another build folder than build/, so that several people can bake at once.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:?usage: tools/sheets.sh FOLDER [SCENE [LABEL-OR-SYMBOL...]]}
scene=${2:-}
build=${LATCHKEY_BUILD:-build}
out=$build/contact-sheets/$folder${scene:+-$scene}
shopt -s nullglob

[ -d "$build" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
rm -rf "$out"
mkdir -p "$out"
if [ -n "$scene" ]; then
    cmake --build "$build" --target sheets art-common
    "$build/baker" scene "assets/$folder/$scene.yaml" "$out/baked" "$build/art/tiles" assets/common/texts.yaml "${@:3}"
    shown=("$out/baked")
else
    cmake --build "$build" --target sheets art-common "art-$folder"
    shown=("$build"/art/"$folder"/*/)
fi

# Whatever else is baked already supplies the controls, icons and pictures that these use.
game=$folder
others=("$build"/art/{common,"$folder"}/*/)
[ "$folder" != host ] || { game=-; others=("$build"/art/host/*/ "$build"/art/*/poster/); }
mapfile -t inputs < <(printf '%s\n' "${shown[@]}" "${others[@]}" | grep -v "/art/$folder/$scene/" | sort -u)
mapfile -t names < <(cat "${shown[@]/%//part.names}")
"$build/baker" preview "$out/preview.zip" "$game" "${inputs[@]}" "$(fc-match -f '%{file}' 'Noto Serif:bold')"
"$build/sheets" "$out/preview.zip" "$out" "${names[@]}"
