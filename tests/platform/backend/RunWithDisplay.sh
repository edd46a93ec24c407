#!/bin/sh
# Runs a test program under a virtual X display large enough for a 1080 by 1920 portrait window,
# so every window a test asks for opens at its full size. Without xvfb-run the test is skipped (exit 77).
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
# The display libraries (GL drivers loaded and unloaded at run time among them) keep allocations
# the leak checker cannot even name; leaks are checked by the tests that run without a display.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_AUDIODRIVER=dummy exec xvfb-run -a -s "-screen 0 1280x2200x24" "$@"
