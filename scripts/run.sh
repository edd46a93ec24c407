#!/usr/bin/env bash
# Builds the game and starts it on the default content pack: in a window on a desktop (closing it
# saves and exits 0), headless without a display.
# Extra arguments go to the game, e.g. scripts/run.sh --headless --seconds 60
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release
exec build/release/src/app/tobrins --content "$PWD/content" "$@"
