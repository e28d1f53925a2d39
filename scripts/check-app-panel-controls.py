#!/usr/bin/env python3
"""Checks that the application (src/app) reaches an input panel only through its `Show` and its
named steps: no file of app/ names a control of a panel window or one of its event handlers as a
member (`.X` or `->X`), nor names a panel's control in a string literal (`findControl("E_Lange")`).

The controls are the members a panel window's header (src/panels/Form_*.h) declares as a reference
to a platform control (`ui::ComboBox& CB_Lasttyp;`); their handlers are the member functions the
headers declare under a control's name followed by an event (`CB_LasttypChange`, `RB_NormalClick`,
`E_LangeExit`). What app/ needs of a panel's state it reads from the document; what a panel must
show or do afterwards it asks of the window by a named step (`ShowAnchorCount()`), which keeps the
window's handlers and controls its own. A member of another class that shares a control's name
counts too: app/ names nothing after a panel's control.

A string literal counts when its whole text is a panel control's name, unless the file's own
window declares a control of that name (an application window's file naming its own control:
app/Form_Uber.cpp and app/Form_Uber.h), or a line of the allow-list file (path below src/ | a
text of the line | why it stays) names the file and a text the line holds. An entry that holds for
no line is reported too, so the list shrinks with the code.

Comments are not read. Prints every reference with its file and line, and exits 1; exits 0 when
there is none. With --count, prints the number of references and exits 0.

Usage: check-app-panel-controls.py [--src DIR] [--allowed FILE] [--count]
"""
import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from allow_list import read_allowed  # noqa: E402

SOURCE_SUFFIXES = {".h", ".cpp"}
CONTROL = re.compile(r"^\s*ui::\w+\s*&\s*(\w+)\s*;", re.M)
DECLARED_FUNCTION = re.compile(r"\b(\w+)\s*\(")
# The events a panel's handler is named after.
EVENTS = ("Change", "Click", "DblClick", "Enter", "Exit", "KeyDown", "KeyPress", "KeyUp", "MouseEnter",
          "MouseLeave", "MouseMove", "MouseDown", "MouseUp", "MouseActivate", "DrawCell", "BeforeCellPaint",
          "FocusChanged", "GetText", "SelectCell", "Expand", "Collapse")
MEMBER = re.compile(r"(?:\.|->)\s*([A-Za-z_]\w*)")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_comments(text: str) -> str:
    """The text with its comments blanked (line breaks kept, so line numbers hold) and string
    literals kept as they are."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def panel_members(src: pathlib.Path) -> tuple[set[str], set[str]]:
    """The control members and their handlers that the panel windows' headers declare."""
    controls, functions = set(), set()
    for header in sorted((src / "panels").glob("Form_*.h")):
        text = strip_comments(header.read_text(encoding="utf-8", errors="replace"))
        controls |= set(CONTROL.findall(text))
        functions |= set(DECLARED_FUNCTION.findall(text))
    handlers = {f for f in functions for c in controls for e in EVENTS if f == c + e}
    return controls, handlers


def own_controls(file: pathlib.Path) -> set[str]:
    """The controls the window of an application file declares in its own header."""
    header = file.with_suffix(".h")
    if not header.is_file():
        return set()
    return set(CONTROL.findall(strip_comments(header.read_text(encoding="utf-8", errors="replace"))))


def references(src: pathlib.Path, allowed_path: pathlib.Path | None = None) -> tuple[list[tuple[str, int, str, str]], list[str]]:
    """The references of app/ to the panels' controls (file, line, kind, name), and the allow-list's
    entries that hold for no line."""
    controls, handlers = panel_members(src)
    allowed = read_allowed(allowed_path) if allowed_path else []
    used = set()
    found = []
    for file in sorted((src / "app").rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        own = own_controls(file)
        text = strip_comments(file.read_text(encoding="utf-8", errors="replace"))
        for number, line in enumerate(text.splitlines(), 1):
            for match in MEMBER.finditer(line):
                name = match.group(1)
                if name in controls:
                    found.append((relative, number, "control", name))
                elif name in handlers:
                    found.append((relative, number, "handler", name))
            for match in LITERAL.finditer(line):
                name = match.group(1)
                if name not in controls or name in own:
                    continue
                entry = next((e for e in allowed if e[1] == relative and e[2] in line), None)
                if entry is None:
                    found.append((relative, number, "control by name", name))
                else:
                    used.add(entry[0])
    stale = [f"{allowed_path.name}:{number}: no reference by name left in src/{relative} holding: {text}"
             for number, relative, text in allowed if number not in used]
    return found, stale


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    parser.add_argument("--allowed", type=pathlib.Path, default=None,
                        help="the allow-list of references by name (default: app-panel-control-names.txt in the "
                             "source folder)")
    parser.add_argument("--count", action="store_true", help="print the number of references only")
    args = parser.parse_args()
    allowed = args.allowed if args.allowed else args.src / "app-panel-control-names.txt"
    found, stale = references(args.src, allowed)
    if args.count:
        print(len(found))
        return 0
    for relative, number, kind, name in found:
        print(f"src/{relative}:{number}: reaches the panel {kind} {name}")
    for problem in stale:
        print(problem)
    if found:
        print(f"{len(found)} reference(s) of app/ to a panel's controls or handlers; show the document "
              f"or call the window's named step instead.")
    return 1 if found or stale else 0


if __name__ == "__main__":
    sys.exit(main())
