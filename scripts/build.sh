#!/usr/bin/env bash
# Configures and builds one configuration.
#   scripts/build.sh [debug|release|sanitize|clang] [TARGET...]   (default: release, every target of ALL)
# The build directory is build/<configuration>.
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-release}"
targets=("${@:2}")
case "$config" in
  debug)    flags=(-DCMAKE_BUILD_TYPE=Debug) ;;
  # The optimised build keeps line tables and function names, which backtraces and profiles need,
  # without the full debug information: a third of the directory's size, and less compile time.
  release)  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
                   "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  sanitize) flags=(-DCMAKE_BUILD_TYPE=Debug -DTOBRINS_SANITIZE=ON) ;;
  # The debug build with Clang instead of GCC: it reports what GCC lets pass. Its tests are not run
  # as a rule, so it keeps line tables only (a third of the size of Clang's full debug information).
  clang)    flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
                   -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14) ;;
  *) echo "unknown configuration: $config (debug, release, sanitize or clang)" >&2; exit 2 ;;
esac

scripts/setup.sh
# Paths below the tree are hashed relative to it, so every clone of the same sources shares the
# compiler cache (CI after a session rebuilds only what changed).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
builddir="build/$config"
# Warnings are errors in the project's own builds; a plain cmake build leaves them warnings, so a
# newer or older compiler's new warnings never stop a user's build.
cmake -S . -B "$builddir" -G Ninja "${flags[@]}" -DTOBRINS_WERROR=ON >/dev/null
# Run no more compilers at once than the memory holds, so a small machine builds slowly instead of
# killing compilers. Each compiler is planned at the largest unit of this build's ledger
# (scripts/compile_memory.py), or at the budget of 1.5 GiB and a margin before anything is measured.
jobs="${TOBRINS_BUILD_JOBS:-}"
if [[ -z "$jobs" ]]; then
  jobs="$(nproc)"
  available_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)"
  per_compiler_kib="$(python3 scripts/check_compile_memory.py "$builddir" --peak-kib 2>/dev/null || true)"
  if [[ -z "$per_compiler_kib" ]] || (( per_compiler_kib < 512 * 1024 )); then
    per_compiler_kib=$(( 1600 * 1024 ))
  fi
  if [[ -n "$available_kib" ]]; then
    by_memory=$(( available_kib / per_compiler_kib ))
    (( by_memory < 1 )) && by_memory=1
    (( by_memory < jobs )) && jobs="$by_memory"
  fi
fi
cmake --build "$builddir" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
