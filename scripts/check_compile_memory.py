#!/usr/bin/env python3
"""Holds every compile of a build to its memory budget, from the ledger the compiles wrote.

scripts/compile_memory.py notes each compile's peak memory in <build>/compile-memory.log. This
script takes the last figure of every unit the build has now (its compile_commands.json), lists
the largest and fails, naming them, when a unit needed more than the budget (1.5 GiB by default).
A unit with no figure was served from the compiler cache since its last compile here and is only
counted; a fresh machine compiles every unit.

  check_compile_memory.py <build dir> [--budget-mib N]   check the build
  check_compile_memory.py <build dir> --peak-kib         print the largest figure (nothing if none)
"""
import argparse
import json
import os
import shlex
import sys

sys.dont_write_bytecode = True
from compile_memory import output_of  # noqa: E402  (the launcher's own reading of a command line)

DEFAULT_BUDGET_MIB = 1536
LEDGER_NAME = "compile-memory.log"


def units_of(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as file:
        commands = json.load(file)
    units = {}
    for command in commands:
        output = command.get("output") or output_of(shlex.split(command.get("command", "")))
        if not output:
            continue
        path = os.path.normpath(os.path.join(command.get("directory", build_dir), output))
        units[path] = command.get("file", output)
    return units


def figures_of(build_dir):
    """Each unit's last figure: (peak KiB, CPU seconds, 0 where the line has none)."""
    figures = {}
    path = os.path.join(build_dir, LEDGER_NAME)
    if not os.path.exists(path):
        return figures
    with open(path, encoding="utf-8", errors="replace") as file:
        for number, line in enumerate(file, 1):
            parts = line.rstrip("\n").split("\t")
            if len(parts) not in (2, 3) or not parts[1].isdigit():
                print(f"check_compile_memory: {path}:{number}: not a figure, skipped", file=sys.stderr)
                continue
            try:
                cpu_seconds = float(parts[2]) if len(parts) == 3 else 0.0
            except ValueError:
                cpu_seconds = 0.0
            figures[os.path.normpath(parts[0])] = (int(parts[1]), cpu_seconds)
    return figures


def sources_of(source):
    """The sources a unit compiles: a unity batch's own includes, or the source itself."""
    if os.sep + "unity" + os.sep not in source:
        return source
    try:
        with open(source, encoding="utf-8") as file:
            included = [line.split('"')[1] for line in file if line.startswith('#include "')]
    except OSError:
        return source
    return ", ".join(os.path.basename(path) for path in included) or source


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--budget-mib", type=int, default=DEFAULT_BUDGET_MIB)
    parser.add_argument("--peak-kib", action="store_true")
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build_dir)
    if not os.path.exists(os.path.join(build_dir, "compile_commands.json")):
        if args.peak_kib:
            return 0
        print(f"check_compile_memory: {build_dir} has no compile_commands.json", file=sys.stderr)
        return 2
    units = units_of(build_dir)
    measured = {unit: figure for unit, figure in figures_of(build_dir).items() if unit in units}
    figures = {unit: kib for unit, (kib, _) in measured.items()}
    cpu_minutes = sum(cpu_seconds for _, cpu_seconds in measured.values()) / 60
    if args.peak_kib:
        if figures:
            print(max(figures.values()))
        return 0

    def name(unit):
        return os.path.relpath(unit, build_dir)

    budget_kib = args.budget_mib * 1024
    largest = sorted(figures.items(), key=lambda item: item[1], reverse=True)
    over = [(unit, kib) for unit, kib in largest if kib > budget_kib]
    print(f"check_compile_memory: {len(figures)} of {len(units)} units measured "
          f"({len(units) - len(figures)} served from the cache) in {cpu_minutes:.0f} CPU minutes "
          f"at their last compiles, budget {args.budget_mib} MiB; the largest:")
    for unit, kib in largest[:5]:
        print(f"  {kib // 1024:5d} MiB  {name(unit)}")
    if over:
        print(f"check_compile_memory: {len(over)} units need more than {args.budget_mib} MiB:",
              file=sys.stderr)
        for unit, kib in over:
            print(f"  {kib // 1024:5d} MiB  {name(unit)}: {sources_of(units[unit])}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
