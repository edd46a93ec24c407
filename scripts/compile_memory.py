#!/usr/bin/env python3
"""Runs one compile and notes the compiler's peak memory in the build's ledger.

The build runs every compile through this script (CMake's compiler launcher, behind ccache when
there is one, so a unit served from the cache is not run and keeps the figure of its last real
compile). Each compile that succeeds appends a line "<object>\t<peak KiB>\t<CPU seconds>" to the
file named by TOBRINS_COMPILE_LEDGER; the last line of an object is its figure. scripts/check_compile_memory.py
reads the ledger: it holds the units to their budget and gives scripts/build.sh the figure it
plans its jobs from.

Usage: compile_memory.py <compiler> <argument>...
"""
import os
import resource
import subprocess
import sys


def output_of(arguments):
    for i, argument in enumerate(arguments):
        if argument == "-o" and i + 1 < len(arguments):
            return arguments[i + 1]
    return None


def main(arguments):
    if not arguments:
        print("compile_memory.py: no compiler given", file=sys.stderr)
        return 2
    try:
        code = subprocess.call(arguments)
    except OSError as error:
        print(f"compile_memory.py: cannot run {arguments[0]}: {error}", file=sys.stderr)
        return 127
    ledger = os.environ.get("TOBRINS_COMPILE_LEDGER")
    output = output_of(arguments)
    if code == 0 and ledger and output:
        # The peak is the largest process the compile ran (the compiler proper, not the driver);
        # the CPU time is the whole compile's.
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu_seconds = usage.ru_utime + usage.ru_stime
        line = f"{os.path.abspath(output)}\t{usage.ru_maxrss}\t{cpu_seconds:.2f}\n".encode()
        try:
            # One short write to a file opened for appending: lines of parallel compiles never mix.
            fd = os.open(ledger, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
            try:
                os.write(fd, line)
            finally:
                os.close(fd)
        except OSError as error:
            print(f"compile_memory.py: cannot note {output} in {ledger}: {error}", file=sys.stderr)
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
