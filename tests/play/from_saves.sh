#!/bin/sh
# Runs a play script on a copy of the save folder beside it, so that the saves themselves are never written.
# usage: from_saves.sh PLAYTEST SAVES SCRIPT
set -eu
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -R "$2"/. "$copy"
"$1" --data "$copy" "$3"
