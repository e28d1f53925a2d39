#!/usr/bin/env python3
"""Checks the include edges between the parts below src/ as the compiler reads them, not as the
include lines are written: every translation unit of the build's parts (each source of src/, each
batch of a library compiled in batches) is run through the preprocessor with its own command of the
build's compile_commands.json, and the tree of includes it prints gives every edge "includer ->
header", however the include is spelled ("part/...", <part/...>, a path relative to the includer such
as "../../internal/engine/X.h", a macro, a link). The preprocessor is clang's, since it names an
include of a header the unit has read before as well (-fshow-skipped-includes), so no edge hides
behind an earlier one.

Each folder below src/ is one part (src/platform/<layer> are parts of their own); a part's internal
headers (internal/<part>/, spelled "<part>/X.h" as well) belong to it. The edges file lists:
- "from to": code of part `from` includes headers of part `to`. `from` may also name a single
  source file ("app/main.cpp qt").
- "public part/Header.h": a public header of its part. Once a part has one, code of the other parts
  includes only its public headers, and a public header includes no other header of its own part
  (which would hand that one to every includer).
- "layer part/A.h part/B.h ...": one layer of a part's headers, the part's layers listed lowest
  first. Once a part has layers, every header of it stands in one, and a header includes headers of
  the layers below its own only: an include running back up, or within a layer, fails. The part's
  sources include any of its headers.
'#' starts a comment.

Prints every include that breaks these, with its file and line (the file alone for an include the
line cannot show, such as `#include MACRO`), and every source of src/ that the build does not
compile, and exits 1; exits 0 when there is none.

Usage: check-include-edges.py --compile-commands FILE [--compiler CLANG] [--src DIR] [--configured DIR]
                              [--edges FILE] [SOURCE ...]
  --src names a copy of the source tree to check with the build's commands (the paths of the tree
  the build was configured from, --configured, default this script's: its src/ and internal/, are
  replaced by the copy's).
  SOURCEs (below the checked tree's root, e.g. src/app/App.cpp) are checked each on its own with
  its command; without any, every translation unit of the build's parts is.
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from build_commands import Commands  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>|(\S+))')
TREE = re.compile(r"^(\.+) (.+)$")
SOURCE_SUFFIXES = {".cpp", ".cc"}


def part_of(relative: str) -> str:
    """The part a file path below src/ (or internal/) belongs to: its first folder, or platform/<layer>."""
    pieces = relative.split("/")
    if pieces[0] == "platform" and len(pieces) > 2:
        return "platform/" + pieces[1]
    return pieces[0]


class Rules:
    """The edges file: allowed edges, public headers and layers of each part."""

    def __init__(self, path: pathlib.Path):
        self.edges: set[tuple[str, str]] = set()
        self.public: dict[str, set[str]] = {}
        self.layers: dict[str, dict[str, int]] = {}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.replace("->", " ").split()
            if words[0] == "layer" and len(words) > 1:
                part = part_of(words[1])
                layers = self.layers.setdefault(part, {})
                height = len(set(layers.values()))
                for header in words[1:]:
                    if part_of(header) != part or header in layers:
                        raise SystemExit(f"{path}:{number}: {header} is another part's or in a layer already")
                    layers[header] = height
                continue
            if len(words) != 2:
                raise SystemExit(f"{path}:{number}: expected 'from to', 'public part/Header.h' or "
                                 f"'layer part/Header.h ...', got: {line}")
            if words[0] == "public":
                self.public.setdefault(part_of(words[1]), set()).add(words[1])
                continue
            self.edges.add((words[0], words[1]))

    def problems(self, includer: str, header: str) -> list[str]:
        """What is wrong with file `includer` including `header` (both spelled "part/..."; the
        includer may be a source)."""
        source_part, target_part = part_of(includer), part_of(header)
        is_header = not includer.endswith(tuple(SOURCE_SUFFIXES))
        if target_part == source_part:
            found = []
            if includer in self.public.get(source_part, set()) and header not in self.public[source_part]:
                found.append(f"public header {includer} includes {header}, which is not public")
            layers = self.layers.get(source_part, {})
            if is_header and includer in layers and header in layers and layers[header] >= layers[includer]:
                where = "its own layer" if layers[header] == layers[includer] else "a higher layer"
                found.append(f"{includer} includes {header} of {where} of {source_part}")
            return found
        if (source_part, target_part) not in self.edges and (includer, target_part) not in self.edges:
            return [f"include edge {source_part} -> {target_part} is not allowed"]
        if target_part in self.public and header not in self.public[target_part]:
            return [f"{header} is not a public header of {target_part}"]
        return []


class Tree:
    """Where the checked tree's files lie: src/ and the internal headers beside it."""

    def __init__(self, src: pathlib.Path):
        self.src = src
        self.internal = src.parent / "internal"

    def spelled(self, path: str) -> tuple[str, str] | None:
        """A file's root ("src" or "internal") and its path below it, or None for a file of neither
        (a standard or library header, a file the build writes)."""
        for name, root in (("src", self.src), ("internal", self.internal)):
            try:
                relative = pathlib.Path(path).relative_to(root).as_posix()
            except ValueError:
                continue
            return (name, relative) if "/" in relative else None
        return None


def include_tree(words: list[str], directory: str, unit: str) -> tuple[set[tuple[str, str, str]], str]:
    """Every include of the unit as the preprocessor resolves it: (includer, header as printed,
    header's real path), both files by their real paths; and the preprocessor's complaint if any."""
    result = subprocess.run(words + ["-E", "-H", "-fshow-skipped-includes", "-w", "-o", os.devnull, unit],
                            cwd=directory, capture_output=True, text=True)
    if result.returncode != 0:
        errors = [line for line in result.stderr.splitlines() if "error" in line and not TREE.match(line)]
        return set(), (errors or result.stderr.strip().splitlines() or ["fails"])[0]
    edges = set()
    chain = [os.path.realpath(os.path.join(directory, unit))]
    for line in result.stderr.splitlines():
        tree = TREE.match(line)
        if not tree:
            continue
        depth = len(tree.group(1))
        printed = os.path.normpath(os.path.join(directory, tree.group(2)))
        real = os.path.realpath(printed)
        del chain[depth:]
        if chain:
            edges.add((chain[-1], printed, real))
        chain.append(real)
    return edges, ""


def include_line(includer: pathlib.Path, printed: str) -> tuple[int, str] | None:
    """The line of the includer's include that names the header, and how it is written."""
    name = pathlib.PurePosixPath(printed).name
    text = includer.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        spelled = match.group(1) or match.group(2)
        if spelled and pathlib.PurePosixPath(spelled).name == name:
            written = f'"{spelled}"' if match.group(1) else f"<{spelled}>"
            return number, written
    return None


def units(commands: Commands, tree: Tree, built_src: pathlib.Path, build_dir: pathlib.Path,
          sources: list[str], problems: list[str]) -> dict[tuple[tuple[str, ...], str], list[str]]:
    """The sources to preprocess (the checked tree's paths), grouped by their command and directory."""
    groups: dict[tuple[tuple[str, ...], str], list[str]] = {}
    if sources:
        for source in sources:
            path = (tree.src.parent / source).resolve()
            command = commands.command(path)
            if command is None:
                problems.append(f"{source}: has no compile command in the build")
                continue
            words, directory = command
            groups.setdefault((tuple(words[:-1]), directory), []).append(str(path))
        return groups
    compiled: set[str] = set()
    for entry in commands.entries:
        file = os.path.normpath(entry["file"])
        if commands.is_batch(entry) and file.startswith(str(build_dir / "src") + os.sep):
            batch = commands.batch_sources(entry)
        elif file.startswith((str(built_src) + os.sep, str(build_dir / "src") + os.sep)):
            batch = [file]
        else:
            continue
        compiled.update(batch)
        group = groups.setdefault((tuple(commands.words(entry)), entry["directory"]), [])
        group += [commands.checked(source) for source in batch]
    for source in sorted(tree.src.rglob("*")):
        if source.suffix in SOURCE_SUFFIXES and source.is_file():
            if os.path.normpath(str(source).replace(str(tree.src), str(built_src), 1)) not in compiled:
                problems.append(f"src/{source.relative_to(tree.src).as_posix()}: has no compile command in the "
                                f"build (build it, or add it to its library)")
    return groups


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands", type=pathlib.Path, required=True)
    parser.add_argument("--compiler", default="clang++", help="clang's C++ driver (default: clang++)")
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "src")
    parser.add_argument("--configured", type=pathlib.Path, default=ROOT,
                        help="the tree the build was configured from (default: this script's)")
    parser.add_argument("--edges", type=pathlib.Path, default=None,
                        help="the allowed edges (default: SRC/include-edges.txt)")
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args()
    src = args.src.resolve()
    tree = Tree(src)
    rules = Rules(args.edges or src / "include-edges.txt")
    built_src = args.configured.resolve() / "src"
    more = ((built_src.parent / "internal", tree.internal),) if tree.internal.is_dir() else ()
    commands = Commands(args.compile_commands, built_src, src, more)
    build_dir = args.compile_commands.resolve().parent
    problems: list[str] = []
    groups = units(commands, tree, built_src, build_dir, args.sources, problems)
    edges: set[tuple[str, str, str]] = set()
    with tempfile.TemporaryDirectory() as scratch:
        # The sources that share a command are read in one run, one after the other as in a batch of
        # the build: the tree names an include of a header read before as well, so a header that one
        # source reads first still gives every later source its edge to it.
        runs = []
        for index, ((words, directory), group) in enumerate(groups.items()):
            unit = pathlib.Path(scratch) / f"sources_{index}.cpp"
            unit.write_text("".join(f'#include "{source}"\n' for source in group), encoding="utf-8")
            runs.append(([args.compiler] + list(words[1:]), directory, str(unit)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 2)) as pool:
            trees = list(pool.map(lambda run: include_tree(*run), runs))
    for unit_edges, complaint in trees:
        if complaint:
            problems.append(f"does not preprocess: {complaint}")
        edges |= unit_edges
    seen = set()
    for includer, printed, real in sorted(edges):
        source, header = tree.spelled(includer), tree.spelled(real)
        if source is None or header is None:
            continue
        for problem in rules.problems(source[1], header[1]):
            line = include_line(pathlib.Path(includer), printed)
            at = f"{source[0]}/{source[1]}" + (f":{line[0]}" if line else "")
            written = line[1] if line else f"reads {header[0]}/{header[1]}"
            message = f"{at}: {problem} ({written})"
            if message not in seen:
                seen.add(message)
                problems.append(message)
    problems += unlayered(tree, rules)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} include(s) break the edges, public headers or layers of "
              f"{(args.edges or src / 'include-edges.txt').name}.")
        return 1
    return 0


def unlayered(tree: Tree, rules: Rules) -> list[str]:
    """The headers of a part with layers that stand in none, and layers naming no header."""
    found = []
    for part, layers in sorted(rules.layers.items()):
        headers = set()
        for name, root in (("src", tree.src), ("internal", tree.internal)):
            folder = root / part
            if folder.is_dir():
                headers |= {f"{part}/{h.relative_to(folder).as_posix()}" for h in folder.rglob("*.h")}
        for header in sorted(headers - set(layers)):
            found.append(f"{header}: a header of {part} that stands in none of its layers")
        for header in sorted(set(layers) - headers):
            found.append(f"{header}: in a layer of {part}, but no such header")
    return found


if __name__ == "__main__":
    sys.exit(main())
