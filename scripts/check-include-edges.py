#!/usr/bin/env python3
"""Checks the #include lines of the sources against the allowed include edges between folders.

Each folder below src/ is one part (src/platform/<layer> are parts of their own). An include of a
header of another part is an edge "from -> to", however the include is written ("part/...",
<part/...>, or a path relative to the includer such as "../part/..."); it must be listed in the
edges file, one edge a line ("engine model"), '#' starting a comment. A line may also name a single
source file as the starting point ("app/main.cpp qt"). Prints every edge that is not allowed with
its file and line and exits 1; exits 0 when all are allowed.

Usage: check-include-edges.py [--src DIR] [--edges FILE]
"""
import argparse
import os
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def part_of(relative: str) -> str:
    """The part a file path below src/ belongs to: its first folder, or platform/<layer>."""
    pieces = relative.split("/")
    if pieces[0] == "platform" and len(pieces) > 2:
        return "platform/" + pieces[1]
    return pieces[0]


def folder_part(relative: str) -> str:
    """The part a folder below src/ belongs to ("platform" alone holds no code of its own)."""
    return part_of(relative + "/")


def read_edges(path: pathlib.Path) -> set[tuple[str, str]]:
    edges = set()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.replace("->", " ").split()
        if len(words) != 2:
            raise SystemExit(f"{path}:{number}: expected 'from to', got: {line}")
        edges.add((words[0], words[1]))
    return edges


def included_part(src: pathlib.Path, file: pathlib.Path, header: str, parts: set[str]) -> str | None:
    """The part an include names, or None for a header of the includer's own folder or of no part
    (a standard or system header)."""
    if header.startswith(("./", "../")):
        resolved = pathlib.Path(os.path.normpath(file.parent / header))
        try:
            header = resolved.relative_to(src).as_posix()
        except ValueError:
            return None
    if "/" not in header:
        return None
    target = part_of(header)
    return target if target in parts else None


def violations(src: pathlib.Path, edges: set[tuple[str, str]]) -> list[str]:
    parts = {folder_part(p.relative_to(src).as_posix()) for p in src.rglob("*") if p.is_dir()}
    found = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        if "/" not in relative:
            continue
        source_part = part_of(relative)
        text = file.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1) or match.group(2)
            written = f'"{header}"' if match.group(1) else f"<{header}>"
            target_part = included_part(src, file, header, parts)
            if target_part is None or target_part == source_part:
                continue
            if (source_part, target_part) in edges or (relative, target_part) in edges:
                continue
            found.append(f"src/{relative}:{number}: include edge {source_part} -> {target_part} "
                         f"is not allowed ({written})")
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--edges", type=pathlib.Path, default=root / "src" / "include-edges.txt")
    args = parser.parse_args()
    found = violations(args.src, read_edges(args.edges))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) cross folders along edges that {args.edges.name} does not allow.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
