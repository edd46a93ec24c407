#!/usr/bin/env python3
"""Fails on a co_await inside a conditional expression (`c ? co_await a() : b`).

GCC 12 destroys the exception of such an awaited task twice when it fails or is cancelled (heap
corruption at any optimisation level). Awaiting a named task in an if statement is clean:

    if (c) { Task<T> task = a(); value = co_await task; }

A conditional expression inside the awaited operand (`co_await f(c ? x : y)`) is fine and is not
reported. Usage: scripts/check_conditional_await.py [DIR...] (default: src tests bench).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OPENING = "([{"
CLOSING = ")]}"


def blank(text):
    return re.sub(r"[^\n]", " ", text)


def strip_comments_and_literals(source):
    """The source with comments and string and character literals blanked, lines kept."""
    out = []
    i = 0
    n = len(source)
    while i < n:
        if source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif source.startswith('R"', i) and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            match = re.match(r'R"([^(\s]*)\(', source[i:])
            if not match:
                out.append(source[i])
                i += 1
                continue
            end = source.find(")" + match.group(1) + '"', i)
            j = n if end < 0 else end + len(match.group(1)) + 2
        elif source[i] in "\"'":
            # A digit separator (1'000) is no character literal.
            if source[i] == "'" and i > 0 and source[i - 1].isalnum() and i + 1 < n and source[i + 1].isalnum():
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and source[j] != source[i] and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            j = min(j + 1, n)
        else:
            out.append(source[i])
            i += 1
            continue
        out.append(blank(source[i:j]))
        i = j
    return "".join(out)


def conditional_extent(code, question):
    """The span of the conditional expression whose '?' is at `question`: from the operand start
    (after an unmatched opening bracket, a closing brace, a ',' or ';' at its depth) to its end."""
    depth = 0
    start = 0
    for k in range(question - 1, -1, -1):
        c = code[k]
        if c == "}" and depth == 0:
            # The end of the statement before.
            start = k + 1
            break
        if c in CLOSING:
            depth += 1
        elif c in OPENING:
            if depth == 0:
                start = k + 1
                break
            depth -= 1
        elif depth == 0 and c in ",;":
            start = k + 1
            break
    depth = 0
    end = len(code)
    for k in range(question + 1, len(code)):
        c = code[k]
        if c in OPENING:
            depth += 1
        elif c in CLOSING:
            if depth == 0:
                end = k
                break
            depth -= 1
        elif depth == 0 and c in ",;":
            end = k
            break
    return start, end


def findings(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        source = file.read()
    if "co_await" not in source or "?" not in source:
        return []
    code = strip_comments_and_literals(source)
    awaits = [m.start() for m in re.finditer(r"\bco_await\b", code)]
    if not awaits:
        return []
    found = set()
    for match in re.finditer(r"\?", code):
        start, end = conditional_extent(code, match.start())
        for position in awaits:
            if start <= position < end:
                found.add(code.count("\n", 0, position) + 1)
    return sorted(found)


def main(argv):
    directories = argv[1:] or ["src", "tests", "bench"]
    failures = 0
    for directory in directories:
        for folder, _, files in os.walk(os.path.join(ROOT, directory)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    continue
                path = os.path.join(folder, name)
                for line in findings(path):
                    print(f"{os.path.relpath(path, ROOT)}:{line}: co_await inside a conditional expression; "
                          "await a named task in an if statement instead")
                    failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
