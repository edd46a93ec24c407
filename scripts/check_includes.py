#!/usr/bin/env python3
"""Keeps the include graph of src/ in layers.

Every `#include "dir/..."` of a file under src/ is an edge between two nodes: the directory under
src/ of the including file and of the included file (with startup/roots, field/view and each
platform/<module> nodes of their own). The build stays layered only if the graph does, so:

  * every edge between two nodes must be listed in scripts/include-edges.txt, and every line there
    must still be used (the list only shrinks);
  * an edge from a lower layer to a higher one (a back-edge; among the platform modules, from a
    module to one after it in TOBRINS_PLATFORM_MODULES), an edge inside a cycle of feature
    directories and balance -> field are wrong whatever the list says: the list may hold the ones
    that remain today, each marked `# debt`, and every run prints how much of that is left.

Files under tests/ and bench/ may include anything; only that their includes exist is checked.

  scripts/check_includes.py                     check (exit status 1 on any failure)
  scripts/check_includes.py --write             rewrite the list from the tree, dropping unused lines
  scripts/check_includes.py --write --allow-new also add the edges the list lacks
  scripts/check_includes.py --dot               print the graph in Graphviz form
"""

import argparse
import os
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
ALLOW_LIST = ROOT / "scripts" / "include-edges.txt"
PLATFORM_MODULE_LIST = SRC / "platform" / "CMakeLists.txt"

SOURCE_SUFFIXES = {".h", ".hpp", ".inl", ".ipp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
EDGE_LINE = re.compile(r"^(\S+)\s*->\s*(\S+)\s*(#.*)?$")
DEBT_MARKER = "# debt"

# From the bottom up. A node includes only nodes of its own layer or of the layers below it.
FEATURES = ["balance", "field", "field/view", "ui", "meta", "events", "promotions", "ads",
            "adventure", "tutorial", "shop", "analytics", "server"]
LAYERS = [
    ("platform", None),  # its modules, in the order of TOBRINS_PLATFORM_MODULES
    ("common", ["common"]),
    ("config", ["config"]),
    ("userdata", ["userdata"]),
    ("features", FEATURES),
    ("state", ["state"]),
    ("startup", ["startup"]),
    ("startup/roots", ["startup/roots"]),
    ("app", ["app"]),
]
SUB_NODES = {"startup": "roots", "field": "view"}

HEADER = """\
# The include edges between the directories of src/ (scripts/check_includes.py, run by
# scripts/test.sh). One `from -> to` per line, grouped by the including directory. An include that
# adds an edge missing here fails the check: move the code to a directory it may include, or, if
# the dependency is meant and the layers allow it, add the line. A line no longer used fails too:
# delete it, so the list only shrinks. `# debt` marks an edge the layers forbid (a back-edge, a
# cycle between feature directories, balance -> field) that the tree still has; a debt edge never
# joins the list, only leaves it. `scripts/check_includes.py --write` rewrites the list from the
# tree, dropping what is no longer used.
"""


def platform_modules():
    text = PLATFORM_MODULE_LIST.read_text()
    match = re.search(r"set\(\s*TOBRINS_PLATFORM_MODULES\s+([^)]*)\)", text)
    if not match:
        sys.exit(f"check_includes: no TOBRINS_PLATFORM_MODULES list in {PLATFORM_MODULE_LIST}")
    return match.group(1).split()


class Layers:
    def __init__(self):
        self.rank = {}
        self.layer = {}
        self.order = []
        for index, (layer, nodes) in enumerate(LAYERS):
            if nodes is None:
                nodes = ["platform/" + module for module in platform_modules()]
                ranks = [(index, position) for position in range(len(nodes))]
            else:
                ranks = [(index, 0)] * len(nodes)
            for node, rank in zip(nodes, ranks):
                self.rank[node] = rank
                self.layer[node] = layer
                self.order.append(node)

    def known(self, node):
        return node in self.rank

    def is_back_edge(self, source, target):
        return self.rank[source] < self.rank[target]

    def sort_key(self, node):
        return self.order.index(node) if node in self.rank else len(self.order)


def node_of(path):
    """The node of a path relative to the repository, or None for one outside every directory."""
    parts = path.split(os.sep)
    if len(parts) < 3 or parts[0] != "src":
        return None
    parts = parts[1:]
    top = parts[0]
    if top == "platform":
        return "platform/" + parts[1] if len(parts) > 2 else None
    if top in SUB_NODES and len(parts) > 2 and parts[1] == SUB_NODES[top]:
        return top + "/" + parts[1]
    return top


def sources(directory):
    """The source files below a directory, as paths relative to the repository."""
    found = []
    for base, directories, files in os.walk(ROOT / directory):
        directories.sort()
        relative = os.path.relpath(base, ROOT)
        found.extend(os.path.join(relative, name) for name in sorted(files)
                     if os.path.splitext(name)[1] in SOURCE_SUFFIXES)
    return found


def includes(path):
    with open(ROOT / path, errors="replace") as file:
        text = file.read()
    line, counted = 1, 0
    for match in INCLUDE.finditer(text):
        line += text.count("\n", counted, match.start())
        counted = match.start()
        yield line, match.group(1)


class Files:
    """Every source file of the trees, so that resolving an include costs no file system call."""

    def __init__(self, trees):
        self.known = {path for tree in trees for path in sources(tree)}

    def resolve(self, path, include, roots):
        for base in [os.path.dirname(path)] + roots:
            candidate = os.path.normpath(os.path.join(base, include))
            if candidate in self.known:
                return candidate
            # A header that CMake's configure_file makes from its template beside it.
            if os.path.isfile(ROOT / (candidate + ".in")):
                return candidate
        return None


def where(path, line):
    return f"{path}:{line}"


def scan(layers, files, errors):
    """The edges of src/: (from, to) -> [(file, line, include)]."""
    edges = defaultdict(list)
    for path in sources("src"):
        source = node_of(path)
        if source is None or not layers.known(source):
            errors.append(f"{path}: its directory {source or 'src'} has no place in the layers: add "
                          "it to LAYERS in scripts/check_includes.py (a platform module to "
                          "TOBRINS_PLATFORM_MODULES)")
            continue
        for line, include in includes(path):
            resolved = files.resolve(path, include, ["src"])
            if resolved is None:
                errors.append(f'{where(path, line)}: #include "{include}": no such file under src/')
                continue
            target = node_of(resolved)
            if target is None or not layers.known(target):
                errors.append(f'{where(path, line)}: #include "{include}": {resolved} is outside '
                              "every directory of the layers")
                continue
            if target != source:
                edges[(source, target)].append((path, line, include))
    return edges


def check_other_trees(files, errors):
    """Tests and benchmarks may include anything, as long as it exists."""
    for tree, roots in (("tests", ["tests", "src"]), ("bench", ["bench", "src", "tests"])):
        for path in sources(tree):
            for line, include in includes(path):
                if files.resolve(path, include, roots) is None:
                    errors.append(f'{where(path, line)}: #include "{include}": no such file')


def feature_cycles(edges):
    """The strongly connected groups of more than one feature directory (Tarjan)."""
    graph = defaultdict(set)
    for source, target in edges:
        if source in FEATURES and target in FEATURES:
            graph[source].add(target)
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph[node]):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group, key=FEATURES.index))

    for node in FEATURES:
        if node not in index:
            visit(node)
    return groups


class Violations:
    """What the layers forbid in a set of edges, whatever the allow-list says."""

    def __init__(self, layers, edges):
        self.layers = layers
        self.cycles = feature_cycles(edges)
        group_of = {node: i for i, group in enumerate(self.cycles) for node in group}
        self.kinds = {}
        for source, target in edges:
            kinds = []
            if layers.is_back_edge(source, target):
                kinds.append("back-edge")
            if source in group_of and group_of[source] == group_of.get(target):
                kinds.append("feature cycle")
            if (source, target) == ("balance", "field"):
                kinds.append("balance -> field")
            if kinds:
                self.kinds[(source, target)] = kinds

    def describe(self, edge):
        source, target = edge
        reasons = []
        for kind in self.kinds.get(edge, []):
            if kind == "back-edge" and self.layers.layer[source] == self.layers.layer[target]:
                reasons.append(f"a back-edge: {source} includes {target}, which comes after it in "
                               "TOBRINS_PLATFORM_MODULES")
            elif kind == "back-edge":
                reasons.append(f"a back-edge: {source} ({self.layers.layer[source]}) includes {target} "
                               f"({self.layers.layer[target]}), which sits above it")
            elif kind == "feature cycle":
                group = next(g for g in self.cycles if source in g)
                reasons.append("part of the cycle between the feature directories " + ", ".join(group))
            else:
                reasons.append("balance provides and field consumes: balance never includes field")
        return "; ".join(reasons)

    def summary(self):
        count = lambda kind: sum(kind in kinds for kinds in self.kinds.values())
        cycles = "; ".join("{" + ", ".join(group) + "}" for group in self.cycles) or "none"
        return (f"include debt: {count('back-edge')} back-edges, {count('feature cycle')} edges in "
                f"{len(self.cycles)} feature cycles ({cycles}), balance -> field: "
                f"{'yes' if count('balance -> field') else 'no'}")


def read_allow_list(errors):
    """(from, to) -> (line number, marked as debt)."""
    listed = {}
    if not ALLOW_LIST.exists():
        return listed
    for number, raw in enumerate(ALLOW_LIST.read_text().splitlines(), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        match = EDGE_LINE.match(line)
        if not match:
            errors.append(f"{ALLOW_LIST.relative_to(ROOT)}:{number}: not a `from -> to` line: {raw}")
            continue
        edge = (match.group(1), match.group(2))
        if edge in listed:
            errors.append(f"{ALLOW_LIST.relative_to(ROOT)}:{number}: {edge[0]} -> {edge[1]} is listed twice")
            continue
        comment = match.group(3) or ""
        listed[edge] = (number, comment.startswith(DEBT_MARKER))
    return listed


def check(layers, edges, violations, listed, errors):
    list_name = ALLOW_LIST.relative_to(ROOT)
    for edge in sorted(edges, key=lambda e: (layers.sort_key(e[0]), layers.sort_key(e[1]))):
        if edge in listed:
            continue
        source, target = edge
        if edge in violations.kinds:
            advice = (f"it is {violations.describe(edge)}; such an edge may not join the list: "
                      "move the code instead")
        else:
            advice = (f"if the dependency is meant, add the line `{source} -> {target}` to {list_name}; "
                      "otherwise move the code")
        sites = "".join(f'\n    {where(path, line)}: #include "{include}"' for path, line, include in edges[edge])
        errors.append(f"new include edge {source} -> {target}: {advice}{sites}")
    for edge, (number, debt) in sorted(listed.items(), key=lambda item: item[1][0]):
        source, target = edge
        at = f"{list_name}:{number}: {source} -> {target}"
        if edge not in edges:
            errors.append(f"{at} is no longer used: delete the line")
        elif edge in violations.kinds and not debt:
            errors.append(f"{at} is {violations.describe(edge)}: only remaining debt may stay in "
                          f"the list, marked `{DEBT_MARKER}`")
        elif edge not in violations.kinds and debt:
            errors.append(f"{at} is no longer debt: remove its `{DEBT_MARKER}` marker")


def write_allow_list(layers, edges, violations, listed, allow_new, errors):
    kept = {edge for edge in edges if edge in listed or allow_new}
    for edge in sorted(set(edges) - kept):
        errors.append(f"new include edge {edge[0]} -> {edge[1]} not added (the lead adds edges with "
                      "--allow-new)")
    groups = defaultdict(list)
    for edge in kept:
        groups[edge[0]].append(edge)
    lines = [HEADER]
    for source in sorted(groups, key=layers.sort_key):
        lines.append(f"\n# {source} ({layers.layer[source]})\n")
        for edge in sorted(groups[source], key=lambda e: layers.sort_key(e[1])):
            marker = ""
            if edge in violations.kinds:
                marker = f"  {DEBT_MARKER}: {', '.join(violations.kinds[edge])}"
            lines.append(f"{edge[0]} -> {edge[1]}{marker}\n")
    ALLOW_LIST.write_text("".join(lines))


def print_dot(layers, edges, violations):
    print("digraph includes {")
    print("  rankdir=BT;")
    print("  node [shape=box];")
    by_layer = defaultdict(list)
    for node in layers.order:
        if any(node in edge for edge in edges):
            by_layer[layers.layer[node]].append(node)
    for number, (layer, _) in enumerate(LAYERS):
        if by_layer[layer]:
            print(f'  subgraph cluster_{number} {{ label="{layer}";')
            for node in by_layer[layer]:
                print(f'    "{node}";')
            print("  }")
    for source, target in sorted(edges, key=lambda e: (layers.sort_key(e[0]), layers.sort_key(e[1]))):
        style = ' [color=red, style=dashed]' if (source, target) in violations.kinds else ""
        print(f'  "{source}" -> "{target}"{style};')
    print("}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--write", action="store_true", help="rewrite the allow-list from the tree")
    parser.add_argument("--allow-new", action="store_true", help="with --write: add edges the list lacks")
    parser.add_argument("--dot", action="store_true", help="print the include graph in Graphviz form")
    options = parser.parse_args()
    if options.allow_new and not options.write:
        parser.error("--allow-new only goes with --write")

    layers = Layers()
    errors = []
    files = Files(["src", "tests", "bench"])
    edges = scan(layers, files, errors)
    check_other_trees(files, errors)
    violations = Violations(layers, edges)
    if options.dot:
        print_dot(layers, edges, violations)
        return 0
    list_errors = []
    listed = read_allow_list(list_errors)
    if options.write:
        # Edges left out of the list still fail, like any other new edge.
        write_allow_list(layers, edges, violations, listed, options.allow_new, errors)
    else:
        errors.extend(list_errors)
        check(layers, edges, violations, listed, errors)
    for error in errors:
        print(f"check_includes: {error}", file=sys.stderr)
    print(f"check_includes: {len(edges)} edges between {len({n for e in edges for n in e})} directories; "
          f"{violations.summary()}")
    if errors:
        print(f"check_includes: {len(errors)} failures", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
