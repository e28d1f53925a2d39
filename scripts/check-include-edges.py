#!/usr/bin/env python3
"""Checks the #include lines of the sources against the allowed include edges between folders.

Each folder below src/ is one part (src/platform/<layer> are parts of their own). An include of a
header of another part is an edge "from -> to", however the include is written ("part/...",
<part/...>, or a path relative to the includer such as "../part/..."); it must be listed in the
edges file, one edge a line ("engine model"), '#' starting a comment. A line may also name a single
source file as the starting point ("app/main.cpp qt"). A line "public part/Header.h" names a public
header of its part: once a part has one, code of the other parts includes only its public headers,
and a public header includes no other header of its own part (which would hand that one to every
includer). The internal headers of a part (internal/<part>/, spelled "<part>/X.h" as well) are read
with the part's sources.
Prints every edge that is not allowed, and every include of a part's header that is not public, with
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


def read_edges(path: pathlib.Path) -> tuple[set[tuple[str, str]], dict[str, set[str]]]:
    """The allowed edges, and the public headers of each part that names any."""
    edges = set()
    public: dict[str, set[str]] = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.replace("->", " ").split()
        if len(words) != 2:
            raise SystemExit(f"{path}:{number}: expected 'from to' or 'public part/Header.h', got: {line}")
        if words[0] == "public":
            public.setdefault(part_of(words[1]), set()).add(words[1])
            continue
        edges.add((words[0], words[1]))
    return edges, public


def included_header(src: pathlib.Path, file: pathlib.Path, header: str, parts: set[str]) -> str | None:
    """The header an include names, as a path below src/, or None for a header of the includer's own
    folder or of no part (a standard or system header)."""
    if header.startswith(("./", "../")):
        resolved = pathlib.Path(os.path.normpath(file.parent / header))
        try:
            header = resolved.relative_to(src).as_posix()
        except ValueError:
            return None
    if "/" not in header:
        return None
    return header if part_of(header) in parts else None


def violations(src: pathlib.Path, edges: set[tuple[str, str]], public: dict[str, set[str]],
               internal: pathlib.Path | None = None) -> list[str]:
    parts = {folder_part(p.relative_to(src).as_posix()) for p in src.rglob("*") if p.is_dir()}
    found = []
    roots = [src] + ([internal] if internal and internal.is_dir() else [])
    for root, file in [(root, f) for root in roots for f in sorted(root.rglob("*"))]:
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(root).as_posix()
        shown = f"{root.name}/{relative}"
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
            target = included_header(src, file, header, parts)
            target_part = part_of(target) if target else None
            if (target_part == source_part and relative in public.get(source_part, set())
                    and target not in public[source_part]):
                found.append(f"{shown}:{number}: public header {relative} includes {target}, which is not "
                             f"public ({written})")
                continue
            if target_part is None or target_part == source_part:
                continue
            if (source_part, target_part) not in edges and (relative, target_part) not in edges:
                found.append(f"{shown}:{number}: include edge {source_part} -> {target_part} "
                             f"is not allowed ({written})")
            elif target_part in public and target not in public[target_part]:
                found.append(f"{shown}:{number}: {target} is not a public header of {target_part} "
                             f"({written})")
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--edges", type=pathlib.Path, default=root / "src" / "include-edges.txt")
    parser.add_argument("--internal", type=pathlib.Path, default=None,
                        help="the folder of the parts' internal headers (default: SRC/../internal)")
    args = parser.parse_args()
    found = violations(args.src, *read_edges(args.edges), internal=args.internal or args.src.parent / "internal")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) cross folders along edges that {args.edges.name} does not allow.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
