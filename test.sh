#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. Options are passed on to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh test
ctest --preset default -j "$(nproc)" "$@"
