#!/usr/bin/env python3
"""The border around each window of the panels, on planted copies of the source tree, through the
real compiler with each file's own command from the build's compile_commands.json.

- The tree as built passes the panel-border check.
- A window's header read past the border fails the check, with the file, the header and the way it
  is reached: included directly, through a bridge header, through `#include MACRO`, with angle
  brackets, through a link, through a header that declares itself a system header, through the
  window's own header; by a file of no window (RuleViews.cpp, DocumentView.cpp, BindingTable.cpp);
  by the bracket load windows' file, and by a file that belongs to a window without its name (the
  bolt grid's).
- What the panel services hand out casts to no window: with the window's header included (so the
  window's class is known), the casts to it through the services' result do not compile however
  spelled (through an alias, `::`, C-style, `dynamic_cast<class ...>`, an alias in a bridge header),
  nor the old lookup by name; and a window's view does not cast back to the window.

Usage: check_panel_borders_test.py COMPILE_COMMANDS_JSON
"""
import importlib.util
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-panel-borders.py"
COMMANDS: pathlib.Path

_spec = importlib.util.spec_from_file_location("check_panel_borders", SCRIPT)
borders = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(borders)

EDGE = '#include "panels/Form_06_Randbewehrung.h"\n'
BRIDGE = "#pragma once\n" + EDGE + "using EdgeWindow = TForm06_Randbewehrung;\n"

# (what, file planted, text put before its first line, the problem expected): each in a file of its
# own, so that one planted tree holds them all and each is reported on its own line.
READS = [
    ("a window's file includes another window's header", "panels/Form_03_Beton.cpp", EDGE,
     "src/panels/Form_03_Beton.cpp: reads panels/Form_06_Randbewehrung.h, the header of another window (Form_06)"),
    ("through a bridge header", "panels/Form_05_Zulagebewehrung.cpp", '#include "panels/EdgeBridge.h"\n',
     "src/panels/Form_05_Zulagebewehrung.cpp: reads panels/Form_06_Randbewehrung.h, the header of another window "
     "(Form_06) through panels/EdgeBridge.h"),
    ("through a macro", "panels/Form_04_Bewehrung.cpp",
     '#define OTHER "panels/Form_06_Randbewehrung.h"\n#include OTHER\n',
     "src/panels/Form_04_Bewehrung.cpp: reads panels/Form_06_Randbewehrung.h"),
    ("with angle brackets", "panels/Form_08_Ergebnis.cpp", "#include <panels/Form_06_Randbewehrung.h>\n",
     "src/panels/Form_08_Ergebnis.cpp: reads panels/Form_06_Randbewehrung.h"),
    ("through a bridge that calls itself a system header", "panels/Form_02_SchieneSchraube.cpp",
     '#include "panels/SystemBridge.h"\n',
     "src/panels/Form_02_SchieneSchraube.cpp: reads panels/Form_06_Randbewehrung.h"),
    ("through a link to the header", "panels/PanelContext.cpp", '#include "panels/EdgeLink.h"\n',
     "src/panels/PanelContext.cpp: reads panels/Form_06_Randbewehrung.h"),
    ("through the window's own header", "panels/Form_09_Konsolenabmessungen.h", EDGE,
     "src/panels/Form_09_Konsolenabmessungen.cpp: reads panels/Form_06_Randbewehrung.h, the header of another "
     "window (Form_06) through panels/Form_09_Konsolenabmessungen.h"),
    ("the loads window's grid file reads the results window", "panels/Form_07_LoadGrid.cpp",
     '#include "panels/Form_Ergebnis.h"\n',
     "src/panels/Form_07_LoadGrid.cpp: reads panels/Form_Ergebnis.h, the header of another window (Form_Ergebnis)"),
    ("the rules' file reads a window", "panels/RuleViews.cpp", EDGE,
     "src/panels/RuleViews.cpp: reads panels/Form_06_Randbewehrung.h, the header of a window (Form_06), "
     "and is no file of a window"),
    ("the views' file reads a window", "panels/DocumentView.cpp", '#include "panels/Form_03_Beton.h"\n',
     "src/panels/DocumentView.cpp: reads panels/Form_03_Beton.h, the header of a window (Form_03)"),
    ("the binding tables' file reads a window", "panels/BindingTable.cpp", '#include "panels/Form_07_Belastung.h"\n',
     "src/panels/BindingTable.cpp: reads panels/Form_07_Belastung.h, the header of a window (Form_07)"),
    ("the bracket load windows' file reads the dimension windows' header", "panels/Form_10_KonsolenBelastung.cpp",
     '#include "panels/Form_09_Konsolenabmessungen.h"\n',
     "src/panels/Form_10_KonsolenBelastung.cpp: reads panels/Form_09_Konsolenabmessungen.h, the header of another "
     "window (Form_09)"),
    ("the bolt grid's file reads the bracket load windows' header", "panels/BoltGrid.cpp",
     '#include "panels/Form_10_KonsolenBelastung.h"\n',
     "src/panels/BoltGrid.cpp: reads panels/Form_10_KonsolenBelastung.h, the header of another window (Form_10)"),
]

RULE = "void FillChannelProfileList(Document& m, PanelServices& s, int32_t itemToSelect) {"
CONCRETE_SHOW = "void TForm03_Beton::Show(const Document& m) {"
EDGE_SHOW = "void TForm06_Randbewehrung::Show(const Document& m) {"
THROUGH_SERVICES = "s.ShowDocumentIn(windows::kEdgeReinforcement, m)"

# file planted -> (the header that makes the window's class known there, the function whose body
# opens with the plants, {what: the statement}): each statement on a line of its own.
CASTS = {
    "panels/RuleViews.cpp": (EDGE, RULE, {
        "static_cast": f'static_cast<TForm06_Randbewehrung*>({THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "static_cast to ::": f'static_cast< ::TForm06_Randbewehrung*>({THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "static_cast through an alias": "using EdgeWindow = TForm06_Randbewehrung; "
                                        f'static_cast<EdgeWindow*>({THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "C-style cast": f'((TForm06_Randbewehrung*){THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "dynamic_cast to class":
            f'dynamic_cast<class TForm06_Randbewehrung*>({THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "reinterpret_cast": f'reinterpret_cast<TForm06_Randbewehrung*>({THROUGH_SERVICES})->E_SchenkelLgQ.setText("1");',
        "the old lookup by name": "static_cast<TForm06_Randbewehrung*>(s.documentView(windows::kEdgeReinforcement))"
                                  '->E_SchenkelLgQ.setText("1");',
    }),
    # the alias in a bridge header, the cast in another window's file
    "panels/Form_03_Beton.cpp": ('#include "panels/EdgeBridge.h"\n', CONCRETE_SHOW, {
        "an alias from a bridge header": "static_cast<EdgeWindow*>(context_.services().ShowDocumentIn("
                                         'windows::kEdgeReinforcement, m))->E_SchenkelLgQ.setText("1");',
    }),
    # the view a window hands out is no way back to the window
    "panels/Form_06_Randbewehrung.cpp": (EDGE, EDGE_SHOW, {
        "a view cast back by static_cast": "static_cast<const TForm06_Randbewehrung&>(view()).E_SchenkelLgQ.text();",
        "a view cast back by dynamic_cast": "dynamic_cast<const TForm06_Randbewehrung*>(&view())->E_SchenkelLgQ.text();",
    }),
}


def write(root: pathlib.Path, relative: str, text: str) -> None:
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def prepend(root: pathlib.Path, relative: str, text: str) -> None:
    path = root / relative
    path.write_text(text + path.read_text(encoding="utf-8"), encoding="utf-8")


class PlantedTree(unittest.TestCase):
    """A copy of src/ per test, checked with the build's commands."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.tmp.name) / "src"
        shutil.copytree(ROOT / "src", self.src, symlinks=True)
        write(self.src, "panels/EdgeBridge.h", BRIDGE)
        write(self.src, "panels/SystemBridge.h", "#pragma once\n#pragma GCC system_header\n" + EDGE)
        (self.src / "panels" / "EdgeLink.h").symlink_to("Form_06_Randbewehrung.h")

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self) -> subprocess.CompletedProcess:
        return subprocess.run([sys.executable, str(SCRIPT), "--compile-commands", str(COMMANDS), "--src",
                               str(self.src)], capture_output=True, text=True)

    def compile(self, relative: str) -> subprocess.CompletedProcess:
        commands = borders.Commands(COMMANDS, ROOT / "src", self.src.resolve())
        found = commands.command((self.src / relative).resolve())
        self.assertIsNotNone(found, f"{relative} has no compile command in {COMMANDS}")
        words, directory = found
        return subprocess.run(words[:-1] + ["-fsyntax-only", words[-1]], cwd=directory, capture_output=True,
                              text=True)


class WindowHeaders(PlantedTree):
    def test_the_tree_as_built_passes(self):
        # the bridge headers and the link are there, read by no file
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_window_header_read_past_the_border_fails(self):
        for _, relative, text, _ in READS:
            prepend(self.src, relative, text)
        result = self.run_check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for what, _, _, expected in READS:
            with self.subTest(what):
                self.assertIn(expected, result.stdout)


class CastsToAWindow(PlantedTree):
    def test_no_cast_reaches_a_window_through_what_the_services_or_a_view_hand_out(self):
        for relative, (header, function, statements) in CASTS.items():
            prepend(self.src, relative, header)
            # the window's class is known there: the file compiles until the casts are planted
            known = self.compile(relative)
            self.assertEqual(known.returncode, 0, known.stderr)
            path = self.src / relative
            text = path.read_text(encoding="utf-8")
            self.assertIn(function, text)
            first = text[:text.index(function)].count("\n") + 2
            plants = "".join(f"\n    {statement}" for statement in statements.values())
            path.write_text(text.replace(function, function + plants, 1), encoding="utf-8")
            result = self.compile(relative)
            self.assertNotEqual(result.returncode, 0)
            for line, (what, statement) in enumerate(statements.items(), first):
                with self.subTest(what):
                    self.assertRegex(result.stderr, rf"{re.escape(path.name)}:{line}:\d+: error:",
                                     f"{statement} compiled")


if __name__ == "__main__":
    COMMANDS = pathlib.Path(sys.argv.pop(1))
    unittest.main()
