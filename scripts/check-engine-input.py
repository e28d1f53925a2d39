#!/usr/bin/env python3
"""Checks that the engine reads the caller's input and never writes it.

The engine's entry points take the input and the catalogue as const references, so a write into
them from engine/ does not compile, and engine/ compiles with -Werror=cast-qual, so a cast that
drops the const does not compile either. What keeps the rest true is checked here over the sources
of src/engine:
- every ProjectInput and ProductCatalog reference or pointer is const, however the type is spelled
  (a `using` or `typedef` alias of it counts as the type);
- no const_cast and no mutable member, which would let a const input be written;
- no function of the engine's public headers (those src/include-edges.txt lists as `public`) takes
  the whole document mutable, alias or not, but the hooks of the calculation's rules
  (CALLBACK_CLASSES), which the engine calls on a trial document of its own.
The scan works on its own Document (a trial state made from the input), which it may write.
Prints every finding with its file and line and exits 1; exits 0 when there is none.

Usage: check-engine-input.py [--src DIR] [--edges FILE]
"""
import argparse
import pathlib
import re
import sys

READ_ONLY_TYPES = ("ProjectInput", "ProductCatalog")
WHOLE_DOCUMENT = "Document"
LOOPHOLE = re.compile(r"\b(const_cast|mutable)\b")
# Classes of the public headers whose member functions the engine calls with its own trial
# document, with the reason.
CALLBACK_CLASSES = {
    "DesignRules": "the rules the calculation runs on its trial document; a test puts its own in place",
}
ALIAS_USING = re.compile(r"\busing\s+(\w+)\s*=\s*(?:struct\s+|class\s+)?(?:::)?(\w+)\s*;")
ALIAS_TYPEDEF = re.compile(r"\btypedef\s+(?:struct\s+|class\s+)?(?:::)?(\w+)\s+(\w+)\s*;")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)[^;{()]*\{")


def code_of(line: str) -> str:
    """The line without its // comment."""
    return line.split("//", 1)[0]


def without_comments(text: str) -> str:
    """The text with its comments blanked, lines kept where they were."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return "\n".join(code_of(line) for line in text.splitlines())


def public_headers(edges: pathlib.Path) -> list[str]:
    """The engine's public headers as the edges file lists them ("public engine/X.h")."""
    headers = []
    for line in edges.read_text(encoding="utf-8").splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) == 2 and words[0] == "public" and words[1].startswith("engine/"):
            headers.append(words[1])
    return headers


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


def enclosing_function(code: str, at: int) -> str | None:
    """The name before the innermost unclosed '(' before position `at` (the function whose
    parameter list holds it), or None outside a parameter list."""
    depth = 0
    for i in range(at - 1, -1, -1):
        if code[i] == ")":
            depth += 1
        elif code[i] == "(":
            if depth == 0:
                name = re.search(r"(~?\w+)\s*$", code[:i])
                return name.group(1) if name else None
            depth -= 1
        elif code[i] in ";{}" and depth == 0:
            return None
    return None


def enclosing_class(code: str, at: int) -> str | None:
    """The innermost class or struct whose body holds position `at`."""
    stack = []
    i = 0
    while i < at:
        head = CLASS_HEAD.match(code, i)
        if head and head.end() <= at:
            stack.append(head.group(1))
            i = head.end()
            continue
        if code[i] == "{":
            stack.append(None)
        elif code[i] == "}" and stack:
            stack.pop()
        i += 1
    named = [name for name in stack if name]
    return named[-1] if named else None


def findings(src: pathlib.Path, edges: pathlib.Path) -> list[str]:
    files = [f for f in sorted((src / "engine").rglob("*")) if f.suffix in {".h", ".cpp"} and f.is_file()]
    texts = {f: without_comments(f.read_text(encoding="utf-8", errors="replace")) for f in files}
    read_only = mutable_reference(aliases(list(texts.values()), READ_ONLY_TYPES))
    document = mutable_reference(aliases(list(texts.values()), (WHOLE_DOCUMENT,)))
    public = {src / header for header in public_headers(edges)}
    found = []
    for file, code in texts.items():
        relative = file.relative_to(src.parent).as_posix()
        lines = code.splitlines()
        for number, line in enumerate(lines, 1):
            taken = read_only.search(line)
            if taken:
                found.append(f"{relative}:{number}: a {taken.group(1)} taken mutable: {line.strip()}")
            if LOOPHOLE.search(line):
                found.append(f"{relative}:{number}: a way past const: {line.strip()}")
        if file not in public:
            continue
        for match in document.finditer(code):
            number = code.count("\n", 0, match.start()) + 1
            owner = enclosing_class(code, match.start())
            if owner in CALLBACK_CLASSES:
                continue
            function = enclosing_function(code, match.start()) or "a declaration"
            found.append(f"{relative}:{number}: {function} takes the whole document mutable "
                         f"({match.group(1)}): {lines[number - 1].strip()}")
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--edges", type=pathlib.Path, default=None,
                        help="the include edges with the engine's public headers (default: SRC/include-edges.txt)")
    args = parser.parse_args()
    edges = args.edges or args.src / "include-edges.txt"
    if not public_headers(edges):
        print(f"{edges}: lists no public header of the engine")
        return 1
    found = findings(args.src, edges)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} place(s) in engine/ could write the caller's input.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
