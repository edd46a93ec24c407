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
for config in "${configs[@]}"; do
  scripts/build.sh "$config"
  excluded=()
  if [[ "$config" == "${configs[0]}" ]]; then
    # Every header of src/ compiles on its own (cheap: no sanitizers, no optimisation, cached).
    scripts/build.sh "$config" tobrins_header_check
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
    scripts/build.sh clang
  fi
done
