#!/usr/bin/env bash
# Installs what is missing, builds, and starts Latchkey. Options are passed on to it.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh run
exec build/latchkey "$@"
