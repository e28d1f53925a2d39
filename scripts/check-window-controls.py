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
- a public member function that hands a control out through its signature: a control inside a
  template argument however deep (a callback taking one, std::optional<std::reference_wrapper<...>>),
  an out-parameter to one (ui::Edit*&), a member template whose parameter defaults to one, or a
  returned lambda that returns one (ALLOWED lists the members that do so on purpose);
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
enable output dump
match cxxMethodDecl(isPublic(), unless(isImplicit()), ofClass(window)).bind("signature")
match functionTemplateDecl(isPublic(), hasParent(window)).bind("signature")
"""
BOUND = re.compile(r'^(.+?):(\d+):\d+: note: "(accessor|member|friend|signature)" binds here')
WHAT = {
    "accessor": "a public member function hands out a control",
    "member": "a public data member refers to a control",
    "friend": "a friend reaches the window's controls",
    "signature": "a public member function hands out a control through its signature",
}
# Public members that hand a control out on purpose, by file and name, each with its reason; an entry
# goes when its member does.
ALLOWED = {
    ("src/storage/Form_01_Projektverwaltung.h", "DockIntoCategoryPanel"):
        "the tree window hands its tree to the main window's category panel to be docked",
}
# A control's class as clang prints a type ("ui::Edit", "const ui::ComboBox").
CONTROL_NAME = re.compile(r"\bui::(?!Form\b)([A-Z]\w*)\b")
QUOTED = re.compile(r"'([^']*)'")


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


def control_classes(args, flags: list[str]) -> set[str]:
    """The names (in ui::) of the classes derived from ui::Control that are not windows."""
    query = ('set output dump\nmatch cxxRecordDecl(isDefinition(), isSameOrDerivedFrom("::ui::Control"), '
             'unless(isSameOrDerivedFrom("::ui::Form")), hasParent(namespaceDecl(hasName("ui"))))\n')
    with tempfile.TemporaryDirectory() as tmp:
        unit = pathlib.Path(tmp) / "Controls.cpp"
        unit.write_text('#include "platform/ui/Controls.h"\n', encoding="utf-8")
        (pathlib.Path(tmp) / "query.txt").write_text(query, encoding="utf-8")
        result = subprocess.run([args.clang_query, "-f", str(pathlib.Path(tmp) / "query.txt"), str(unit), "--",
                                 *flags], capture_output=True, text=True)
    names = set(re.findall(r"^CXXRecordDecl .* (?:class|struct) (\w+) definition$", result.stdout, re.M))
    if not names:
        raise SystemExit("no control class found in platform/ui/Controls.h")
    return names


def hands_out(dump: list[str], controls: set[str]) -> bool:
    """Whether a public member function's declaration (its dump) hands out a control through its
    signature: a control inside a template argument of its parameters or its result (a callback that
    takes one, std::optional<std::reference_wrapper<ui::Edit>>), an out-parameter to one (ui::Edit*&,
    ui::Edit**), a template parameter that defaults to one, or a returned lambda that returns one. A
    parameter that takes a control in (ui::Control&) is no way out."""
    def controls_in(text: str) -> bool:
        return any(m.group(1) in controls for m in CONTROL_NAME.finditer(text))

    head = []
    for line in dump:
        head.append(line)
        if line.lstrip("|-` ").startswith("CXXMethodDecl"):
            break
    for line in head:
        for type_text in QUOTED.findall(line):
            if ("TemplateTypeParmDecl" in line or "TemplateArgument" in line) and controls_in(type_text):
                return True
            for m in CONTROL_NAME.finditer(type_text):
                before = type_text[:m.start()]
                if m.group(1) in controls and before.count("<") > before.count(">"):
                    return True
            if re.search(r"\bui::\w+ \*(?:&|\*)", type_text) and controls_in(type_text):
                return True
    if head and "(lambda at" in head[-1]:
        return any("operator()" in line and controls_in(" ".join(QUOTED.findall(line))) for line in dump)
    return False


def bound_members(output: str, controls: set[str]) -> set[tuple[str, int, str]]:
    """Every member the query bound, as (file, line, kind); a "signature" binding only when its
    declaration hands out a control (hands_out)."""
    found = set()
    for block in re.split(r"^Match #\d+:$", output, flags=re.M):
        lines = block.splitlines()
        marks = [m for m in map(BOUND.match, lines) if m]
        if not marks:
            continue
        mark = marks[0]
        if mark.group(3) == "signature":
            start = next((i for i, line in enumerate(lines) if line.startswith('Binding for "signature"')), None)
            if start is None or not hands_out(lines[start + 1:], controls):
                continue
        found.add((mark.group(1), int(mark.group(2)), mark.group(3)))
    # one report a line: the accessor's own kind where a signature says the same
    lines_seen: dict[tuple[str, int], str] = {}
    for path, line, kind in sorted(found, key=lambda f: f[2] == "signature"):
        lines_seen.setdefault((path, line), kind)
    return {(path, line, kind) for (path, line), kind in lines_seen.items()}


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

    found = sorted(bound_members(output, control_classes(args, flags)))
    reported = 0
    for path, line, kind in found:
        try:
            shown = os.path.relpath(path, ROOT)
        except ValueError:
            shown = path
        code = pathlib.Path(path).read_text(encoding="utf-8").splitlines()[line - 1].strip()
        if any(shown == file and re.search(rf"\b{name}\(", code) for file, name in ALLOWED):
            continue
        reported += 1
        print(f"{shown}:{line}: {WHAT[kind]}: {code}")
    if reported:
        print(f"{reported} way(s) to a window's controls by type; a test finds a control by its name "
              "(ui::Form::get), another part asks the window for a value or a named step.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
