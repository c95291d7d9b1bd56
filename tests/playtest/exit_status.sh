#!/usr/bin/env bash
# usage: exit_status.sh PLAYTEST
# A script that fails, or is no script, fails the whole run and is named, whatever follows it.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo 'expect pages 0' >good.play
printf 'wait 1\nexpect pages 1\n' >bad.play
mkdir folder

"$playtest" good.play
for place in bad.play:2 absent.play:0 folder:0; do
    status=0
    said=$("$playtest" "${place%:*}" good.play 2>&1) || status=$?
    if [[ $status != 1 || $said != "$place: expected "* ]]; then
        echo "expected status 1 and a line about $place, found status $status and: $said"
        exit 1
    fi
done
