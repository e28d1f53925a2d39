#!/usr/bin/env python3
"""Checks that the engine reads the caller's input and never writes it.

The engine's entry points take the input and the catalogue as const references, so a write into
them from engine/ does not compile, and engine/ compiles with -Werror=cast-qual, so a cast that
drops the const does not compile either. What keeps the rest true is checked here over the sources
of src/engine and the engine's internal headers (internal/engine):
- every ProjectInput and ProductCatalog reference or pointer is const, however the type is spelled
  (a `using` or `typedef` alias of it counts as the type);
- no const_cast and no mutable member, which would let a const input be written.
The scan works on its own Document (a trial state made from the input), which it may write. What the
public headers let a caller hand in is read from the compiler by scripts/check-engine-surface.py.
Prints every finding with its file and line and exits 1; exits 0 when there is none.

Usage: check-engine-input.py [--src DIR] [--internal DIR]
"""
import argparse
import pathlib
import re
import sys

READ_ONLY_TYPES = ("ProjectInput", "ProductCatalog")
LOOPHOLE = re.compile(r"\b(const_cast|mutable)\b")
ALIAS_USING = re.compile(r"\busing\s+(\w+)\s*=\s*(?:struct\s+|class\s+)?(?:::)?(\w+)\s*;")
ALIAS_TYPEDEF = re.compile(r"\btypedef\s+(?:struct\s+|class\s+)?(?:::)?(\w+)\s+(\w+)\s*;")


def code_of(line: str) -> str:
    """The line without its // comment."""
    return line.split("//", 1)[0]


def without_comments(text: str) -> str:
    """The text with its comments blanked, lines kept where they were."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return "\n".join(code_of(line) for line in text.splitlines())


def aliases(texts: list[str], names: tuple[str, ...]) -> set[str]:
    """The names and every alias that stands for one of them (an alias of an alias too)."""
    found = set(names)
    pairs = []
    for text in texts:
        pairs += [(new, old) for new, old in ALIAS_USING.findall(text)]
        pairs += [(new, old) for old, new in ALIAS_TYPEDEF.findall(text)]
    grew = True
    while grew:
        grew = False
        for new, old in pairs:
            if old in found and new not in found:
                found.add(new)
                grew = True
    return found


def mutable_reference(names: set[str]) -> re.Pattern:
    """A reference or pointer to one of the types that is not const."""
    spelled = "|".join(sorted(re.escape(n) for n in names))
    return re.compile(r"(?<![\w])(?<!const )(?:::)?(" + spelled + r")\s*[&*]")


def findings(src: pathlib.Path, internal: pathlib.Path) -> list[str]:
    files = [f for folder in (src / "engine", internal / "engine") for f in sorted(folder.rglob("*"))
             if f.suffix in {".h", ".cpp"} and f.is_file()]
    texts = {f: without_comments(f.read_text(encoding="utf-8", errors="replace")) for f in files}
    read_only = mutable_reference(aliases(list(texts.values()), READ_ONLY_TYPES))
    found = []
    for file, code in texts.items():
        base = src if file.is_relative_to(src) else internal
        relative = f"{base.name}/{file.relative_to(base).as_posix()}"
        for number, line in enumerate(code.splitlines(), 1):
            taken = read_only.search(line)
            if taken:
                found.append(f"{relative}:{number}: a {taken.group(1)} taken mutable: {line.strip()}")
            if LOOPHOLE.search(line):
                found.append(f"{relative}:{number}: a way past const: {line.strip()}")
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--internal", type=pathlib.Path, default=None,
                        help="the folder of the parts' internal headers (default: SRC/../internal)")
    args = parser.parse_args()
    found = findings(args.src, args.internal or args.src.parent / "internal")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} place(s) in engine/ could write the caller's input.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
