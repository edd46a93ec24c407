#!/usr/bin/env python3
"""Keeps the include graph of src/ in layers.

Every `#include "dir/..."` of a file under src/ (or `#include <dir/...>` naming a header of src/)
is an edge between two nodes: the directory under src/ of the including file and of the included
file, with startup/roots, each platform/<module> and each folder of ui/, field/ and meta/ (down to
the deepest) a node of its own. The build stays layered only if the graph does, so:

  * every edge between two nodes must be listed in scripts/include-edges.txt, and every line there
    must still be used (the list only shrinks);
  * an edge from a lower layer to a higher one (a back-edge; among the platform modules, from a
    module to one after it in TOBRINS_PLATFORM_MODULES), an edge inside a cycle of feature
    directories and balance -> field are wrong whatever the list says: the list may hold the ones
    that remain today, each marked `# debt`, and every run prints how much of that is left.

Files under tests/ and bench/ may include anything; only that their includes exist is checked.

With --build <directory> (after that build, its header check included) two more checks read what
the build itself knows:

  * every header of src/ that the compiler opened for a unit (ninja's record of the compiler's own
    dependency output) is reached by the includes the scan read from the unit's sources, so an
    include the scan cannot see (by macro, say) cannot hide an edge;
  * the link graph of the libraries of src/ (link-graph.txt, written by cmake/LinkGraph.cmake) has
    no cycle, and a library that includes another's header links that library itself. Debt of
    either, where some is left, is listed in scripts/link-debt.txt, which only shrinks.

  scripts/check_includes.py                     check (exit status 1 on any failure)
  scripts/check_includes.py --write             rewrite the list from the tree, dropping unused lines
  scripts/check_includes.py --write --allow-new also add the edges the list lacks
  scripts/check_includes.py --dot               print the graph in Graphviz form
  scripts/check_includes.py --build build/sanitize [--write [--allow-new]]
                                                also check (or rewrite) against a build
"""

import argparse
import json
import os
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
ALLOW_LIST = ROOT / "scripts" / "include-edges.txt"
LINK_DEBT = ROOT / "scripts" / "link-debt.txt"
PLATFORM_MODULE_LIST = SRC / "platform" / "CMakeLists.txt"

SOURCE_SUFFIXES = {".h", ".hpp", ".inl", ".ipp", ".cpp", ".cc"}
# A quoted include, a bracketed one, or anything else (an include by macro).
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>|(\S[^\n]*))', re.MULTILINE)
EDGE_LINE = re.compile(r"^(\S+)\s*->\s*(\S+)\s*(#.*)?$")
DEBT_MARKER = "# debt"

# From the bottom up. A node includes only nodes of its own layer or of the layers below it.
FEATURES = ["balance", "field", "field/view", "ui", "meta", "minigames", "vudovorav", "events", "promotions", "ads",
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
SUB_NODES = {"startup": "roots"}
# Feature directories each of whose folders is a node of its own, down to the deepest (what sits
# directly in a folder is that folder's node).
SUBDIVIDED = {"ui", "field", "meta", "analytics", "vudovorav"}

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
        if node not in self.rank and "/" in node and node.split("/")[0] in SUBDIVIDED:
            top = node.split("/")[0]
            self.rank[node] = self.rank[top]
            self.layer[node] = self.layer[top]
            FEATURES.append(node)
        return node in self.rank

    def is_back_edge(self, source, target):
        return self.rank[source] < self.rank[target]

    def sort_key(self, node):
        top = node.split("/")[0] if node.split("/")[0] in SUBDIVIDED else node
        position = self.order.index(top) if top in self.order else len(self.order)
        return (position, node)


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
    if top in SUBDIVIDED:
        return "/".join(parts[:-1])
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
        quoted, bracketed, other = match.groups()
        if quoted is not None:
            yield line, quoted, "quoted"
        elif bracketed is not None:
            yield line, bracketed, "bracketed"
        else:
            yield line, other.strip(), "other"


class Files:
    """Every source file of the trees, so that resolving an include costs no file system call."""

    def __init__(self, trees):
        self.known = {path for tree in trees for path in sources(tree)}

    def resolve(self, path, include, roots=None):
        """The file an include names, or None. A quoted include is looked up beside the including
        file and then under src/; a bracketed one (roots given) under the roots only."""
        bases = roots if roots is not None else [os.path.dirname(path), "src"]
        for base in bases:
            candidate = os.path.normpath(os.path.join(base, include))
            if candidate in self.known:
                return candidate
            # A header that CMake's configure_file makes from its template beside it.
            if os.path.isfile(ROOT / (candidate + ".in")):
                return candidate
        return None


def where(path, line):
    return f"{path}:{line}"


def scan(layers, files, errors, file_edges=None):
    """The edges of src/: (from, to) -> [(file, line, include)]. With file_edges, also every file's
    resolved includes: path -> {path}."""
    edges = defaultdict(list)
    for path in sources("src"):
        source = node_of(path)
        if source is None or not layers.known(source):
            errors.append(f"{path}: its directory {source or 'src'} has no place in the layers: add "
                          "it to LAYERS in scripts/check_includes.py (a platform module to "
                          "TOBRINS_PLATFORM_MODULES)")
            continue
        for line, include, form in includes(path):
            if form == "other":
                errors.append(f"{where(path, line)}: #include {include}: an include the check cannot "
                              "read; name the header in quotes")
                continue
            resolved = files.resolve(path, include, ["src"] if form == "bracketed" else None)
            if resolved is None and form == "bracketed":
                continue  # a system or third-party header
            if resolved is None:
                errors.append(f'{where(path, line)}: #include "{include}": no such file under src/')
                continue
            if file_edges is not None:
                file_edges[path].add(resolved)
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
            for line, include, form in includes(path):
                if form != "quoted":
                    continue
                if files.resolve(path, include, [os.path.dirname(path)] + roots) is None:
                    errors.append(f'{where(path, line)}: #include "{include}": no such file')


def strongly_connected(nodes, graph):
    """The strongly connected groups of more than one node (Tarjan), visiting nodes in order."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph.get(node, ())):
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
                groups.append(group)

    for node in nodes:
        if node not in index:
            visit(node)
    return groups


def feature_cycles(edges):
    """The strongly connected groups of more than one feature directory."""
    graph = defaultdict(set)
    for source, target in edges:
        if source in FEATURES and target in FEATURES:
            graph[source].add(target)
    return [sorted(group, key=FEATURES.index) for group in strongly_connected(FEATURES, graph)]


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
            if source == "balance" and target.split("/")[0] == "field":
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


def unit_records(build):
    """What ninja recorded of each compile: object -> [the files the compiler opened]."""
    try:
        listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                                 capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as failure:
        sys.exit(f"check_includes: cannot read the dependency records of {build}: {failure}")
    records, current = {}, None
    for raw in listing.splitlines():
        if not raw.strip():
            current = None
        elif not raw.startswith(" "):
            current = raw.split(": #deps", 1)[0]
            records[current] = []
        elif current is not None:
            records[current].append(raw.strip())
    return records


def repository_path(build, dependency):
    """A recorded dependency as a path relative to the repository, or None outside it."""
    absolute = os.path.normpath(os.path.join(build, dependency))
    relative = os.path.relpath(absolute, ROOT)
    return None if relative.startswith("..") else relative


HEADER_CHECK_UNIT = re.compile(r"header_check/(.+\.h)\.cpp\.o$")


def check_compiled_includes(build, file_edges, errors):
    """Every header of src/ the compiler opened for a unit of the game is one the scan reaches from
    the unit's own sources."""
    reached_from = {}

    def reached(path):
        if path not in reached_from:
            seen, pending = {path}, [path]
            while pending:
                for included in file_edges.get(pending.pop(), ()):
                    if included not in seen:
                        seen.add(included)
                        pending.append(included)
            reached_from[path] = seen
        return reached_from[path]

    units = 0
    for output, dependencies in unit_records(build).items():
        opened = [p for p in (repository_path(build, d) for d in dependencies)
                  if p is not None and p.startswith("src" + os.sep)]
        header_unit = HEADER_CHECK_UNIT.search(output)
        if header_unit:
            own = [os.path.join("src", header_unit.group(1))]
        else:
            # A unit's sources are the .cpp files it opened: its own, or a batch's.
            own = [p for p in opened if p.endswith(".cpp")]
        if not own:
            continue  # a test, a benchmark, a precompiled header
        units += 1
        reachable = set()
        for source in own:
            reachable |= reached(source)
        for path in opened:
            if path not in reachable:
                errors.append(f"{output}: the compiler opened {path}, which no include the scan read "
                              f"from {', '.join(own[:3])}{' …' if len(own) > 3 else ''} reaches (an "
                              "include the scan cannot follow?)")
    if units == 0:
        errors.append(f"{build}: no compile of src/ is recorded there; build it first")
    return units


class LinkGraph:
    """The libraries of src/ and the targets each links (cmake/LinkGraph.cmake)."""

    def __init__(self, build):
        path = Path(build) / "link-graph.txt"
        if not path.exists():
            sys.exit(f"check_includes: {path} is missing: configure the build with cmake/LinkGraph.cmake")
        self.links, self.directory, self.sources = {}, {}, {}
        for line in path.read_text().splitlines():
            fields = line.split("\t")
            if len(fields) != 4:
                continue
            target, directory, links, target_sources = fields
            self.directory[target] = directory
            self.links[target] = {link for link in links.split(";") if link.startswith("tobrins")}
            for source in target_sources.split(";"):
                if source:
                    self.sources[os.path.normpath(source)] = target
        by_directory = defaultdict(list)
        for target, directory in self.directory.items():
            by_directory[directory].append(target)
        self.by_directory = by_directory

    def target_of(self, path):
        """The library a file of src/ belongs to: the one that compiles it, or for a header the
        one that compiles the source beside it, else the only library of the nearest directory
        that has one."""
        if path in self.sources:
            return self.sources[path]
        sibling = os.path.splitext(path)[0] + ".cpp"
        if sibling in self.sources:
            return self.sources[sibling]
        directory = os.path.dirname(path)
        while directory and directory != "src":
            owners = self.by_directory.get(directory, [])
            if len(owners) == 1:
                return owners[0]
            if owners:
                return None
            directory = os.path.dirname(directory)
        return None

    def cycles(self):
        """The strongly connected groups of more than one library."""
        graph = {node: {link for link in links if link in self.links} for node, links in self.links.items()}
        return [sorted(group) for group in strongly_connected(sorted(self.links), graph)]


LINK_DEBT_HEADER = """\
# What the link graph of the libraries of src/ still owes (scripts/check_includes.py --build, run by
# scripts/test.sh after the sanitized build). `a -> b  # debt: link cycle` is a link inside a cycle
# of libraries; `a -> b  # debt: included, not linked` is a library whose files include a header of
# another that it does not link itself. Neither may be added: a line goes once its debt is paid,
# and a line whose debt is gone fails the check until it is deleted.
"""


def link_violations(graph, file_edges):
    """(from, to) -> (kind, [sites]) for every link in a cycle and every include of a library the
    including library does not link."""
    found = {}
    for group in graph.cycles():
        members = set(group)
        for source in group:
            for target in sorted(graph.links[source] & members):
                found[(source, target)] = ("link cycle", [])
    for path, included in sorted(file_edges.items()):
        source = graph.target_of(path)
        if source is None:
            continue
        for header in sorted(included):
            target = graph.target_of(header)
            if target is None or target == source or target in graph.links.get(source, ()):
                continue
            kind, sites = found.setdefault((source, target), ("included, not linked", []))
            sites.append(f"{path} includes {header}")
    return found


def read_link_debt(errors):
    listed = {}
    if not LINK_DEBT.exists():
        return listed
    for number, raw in enumerate(LINK_DEBT.read_text().splitlines(), start=1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        match = EDGE_LINE.match(line)
        if not match:
            errors.append(f"{LINK_DEBT.relative_to(ROOT)}:{number}: not a `from -> to` line: {raw}")
            continue
        listed[(match.group(1), match.group(2))] = number
    return listed


def check_link_debt(found, listed, errors):
    name = LINK_DEBT.relative_to(ROOT)
    for edge, (kind, sites) in sorted(found.items()):
        if edge not in listed:
            at = "".join(f"\n    {site}" for site in sites[:5])
            advice = ("break the cycle" if kind == "link cycle"
                      else f"link {edge[1]} from {edge[0]}'s CMakeLists.txt, or move the code")
            errors.append(f"{edge[0]} -> {edge[1]}: {kind}; {advice}{at}")
    for edge, number in sorted(listed.items(), key=lambda item: item[1]):
        if edge not in found:
            errors.append(f"{name}:{number}: {edge[0]} -> {edge[1]} is no longer debt: delete the line")


def write_link_debt(found, listed, allow_new, errors):
    kept = {edge: kind for edge, (kind, _) in found.items() if edge in listed or allow_new}
    for edge in sorted(set(found) - set(kept)):
        errors.append(f"{edge[0]} -> {edge[1]}: {found[edge][0]}, not added (the lead adds debt with "
                      "--allow-new)")
    if not kept:
        LINK_DEBT.unlink(missing_ok=True)  # nothing owed: no list
        return
    lines = [LINK_DEBT_HEADER, "\n"]
    lines.extend(f"{source} -> {target}  # debt: {kind}\n" for (source, target), kind in sorted(kept.items()))
    LINK_DEBT.write_text("".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--write", action="store_true", help="rewrite the allow-list from the tree")
    parser.add_argument("--allow-new", action="store_true", help="with --write: add edges the list lacks")
    parser.add_argument("--dot", action="store_true", help="print the include graph in Graphviz form")
    parser.add_argument("--build", metavar="DIRECTORY",
                        help="also check the compiler's dependency records and the link graph of a build")
    options = parser.parse_args()
    if options.allow_new and not options.write:
        parser.error("--allow-new only goes with --write")

    layers = Layers()
    errors = []
    files = Files(["src", "tests", "bench"])
    file_edges = defaultdict(set)
    edges = scan(layers, files, errors, file_edges)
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
    summary = (f"check_includes: {len(edges)} edges between {len({n for e in edges for n in e})} "
               f"directories; {violations.summary()}")
    if options.build:
        build = Path(options.build).resolve()
        units = check_compiled_includes(build, file_edges, errors)
        graph = LinkGraph(build)
        found = link_violations(graph, file_edges)
        debt_errors = []
        listed = read_link_debt(debt_errors)
        if options.write:
            write_link_debt(found, listed, options.allow_new, errors)
        else:
            errors.extend(debt_errors)
            check_link_debt(found, listed, errors)
        cycles = "; ".join("{" + ", ".join(g) + "}" for g in graph.cycles()) or "none"
        unlinked = sum(kind != "link cycle" for kind, _ in found.values())
        summary += (f"\ncheck_includes: {units} compiled units read; link debt: cycles {cycles}; "
                    f"{unlinked} libraries' includes of libraries they do not link")
    for error in errors:
        print(f"check_includes: {error}", file=sys.stderr)
    print(summary)
    if errors:
        print(f"check_includes: {len(errors)} failures", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
