#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# the headless smoke run of the game included.
#   TOBRINS_TEST_CONFIG=release scripts/test.sh   runs them on an optimised build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
config="${TOBRINS_TEST_CONFIG:-sanitize}"
scripts/setup.sh
# The include graph of src/ keeps its layers (scripts/include-edges.txt); it fails in a second,
# before a build of many minutes.
python3 scripts/check_includes.py
scripts/build.sh "$config"
# Every header of src/ compiles on its own (cheap: no sanitizers, no optimisation, cached).
scripts/build.sh "$config" tobrins_header_check
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "build/$config" --output-on-failure -j "$(nproc)"
