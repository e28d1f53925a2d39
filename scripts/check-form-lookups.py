#!/usr/bin/env python3
"""Checks that no part finds another window's control by its name. `ui::Form::findControl`,
`find<T>`, `get<T>` and `controls()` serve the window itself (a call on `this`), the platform layer
that renders and binds a form (src/platform, src/qt), the routines that apply a window's own tables
to the form the window passes them (ALLOWED below) and the tests. Any other call in src/ is a read
of a window's control from outside it, which the window should answer by a named step or the
document by a member.

The check reads the calls as the compiler sees them: clang-query on every source of src/ outside
the platform layer, with its own command of the build (compile_commands.json; a batched library's
batch files), so a call through an alias, a macro, a template or a lambda counts as what it calls.

Prints every such call with its file and line and exits 1; exits 0 when there is none, and 2 when a
source does not compile.

Usage: check-form-lookups.py --compile-commands FILE [--clang-query PROGRAM] [--list-allowed]
                             [--plant FILE --as PATH]
  --plant checks FILE alone, compiled with the command of the sources of PATH's folder (of src/app
  for the platform layer) and judged as if it stood at PATH (a path below src/); the script's own
  test plants calls this way.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
# The platform layer renders and binds a form by its controls.
PLATFORM = ("platform/", "qt/")
# Files that may look up controls by name on a form that is not `this`, each with its reason.
ALLOWED = {
    # Routines a window passes itself to, applying its own tables to its own controls.
    "panels/BindingTable.cpp": "the binding rows of a window, applied to the window",
    "panels/ControlReset.cpp": "the reset rows of a window, applied to the window",
    "panels/DocumentView.cpp": "the events a window holds while it shows the document",
    "panels/PanelChoiceRows.cpp": "the choice rows of a window, applied to the window",
    "texts/FormTexts.cpp": "the language texts of a window, applied to its controls by name",
}
LOOKUPS = ("findControl", "find", "get", "controls")
QUERY = """
set output diag
match cxxMemberCallExpr(callee(cxxMethodDecl(hasAnyName({names}), ofClass(hasName("::ui::Form")))), unless(on(cxxThisExpr()))).bind("lookup")
""".format(names=", ".join(f'"{n}"' for n in LOOKUPS))
BOUND = re.compile(r'^(.+?):(\d+):\d+: note: "lookup" binds here')
KEPT_WITH_ARGUMENT = {"-I", "-isystem", "-D", "-include"}


def flags_of(entry: dict) -> list[str]:
    """The include paths, definitions and language standard of one build command."""
    words = entry.get("arguments") or shlex.split(entry["command"])
    out: list[str] = []
    i = 0
    while i < len(words):
        word = words[i]
        if word in KEPT_WITH_ARGUMENT and i + 1 < len(words):
            out += [word, words[i + 1]]
            i += 2
            continue
        if word.startswith(("-I", "-D", "-std=", "-isystem")):
            out.append(word)
        i += 1
    return out


def part_of(path: str) -> str | None:
    """The src/ folder a built file belongs to (a batch file by its library's folder)."""
    p = pathlib.PurePosixPath(path).as_posix()
    if p.startswith(str(SRC) + "/"):
        return pathlib.PurePosixPath(p).relative_to(SRC.as_posix()).parts[0]
    match = re.search(r"/src/([^/]+)/CMakeFiles/[^/]+/Unity/", p)
    return match.group(1) if match else None


def units(compile_commands: pathlib.Path) -> list[tuple[str, list[str]]]:
    """Every compiled file of src/ outside the platform layer, with its flags."""
    found = []
    for entry in json.loads(compile_commands.read_text(encoding="utf-8")):
        part = part_of(entry["file"])
        if part is None or part + "/" in PLATFORM:
            continue
        found.append((entry["file"], flags_of(entry)))
    if not found:
        raise SystemExit(f"no source of src/ in {compile_commands}")
    return found


def run_query(clang_query: str, query: pathlib.Path, files: list[str], flags: list[str]) -> tuple[int, str]:
    result = subprocess.run([clang_query, "-f", str(query), *files, "--", *flags], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def shown_path(path: str, plant: tuple[str, str] | None) -> str:
    if plant and os.path.realpath(path) == os.path.realpath(plant[0]):
        return "src/" + plant[1]
    try:
        return os.path.relpath(path, ROOT)
    except ValueError:
        return path


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--compile-commands", required=True, type=pathlib.Path)
    parser.add_argument("--clang-query", default="clang-query")
    parser.add_argument("--plant", type=pathlib.Path)
    parser.add_argument("--as", dest="plant_as")
    parser.add_argument("--list-allowed", action="store_true",
                        help="also print the lookups of the allowed files (they do not fail the check)")
    args = parser.parse_args()

    every = units(args.compile_commands)
    plant = None
    if args.plant:
        if not args.plant_as:
            parser.error("--plant needs --as")
        folder = pathlib.PurePosixPath(args.plant_as).parts[0]
        flags = next((f for file, f in every if part_of(file) == folder),
                     next((f for file, f in every if part_of(file) == "app"), None))
        if flags is None:
            raise SystemExit(f"no source of src/app in {args.compile_commands}")
        plant = (str(args.plant.resolve()), args.plant_as)
        groups = {tuple(flags): [plant[0]]}
    else:
        groups: dict[tuple[str, ...], list[str]] = {}
        for file, flags in every:
            groups.setdefault(tuple(flags), []).append(file)

    with tempfile.TemporaryDirectory() as tmp:
        query = pathlib.Path(tmp) / "query.txt"
        query.write_text(QUERY, encoding="utf-8")
        jobs = []
        for flags, files in groups.items():
            for i in range(0, len(files), 8):
                jobs.append((files[i:i + 8], list(flags)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(4, os.cpu_count() or 1))) as pool:
            results = list(pool.map(lambda job: run_query(args.clang_query, query, *job), jobs))

    found: set[tuple[str, int]] = set()
    for code, output in results:
        errors = [line for line in output.splitlines() if ": error:" in line or line.startswith("Error ")]
        if code != 0 or errors:
            print("a source could not be read:", *(errors or [output[-2000:]]), sep="\n", file=sys.stderr)
            return 2
        for m in map(BOUND.match, output.splitlines()):
            if m:
                found.add((shown_path(m.group(1), plant), int(m.group(2)), m.group(1)))
    reported = []
    for shown, line, real in sorted(found):
        if not shown.startswith("src/"):
            continue
        inside = shown[len("src/"):]
        if inside.startswith(PLATFORM):
            continue
        if inside in ALLOWED:
            if args.list_allowed:
                print(f"{shown}:{line}: allowed ({ALLOWED[inside]})")
            continue
        code = pathlib.Path(real).read_text(encoding="utf-8").splitlines()[line - 1].strip()
        reported.append(f"{shown}:{line}: a window's control found by name from outside the window: {code}")
    for line in dict.fromkeys(reported):
        print(line)
    if reported:
        print(f"{len(set(reported))} lookup(s) of a window's control by name; ask the window by a named step "
              "or read the document.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
