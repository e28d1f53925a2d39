#!/usr/bin/env python3
"""Checks that the panels (src/panels) and the project file's tables (src/storage) keep to their own
controls: a window looked up by name (`services().window(...)`, `s.window(...)`,
`(&s)->window(...)`) or cast to a panel class (`dynamic_cast<TForm...>`, `static_cast<TForm...>`)
is allowed only where the list file names it, with the reason. What one panel needs of another's
input it reads from the document; what must follow goes through the main window's follow-up table
or the panel services.

A window's files (panels/Form_03_Beton.*, or panels/Form_07_* of the loads window) include no
other window's header either, however the include is written: a panel that cannot name another
window's class cannot reach its controls. The panels' binding tables and the bolt grid, which serve
every window, are no window's files.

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

LOOKUP = re.compile(r"(?:\.|->)\s*window\s*\(|(?:dynamic|static|reinterpret)_cast\s*<\s*(?:const\s+)?TForm")
FOLDERS = ("panels", "storage")
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')
# The window a file of panels/ belongs to: Form_03 of Form_03_Beton.cpp, Form_09_1 of
# Form_09_1_Konsolenabmessungen.h, Form_07 of Form_07_LoadGrid.cpp, Form_Ergebnis of Form_Ergebnis.h.
WINDOW = re.compile(r"^(Form_(?:\d+(?:_\d(?=_))?|[A-Za-z]+))")


def window_of(name: str) -> str | None:
    match = WINDOW.match(name)
    return match.group(1) if match else None


def cross_window_includes(src: pathlib.Path) -> list[str]:
    """Includes of another window's header by a window's file of panels/."""
    found = []
    for file in sorted((src / "panels").rglob("Form_*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        own = window_of(file.name)
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            header = pathlib.PurePosixPath(include.group(1)).name
            other = window_of(header)
            if other and other != own:
                found.append(f"src/panels/{file.name}:{number}: includes the header of another window "
                             f"({include.group(1)})")
    return found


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
    problems += cross_window_includes(args.src)
    for number, relative, text in allowed:
        if number not in used:
            problems.append(f"{args.allowed.name}:{number}: no lookup left in src/{relative} holding: {text}")
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} place(s) of panels/ and storage/ reach another window past "
              f"{args.allowed.name}.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
