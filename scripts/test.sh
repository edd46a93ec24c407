#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, the
# headless smoke runs of the game included; then builds the optimised configuration and runs every
# test again there, as some faults (object lifetimes, coroutine frames) show only when optimised.
# The two-hour headless run goes in the sanitized build only. After the first configuration's tests
# everything is built with Clang as well, without running its tests.
#   TOBRINS_TEST_CONFIG=release scripts/test.sh   runs them on one configuration only (all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -n "${TOBRINS_TEST_CONFIG:-}" ]]; then
  configs=("$TOBRINS_TEST_CONFIG")
else
  configs=(sanitize release)
fi
scripts/setup.sh
# The include graph of src/ keeps its layers (scripts/include-edges.txt), and no co_await sits in a
# conditional expression (GCC 12 frees the awaited failure twice); both fail in a second, before a
# build of many minutes.
python3 scripts/check_includes.py
python3 scripts/check_conditional_await.py
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# A build directory takes many gigabytes (the sanitized one about 20). Where the disk would not
# hold the next one beside it, a configuration whose tests have passed gives its place up: its
# directory is removed before the next build, so a small disk runs every configuration one after
# another instead of failing half way.
make_room_after() {
  local done_dir="build/$1" free_kib used_kib
  [[ -d "$done_dir" ]] || return 0
  free_kib="$(df -Pk build | awk 'NR == 2 {print $4}')"
  used_kib="$(du -sk "$done_dir" | cut -f1)"
  # The next build needs at most what the largest one took, and a margin for the compiler cache.
  if (( free_kib < used_kib + 5 * 1024 * 1024 )); then
    echo "== $(( free_kib / 1024 / 1024 )) GiB free: $done_dir ($(( used_kib / 1024 / 1024 )) GiB) is removed now that its tests have passed"
    rm -rf "$done_dir"
  fi
}
mkdir -p build
previous=""
for config in "${configs[@]}"; do
  [[ -n "$previous" ]] && make_room_after "$previous"
  scripts/build.sh "$config"
  excluded=()
  if [[ "$config" == "${configs[0]}" ]]; then
    # Every header of src/ compiles on its own (cheap: no sanitizers, no optimisation, cached).
    scripts/build.sh "$config" tobrins_header_check
    # What the compiler opened for each unit is what the include scan read, and the libraries'
    # link graph has no cycle and links what each includes.
    python3 scripts/check_includes.py --build "build/$config"
  else
    excluded=(-E '^tobrins_headless_hour$')
  fi
  if [[ "$config" == sanitize ]]; then
    # No unit may need more than 1.5 GiB under the sanitizers: the figures each compile noted.
    python3 scripts/check_compile_memory.py "build/$config"
  fi
  echo "== the tests of the $config build"
  ctest --test-dir "build/$config" --output-on-failure -j "$(nproc)" "${excluded[@]}"
  if [[ "$config" == "${configs[0]}" && "$config" != clang ]]; then
    # Everything builds with Clang too, warnings as errors, so code only GCC accepts fails here.
    # Its tests are not run: they are the same sources the GCC builds have just tested.
    make_room_after "$config"
    scripts/build.sh clang
    previous=clang
  else
    previous="$config"
  fi
done
