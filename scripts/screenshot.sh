#!/usr/bin/env bash
# Regenerates the README's screenshot: a first start of the game in a window on a 720 by 1280
# screen (under Xvfb), saved by the game's own --screenshot after 30 seconds of play.
#   scripts/screenshot.sh [FILE]     (default: docs/screenshot.png)
# It builds the game as scripts/run.sh does (TOBRINS_SCREENSHOT_CONFIG=sanitize|debug picks another
# build of the same game, for a tree that has one already).
# The run's lines about missing art are printed, so a picture that shows a placeholder is noticed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshot.png}")"
cd "$root"
config="${TOBRINS_SCREENSHOT_CONFIG:-release}"
scripts/setup.sh
scripts/build.sh "$config" tobrins
mkdir -p "$(dirname "$out")"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A fresh data directory: the picture shows what a new player sees.
SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" xvfb-run -a -s "-screen 0 720x1280x24" \
  "build/$config/src/app/tobrins" --content "$PWD/content" --data-dir "$data" --seconds 30 --screenshot "$out" \
  >"$data/run.log" 2>&1
if grep -E "has no sprite|No sprite|drawn as a placeholder" "$data/run.log"; then
  echo "screenshot: the run above drew images without their art" >&2
fi
echo "screenshot: $out"
