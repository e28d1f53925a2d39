#!/usr/bin/env python3
"""Checks the engine's public surface as the compiler sees it.

The public headers of the engine (those src/include-edges.txt lists as `public`) are compiled on
their own, with src/ alone on the include path, and clang's dump of their declarations is read:
- they compile without the engine's internal headers (internal/engine/), so a public header that
  includes one fails here as it fails every includer outside the engine;
- every function and function template they declare (members of their classes and namespaces
  included) is named in the list of entry points (src/engine-public-functions.txt), and every entry
  of the list is still declared: a new entry point is seen where the list is reviewed;
- no parameter, template default, variable or field they declare reaches the whole document, the
  input or the catalogue mutable, however the type is spelled (an alias, a template default,
  std::span, std::reference_wrapper, a trait that drops the const), but the hooks of the
  calculation's rules (CALLBACK_CLASSES), which the engine calls on a trial document of its own.
Prints every finding and exits 1; exits 0 when there is none. With --write-list it writes the list
of what the headers declare instead (for review in the change that adds an entry point).

Usage: check-engine-surface.py [--src DIR] [--edges FILE] [--list FILE] [--compiler CLANG] [--write-list]
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

READ_ONLY_TYPES = ("Document", "ProjectInput", "ProductCatalog")
# Classes of the public headers whose member functions the engine calls with its own trial
# document, with the reason.
CALLBACK_CLASSES = {
    "DesignRules": "the rules the calculation runs on its trial document; a test puts its own in place",
}
FUNCTION_KINDS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
                  "CXXConversionDecl", "CXXDeductionGuideDecl"}
SCOPE_KINDS = {"NamespaceDecl", "CXXRecordDecl", "ClassTemplateDecl", "LinkageSpecDecl"}
TYPED_KINDS = {"ParmVarDecl", "VarDecl", "FieldDecl", "NonTypeTemplateParmDecl", "TemplateArgument"}
# Traits whose result is their argument without its const.
CONST_DROPPING = re.compile(r"\b(?:remove_const|remove_cv|remove_cvref|decay)(?:_t)?\s*<$")
NODE = re.compile(r"^((?:[| ] )*)[|`]-(\w+)(.*)$")
# A source location that names its file (clang names a file where it differs from the last one).
LOCATION = re.compile(r"(?:<|, )(?!line:|col:)([^<>,\s']+):\d+:\d+")
QUOTED = re.compile(r"'([^']*)'")


class Node:
    def __init__(self, depth: int, kind: str, text: str, file: str | None):
        self.depth, self.kind, self.text, self.file = depth, kind, text, file
        self.children: list["Node"] = []

    def name(self) -> str:
        """The declared name: the word before the type, the record's name, or the last word."""
        if self.kind in ("CXXRecordDecl", "ClassTemplateDecl") or "'" not in self.text:
            words = self.text.split()
            for keyword in ("class", "struct", "union"):
                if keyword in words and words.index(keyword) + 1 < len(words):
                    return words[words.index(keyword) + 1]
            words = [w for w in words if w not in ("definition", "inline")]
            return words[-1] if words and not words[-1].startswith(("col:", "line:", "<", "0x")) else ""
        return self.text.split("'", 1)[0].split()[-1]

    def types(self) -> list[str]:
        """The type as the header spells it and, where clang gives it, desugared."""
        found = QUOTED.findall(self.text)
        return found[:2] if self.kind != "FunctionTemplateDecl" else []

    def implicit(self) -> bool:
        return " implicit " in f" {self.text} "


def public_headers(edges: pathlib.Path) -> list[str]:
    """The engine's public headers as the edges file lists them ("public engine/X.h")."""
    headers = []
    for line in edges.read_text(encoding="utf-8").splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) == 2 and words[0] == "public" and words[1].startswith("engine/"):
            headers.append(words[1])
    return headers


def dump(compiler: str, src: pathlib.Path, headers: list[str]) -> tuple[int, str, str]:
    """clang's AST dump of a file including every public header, with src/ alone on the path."""
    with tempfile.TemporaryDirectory() as tmp:
        unit = pathlib.Path(tmp) / "public_surface.cpp"
        unit.write_text("".join(f'#include "{h}"\n' for h in headers), encoding="utf-8")
        result = subprocess.run([compiler, "-std=c++20", "-fsyntax-only", "-fno-color-diagnostics", "-Xclang",
                                 "-ast-dump", "-I", str(src), str(unit)], capture_output=True, text=True)
    return result.returncode, result.stdout, result.stderr


def parse(text: str, wanted: dict[str, str]) -> tuple[list[Node], dict[str, str]]:
    """The top-level declarations made in the wanted files (path -> header name), and every type
    alias of the dump (name -> its type, desugared where clang gives it)."""
    roots: list[Node] = []
    aliases: dict[str, str] = {}
    stack: list[Node] = []
    current = None
    keep = False
    for line in text.splitlines():
        match = NODE.match(line)
        for file in LOCATION.findall(line):
            current = file
        if not match:
            continue
        depth = len(match.group(1)) // 2 + 1
        kind, rest = match.group(2), match.group(3)
        if kind in ("TypedefDecl", "TypeAliasDecl") and "'" in rest:
            spelled = QUOTED.findall(rest)
            aliases.setdefault(rest.split("'", 1)[0].split()[-1], spelled[-1])
        if depth == 1:
            keep = current in wanted
            stack = []
        if not keep:
            continue
        node = Node(depth, kind, rest, wanted.get(current))
        while stack and stack[-1].depth >= depth:
            stack.pop()
        if stack:
            stack[-1].children.append(node)
        else:
            roots.append(node)
        stack.append(node)
    return roots, aliases


def resolved(spelled: str, aliases: dict[str, str]) -> str:
    """The type with every alias that stands for a watched type replaced by what it stands for."""
    for _ in range(20):
        changed = False
        for word in set(re.findall(r"\b\w+\b", spelled)):
            target = aliases.get(word)
            if target is None or word in READ_ONLY_TYPES or not re.search(r"\b(?:" + "|".join(READ_ONLY_TYPES) + r")\b",
                                                                          target):
                continue
            spelled = re.sub(r"(?:\w+::)*\b" + re.escape(word) + r"\b", lambda _: target, spelled)
            changed = True
        if not changed:
            break
    return spelled


def mutable_watched(spelled: str) -> str | None:
    """The first watched type the spelled type reaches without const, or None."""
    for match in re.finditer(r"\b(" + "|".join(READ_ONLY_TYPES) + r")\b", spelled):
        before = spelled[:match.start()]
        if re.search(r"\bconst\s+(?:volatile\s+)?(?:struct\s+|class\s+)?(?:::)?$", before):
            # const, unless a trait around it takes the const away
            depth = 0
            inside_trait = False
            for i in range(len(before) - 1, -1, -1):
                if before[i] == ">":
                    depth += 1
                elif before[i] == "<":
                    if depth == 0:
                        if CONST_DROPPING.search(before[:i + 1]):
                            inside_trait = True
                            break
                    else:
                        depth -= 1
            if not inside_trait:
                continue
        return match.group(1)
    return None


def walk(nodes: list[Node], scope: list[str], aliases: dict[str, str], entries: set[tuple[str, str, str]],
         found: list[str]) -> None:
    for node in nodes:
        if node.implicit():
            continue
        if node.kind in SCOPE_KINDS:
            name = node.name() if node.kind != "LinkageSpecDecl" else ""
            walk(node.children, scope + ([name] if name else []), aliases, entries, found)
            continue
        hooks = any(s in CALLBACK_CLASSES for s in scope)
        qualified = "::".join(scope + [node.name()])
        if node.kind in FUNCTION_KINDS or node.kind == "FunctionTemplateDecl":
            function = node
            name = qualified
            if node.kind == "FunctionTemplateDecl":
                inner = [c for c in node.children if c.kind in FUNCTION_KINDS]
                if not inner:
                    continue
                function = inner[0]
                name = "template " + qualified
            entries.add((node.file, name, function.types()[0] if function.types() else ""))
            if hooks:
                continue
            checked = function.types()[:]
            for part in _subtree(node):
                if part.kind in TYPED_KINDS:
                    checked += part.types()
            for spelled in checked:
                reached = mutable_watched(resolved(spelled, aliases))
                if reached:
                    found.append(f"{node.file}: {name} takes {reached} mutable ('{spelled}')")
                    break
            continue
        if node.kind in ("VarDecl", "FieldDecl") and not hooks:
            for spelled in node.types():
                reached = mutable_watched(resolved(spelled, aliases))
                if reached:
                    found.append(f"{node.file}: {qualified} holds {reached} mutable ('{spelled}')")
                    break


def _subtree(node: Node):
    for child in node.children:
        yield child
        yield from _subtree(child)


def read_list(path: pathlib.Path) -> set[tuple[str, str, str]]:
    entries = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        header, name, spelled = line.split("\t")
        entries.add((header, name, spelled))
    return entries


def list_text(entries: set[tuple[str, str, str]]) -> str:
    return ("# The engine's entry points: every function and function template its public headers declare\n"
            "# (header, name, type as declared), as scripts/check-engine-surface.py reads them from the\n"
            "# compiler. A change that adds one adds its line here, where it is reviewed.\n" +
            "".join("\t".join(entry) + "\n" for entry in sorted(entries)))


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--edges", type=pathlib.Path, default=None,
                        help="the include edges with the engine's public headers (default: SRC/include-edges.txt)")
    parser.add_argument("--list", type=pathlib.Path, default=None,
                        help="the reviewed entry points (default: SRC/engine-public-functions.txt)")
    parser.add_argument("--compiler", default=shutil.which("clang++") or "clang++")
    parser.add_argument("--write-list", action="store_true")
    args = parser.parse_args()
    src = args.src.resolve()
    edges = args.edges or src / "include-edges.txt"
    listed_path = args.list or src / "engine-public-functions.txt"
    headers = public_headers(edges)
    if not headers:
        print(f"{edges}: lists no public header of the engine")
        return 1
    code, text, errors = dump(args.compiler, src, headers)
    if code != 0:
        print(errors.rstrip())
        print("The engine's public headers do not compile with src/ alone on the include path "
              "(an internal header of the engine included from one?).")
        return 1
    wanted = {str(src / h): h for h in headers}
    roots, aliases = parse(text, wanted)
    entries: set[tuple[str, str, str]] = set()
    found: list[str] = []
    walk(roots, [], aliases, entries, found)
    if args.write_list:
        listed_path.write_text(list_text(entries), encoding="utf-8")
        return 0
    listed = read_list(listed_path)
    for header, name, spelled in sorted(entries - listed):
        found.append(f"{header}: {name} '{spelled}' is not in {listed_path.name}: a new entry point is "
                     f"added there, where it is reviewed")
    for header, name, spelled in sorted(listed - entries):
        found.append(f"{listed_path.name}: {name} '{spelled}' ({header}) is no longer declared")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} finding(s) on the engine's public surface.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
