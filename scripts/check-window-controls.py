#!/usr/bin/env python3
"""Checks that no window hands its controls out by type. The controls of every window (a class
derived from ui::Form) are private members, and so are the panel windows' event handlers, so the
compiler refuses `window.E_Lange` from any other class however it is spelled; what stays open is the
window's own public face. This check reads that face as the compiler sees it: clang-query on one
unit that includes every header of src/ (but the Qt backend's, src/qt, which declares no window),
with the include paths and definitions of the build's commands for src/ (compile_commands.json), and
reports, in every window declared below src/:
- a public member function whose return type refers to a control (a reference or a pointer to a
  control, a class template over one such as std::pair<ui::Edit*, int> or std::vector<ui::Edit*>,
  a struct with a member of that kind), whatever the spelling (auto, an alias);
- a public data member, static or not, of such a type;
- a friend declaration.
A control is a class derived from ui::Control that is not a window; a window handing out itself or
another window is no control handed out. Tests reach a control by its name on the form
(`ui::Form::get`).

Prints every such member with its file and line and exits 1; exits 0 when there is none, and 2 when
the unit does not compile.

Usage: check-window-controls.py --compile-commands FILE [--clang-query PROGRAM] [--headers-first DIR]
  --headers-first puts DIR before src/ on the include path, so a copy of a header there (as
  DIR/panels/X.h) is read in its place (the script's own test plants into such copies); DIR's path
  ends in src/.
"""
import argparse
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT_WITH_ARGUMENT = {"-I", "-isystem", "-D", "-include"}

QUERY = r"""
set output diag
let control cxxRecordDecl(isSameOrDerivedFrom("::ui::Control"), unless(isSameOrDerivedFrom("::ui::Form")))
let handle qualType(hasCanonicalType(anyOf(references(control), pointsTo(control))))
let holder qualType(hasCanonicalType(hasDeclaration(cxxRecordDecl(anyOf(has(fieldDecl(hasType(handle))), classTemplateSpecializationDecl(hasAnyTemplateArgument(refersToType(anyOf(handle, qualType(hasCanonicalType(hasDeclaration(control))))))))))))
let window cxxRecordDecl(isExpansionInFileMatching("/src/"), isDerivedFrom("::ui::Form"))
match cxxMethodDecl(isPublic(), unless(isImplicit()), ofClass(window), returns(anyOf(handle, holder))).bind("accessor")
match fieldDecl(isPublic(), hasParent(window), hasType(anyOf(handle, holder))).bind("member")
match varDecl(isPublic(), hasParent(window), hasType(anyOf(handle, holder))).bind("member")
match friendDecl(hasParent(window)).bind("friend")
"""
BOUND = re.compile(r'^(.+?):(\d+):\d+: note: "(accessor|member|friend)" binds here')
WHAT = {
    "accessor": "a public member function hands out a control",
    "member": "a public data member refers to a control",
    "friend": "a friend reaches the window's controls",
}


def source_flags(compile_commands: pathlib.Path) -> list[str]:
    """The include paths, definitions and language standard of the build's commands for src/, each
    once, in their first order."""
    flags: list[list[str]] = []
    for entry in json.loads(compile_commands.read_text(encoding="utf-8")):
        built = pathlib.PurePosixPath(entry["file"])
        if not (str(built).startswith(str(ROOT / "src") + "/") or "/Unity/" in str(built) and "/src/" in str(built)):
            continue
        words = entry.get("arguments") or shlex.split(entry["command"])
        i = 0
        while i < len(words):
            word = words[i]
            if word in KEPT_WITH_ARGUMENT and i + 1 < len(words):
                flag = [word, words[i + 1]]
                i += 2
            elif word.startswith(("-I", "-D", "-std=", "-isystem")):
                flag = [word]
                i += 1
            else:
                i += 1
                continue
            if flag not in flags:
                flags.append(flag)
    if not flags:
        raise SystemExit(f"no source of src/ in {compile_commands}")
    return [word for flag in flags for word in flag]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--compile-commands", required=True, type=pathlib.Path)
    parser.add_argument("--clang-query", default="clang-query")
    parser.add_argument("--headers-first", type=pathlib.Path)
    args = parser.parse_args()

    flags = source_flags(args.compile_commands)
    if args.headers_first:
        flags = ["-I", str(args.headers_first.resolve())] + flags
    src = ROOT / "src"
    headers = sorted(p.relative_to(src).as_posix() for p in src.rglob("*.h") if p.relative_to(src).parts[0] != "qt")
    with tempfile.TemporaryDirectory() as tmp:
        unit = pathlib.Path(tmp) / "EveryHeader.cpp"
        unit.write_text("".join(f'#include "{h}"\n' for h in headers), encoding="utf-8")
        query = pathlib.Path(tmp) / "query.txt"
        query.write_text(QUERY, encoding="utf-8")
        result = subprocess.run([args.clang_query, "-f", str(query), str(unit), "--", *flags],
                                capture_output=True, text=True)
    output = result.stdout + result.stderr
    errors = [line for line in output.splitlines() if ": error:" in line or line.startswith("Error ")]
    if result.returncode != 0 or errors:
        print("the headers could not be read:", *(errors or [output[-2000:]]), sep="\n", file=sys.stderr)
        return 2

    found = sorted({(m.group(1), int(m.group(2)), m.group(3))
                    for m in map(BOUND.match, output.splitlines()) if m})
    for path, line, kind in found:
        try:
            shown = os.path.relpath(path, ROOT)
        except ValueError:
            shown = path
        code = pathlib.Path(path).read_text(encoding="utf-8").splitlines()[line - 1].strip()
        print(f"{shown}:{line}: {WHAT[kind]}: {code}")
    if found:
        print(f"{len(found)} way(s) to a window's controls by type; a test finds a control by its name "
              "(ui::Form::get), another part asks the window for a value or a named step.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
