#!/usr/bin/env bash
# Configures and builds one configuration.
#   scripts/build.sh [debug|release|sanitize]   (default: release)
# The build directory is build/<configuration>.
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-release}"
case "$config" in
  debug)    flags=(-DCMAKE_BUILD_TYPE=Debug) ;;
  release)  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DTOBRINS_SANITIZE=ON) ;;
  *) echo "unknown configuration: $config (debug, release or sanitize)" >&2; exit 2 ;;
esac

scripts/setup.sh
builddir="build/$config"
cmake -S . -B "$builddir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$builddir" -j "$(nproc)"
