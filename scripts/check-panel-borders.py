#!/usr/bin/env python3
"""Checks that the panels (src/panels) and the project file's tables (src/storage) keep to their own
controls: a window looked up by name (`services().window(...)`, `s.window(...)`) or cast to a
panel class (`dynamic_cast<TForm...>`) is allowed only where the list file names it, with the
reason. What one panel needs of another's input it reads from the document; what must follow goes
through the main window's follow-up table or the panel services.

Each line of the list file is `path | text | reason`: the file below src/, a text the line holds,
and why the lookup stays. Prints every lookup the list does not name, and every entry of the list
that matches no line (a lookup since removed must leave the list too), and exits 1; exits 0 when
the two agree.

Usage: check-panel-borders.py [--src DIR] [--allowed FILE]
"""
import argparse
import pathlib
import re
import sys

LOOKUP = re.compile(r"\.window\(|dynamic_cast<\s*TForm")
FOLDERS = ("panels", "storage")
SOURCE_SUFFIXES = {".h", ".cpp"}


def read_allowed(path: pathlib.Path) -> list[tuple[int, str, str]]:
    allowed = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        pieces = [p.strip() for p in line.split("|")]
        if len(pieces) != 3 or not all(pieces):
            raise SystemExit(f"{path}:{number}: expected 'path | text | reason', got: {line}")
        allowed.append((number, pieces[0], pieces[1]))
    return allowed


def lookups(src: pathlib.Path) -> list[tuple[str, int, str]]:
    found = []
    for folder in FOLDERS:
        for file in sorted((src / folder).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            relative = file.relative_to(src).as_posix()
            text = file.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                if LOOKUP.search(line):
                    found.append((relative, number, line.strip()))
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--allowed", type=pathlib.Path, default=root / "src" / "panel-window-lookups.txt")
    args = parser.parse_args()
    allowed = read_allowed(args.allowed)
    used = set()
    problems = []
    for relative, number, line in lookups(args.src):
        match = next((entry for entry in allowed if entry[1] == relative and entry[2] in line), None)
        if match is None:
            problems.append(f"src/{relative}:{number}: looks up another window: {line}")
        else:
            used.add(match[0])
    for number, relative, text in allowed:
        if number not in used:
            problems.append(f"{args.allowed.name}:{number}: no lookup left in src/{relative} holding: {text}")
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} window lookup(s) of panels/ and storage/ disagree with {args.allowed.name}.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
