#!/usr/bin/env python3
"""Checks the border around each window of the panels (src/panels) from the headers the compiler
reads, not from the text of the include lines: every source file of src/panels is run through the
preprocessor with its own command of the build's compile_commands.json (-MM and -H, so a header
reached through another header or through `#include MACRO` counts as one the file reads).

- A window's file (panels/Form_03_Beton.*, or panels/Form_07_* of the loads window) reads no other
  window's header. A file that belongs to windows without their name (OWNERS) is the file of those
  windows: the bolt grid of the general bracket's dimension window. A window's file may read such a
  file's header, since it is its own; such a file may read no other window's header.
- Any other file of src/panels (RuleViews.cpp, DocumentView.cpp, BindingTable.cpp, ...) reads no
  window's header at all.

A panel that cannot name another window's class cannot reach its controls; what the panel services
hand out (PanelServices::ShowDocumentIn returns nothing) holds no window either, so the compiler
refuses a cast to one.

The project file's tables (src/storage) include no header of panels/ at all: src/include-edges.txt
gives storage no edge to panels, and the include check (check-include-edges.py) holds it.

Prints every problem and exits 1; exits 0 when there is none.

Usage: check-panel-borders.py --compile-commands FILE [--src DIR]
  --src names a copy of the source tree to check with the build's commands (the paths of the tree
  the build was configured from are replaced by the copy's).
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from build_commands import Commands  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".h", ".cpp"}
# The window a file of panels/ belongs to: Form_03 of Form_03_Beton.cpp, Form_10 of
# Form_10_KonsolenBelastung.h, Form_07 of Form_07_LoadGrid.cpp, Form_Ergebnis of Form_Ergebnis.h.
WINDOW = re.compile(r"^(Form_(?:\d+(?:_\d(?=_))?|[A-Za-z]+))")
# Files of panels/ that belong to windows without bearing their name.
OWNERS = {
    "BoltGrid.cpp": ("Form_09",),
}


def windows_of(name: str) -> frozenset[str]:
    if name in OWNERS:
        return frozenset(OWNERS[name])
    match = WINDOW.match(name)
    return frozenset({match.group(1)}) if match else frozenset()


def headers_read(commands: Commands, source: pathlib.Path) -> tuple[list[tuple[str, list[str]]] | None, str]:
    """The headers the source reads, each with the headers it is reached through, or None and why."""
    found = commands.command(source)
    if found is None:
        return None, "has no compile command in the build (build it, or add it to its library)"
    words, directory = found
    # -MM: the headers read, outside the system's; -H: the tree of includes that reaches each.
    result = subprocess.run(words[:-1] + ["-MM", "-H", words[-1]], cwd=directory, capture_output=True, text=True)
    if result.returncode != 0:
        return None, "does not preprocess: " + result.stderr.strip().splitlines()[-1]
    # -H names every header opened, also one that a `#pragma GCC system_header` keeps out of -MM; a
    # header is known by its real path, not by a link's name.
    listed = result.stdout.replace("\\\n", " ").split(":", 1)[1].split()[1:]
    chain: list[str] = []
    read: dict[str, list[str]] = {}
    for line in result.stderr.splitlines():
        tree = re.match(r"^(\.+) (.+)$", line)
        if not tree:
            continue
        depth = len(tree.group(1))
        path = os.path.realpath(os.path.join(directory, tree.group(2)))
        del chain[depth - 1:]
        read.setdefault(path, list(chain))
        chain.append(path)
    for header in listed:
        read.setdefault(os.path.realpath(os.path.join(directory, header)), [])
    return sorted(read.items()), ""


def in_panels(path: str, src: pathlib.Path) -> pathlib.Path | None:
    try:
        relative = pathlib.Path(path).relative_to(src / "panels")
    except ValueError:
        return None
    return relative if len(relative.parts) == 1 else None


def border_problems(src: pathlib.Path, commands: Commands) -> list[str]:
    sources = sorted(f for f in (src / "panels").glob("*.cpp") if f.is_file())
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda f: headers_read(commands, f), sources))
    problems = []
    for source, (read, why) in zip(sources, results):
        name = f"src/panels/{source.name}"
        if read is None:
            problems.append(f"{name}: {why}")
            continue
        own = windows_of(source.name)
        for header, chain in read:
            relative = in_panels(header, src)
            if relative is None or relative.suffix != ".h":
                continue
            owners = windows_of(relative.name)
            if not owners or (own and own <= owners):
                continue
            through = ""
            if chain:
                through = " through " + ", ".join(os.path.relpath(c, src) for c in chain)
            if own:
                problems.append(f"{name}: reads panels/{relative.name}, the header of another window "
                                f"({', '.join(sorted(owners))}){through}")
            else:
                problems.append(f"{name}: reads panels/{relative.name}, the header of a window "
                                f"({', '.join(sorted(owners))}), and is no file of a window{through}")
    return problems



def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compile-commands", type=pathlib.Path, required=True)
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "src")
    args = parser.parse_args()
    src = args.src.resolve()
    commands = Commands(args.compile_commands, ROOT / "src", src)
    problems = border_problems(src, commands)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} place(s) of panels/ reach another window.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
