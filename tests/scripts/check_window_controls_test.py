#!/usr/bin/env python3
"""Shows that a panel window's controls stay its own, however another part would reach them:
- by name of the member from the application (as typed, after a line break, through a token-pasting
  macro, through a pointer to the member, the control's event handler): one planted file compiled
  (syntax only) with an application source's own compile command fails at each of those lines,
  saying the member is private, and at no other line (the by-name lookup a test uses compiles);
- through the window's own public face (an accessor however spelled, a public member, a friend, the
  controls made public again): copies of two panel headers and an application window's header with
  those plants make check-window-controls.py report each planted line and nothing else.

Usage: check_window_controls_test.py COMPILE_COMMANDS_JSON
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import engine_cast_test  # the compile command of a source, and a planted file compiled with it

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-window-controls.py"
APP_SOURCE = "src/app/ScenePick.cpp"

# Ways from the application to the concrete window's thickness edit, one a line; each must fail.
REACHES = {
    "the member": 'w.E_BetonDicke.setText("1");',
    "a line break after the dot": 'w.\n        E_BetonDicke.setText("1");',
    "a token-pasting macro": 'PASTED(w, E_, BetonDicke).setText("1");',
    "a pointer to the member": 'auto member = &TForm03_Beton::E_BetonDicke;',
    "the control's handler": "w.E_BetonDickeExit();",
}
PLANTED_HEAD = ('#include "panels/Form_03_Beton.h"\n\n#define PASTED(window, a, b) window.a##b\n\n'
                "void ByName(TForm03_Beton& w) { w.get<ui::Edit>(\"E_BetonDicke\").setText(\"1\"); }\n\n"
                "void Planted(TForm03_Beton& w) {\n")

# Public members planted into the concrete window's header after the anchor; each must be reported.
ANCHOR = "    bool FocusInput(SceneInput input);\n"
ACCESSORS = [
    "ui::Edit& thicknessEdit() { return E_BetonDicke; }",
    "auto& deducedEdit() { return E_BetonDicke; }",
    "ui::Edit* pointerToEdit() const { return &E_BetonDicke; }",
    "const ui::Edit& constEdit() const { return E_BetonDicke; }",
    "std::pair<ui::Edit*, int> pairWithEdit() { return {&E_BetonDicke, 0}; }",
    "std::vector<ui::CheckBox*> edgeBoxes() { return {&ChB_Randabstand1}; }",
    "std::reference_wrapper<ui::Edit> wrappedEdit() { return E_BetonDicke; }",
    "struct Handles { ui::Edit& thickness; };",
    "Handles handles() { return {E_BetonDicke}; }",
    "using EditRef = ui::Edit&;",
    "EditRef aliasedEdit() { return E_BetonDicke; }",
    "ui::Edit* exposedEdit = nullptr;",
    "static ui::ComboBox* exposedList;",
    "friend class App;",
    "template <class T = ui::Edit> T& templateEdit() { return E_BetonDicke; }",
    "void visitEdit(const std::function<void(ui::Edit&)>& f) { f(E_BetonDicke); }",
    "void editOut(ui::Edit*& out) { out = &E_BetonDicke; }",
    "std::optional<std::reference_wrapper<ui::Edit>> nestedEdit() { return E_BetonDicke; }",
    "auto lambdaEdit() { return [this]() -> ui::Edit& { return E_BetonDicke; }; }",
    "void takesControl(ui::Control& c) { (void)c; }",
]
# Lines of ACCESSORS that declare nothing handed out themselves (a control taken in is none).
NOT_REPORTED = {"struct Handles { ui::Edit& thickness; };", "using EditRef = ui::Edit&;",
                "void takesControl(ui::Control& c) { (void)c; }"}


class WindowControls(unittest.TestCase):
    def test_the_application_reaches_no_control_by_its_member(self):
        body = ""
        lines = {}
        line = PLANTED_HEAD.count("\n") + 1
        for what, reach in REACHES.items():
            body += f"    {{\n        {reach}\n    }}\n"
            # the error stands at the line of the member's name
            lines[what] = line + 1 + reach.count("\n")
            line += 3 + reach.count("\n")
        errors, result = engine_cast_test.planted_errors(APP_SOURCE, PLANTED_HEAD + body + "}\n", "PlantedReach.cpp")
        stderr = result.stderr
        for what, number in lines.items():
            with self.subTest(what):
                self.assertIn(number, errors, f"{REACHES[what]} compiled\n{stderr}")
                self.assertRegex(" ".join(errors[number]), r"private")
        # nor by its name: the lookups by name are the window's own
        by_name = PLANTED_HEAD.splitlines().index(next(l for l in PLANTED_HEAD.splitlines() if "ByName" in l)) + 1
        self.assertRegex(" ".join(errors.get(by_name, [])), r"protected", stderr)
        self.assertEqual(sorted(errors), sorted([*lines.values(), by_name]), stderr)

    def test_the_window_hands_out_no_control_by_type(self):
        with tempfile.TemporaryDirectory() as tmp:
            panels = pathlib.Path(tmp) / "src" / "panels"
            panels.mkdir(parents=True)
            concrete = (ROOT / "src" / "panels" / "Form_03_Beton.h").read_text(encoding="utf-8")
            self.assertIn(ANCHOR, concrete)
            concrete = concrete.replace(ANCHOR, ANCHOR + "".join(f"    {a}\n" for a in ACCESSORS), 1)
            (panels / "Form_03_Beton.h").write_text(concrete, encoding="utf-8")
            expected = {(n, "Form_03_Beton.h") for n, text in enumerate(concrete.splitlines(), 1)
                        if text.strip() in ACCESSORS and text.strip() not in NOT_REPORTED}
            # the reinforcement window's controls made public again
            reinforcement = (ROOT / "src" / "panels" / "Form_04_Bewehrung.h").read_text(encoding="utf-8")
            label = "    // The window's controls, private to it"
            self.assertIn(label, reinforcement)
            reinforcement = reinforcement.replace(label, "public:\n" + label, 1)
            (panels / "Form_04_Bewehrung.h").write_text(reinforcement, encoding="utf-8")
            public = False
            for n, text in enumerate(reinforcement.splitlines(), 1):
                public = public or text == "public:" and reinforcement.splitlines()[n].startswith(label)
                if public and re.match(r"\s+ui::\w+& \w+;", text):
                    expected.add((n, "Form_04_Bewehrung.h"))
            # a window of another part: the hint window hands out a control it names only by its base
            hint_anchor = "class TFormHint : public ui::Form {\npublic:\n"
            hint = (ROOT / "src" / "app" / "Form_Hint.h").read_text(encoding="utf-8")
            self.assertIn(hint_anchor, hint)
            hint = hint.replace(hint_anchor, hint_anchor + "    ui::Control& shownPicture();\n", 1)
            (panels.parent / "app").mkdir()
            (panels.parent / "app" / "Form_Hint.h").write_text(hint, encoding="utf-8")
            expected.add((hint.splitlines().index("    ui::Control& shownPicture();") + 1, "Form_Hint.h"))
            result = subprocess.run([sys.executable, str(SCRIPT), "--compile-commands", str(COMMANDS),
                                     "--clang-query", CLANG_QUERY, "--headers-first", str(pathlib.Path(tmp) / "src")],
                                    capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        reported = {(int(m.group(2)), m.group(1))
                    for m in re.finditer(r"(?:panels|app)/(Form_\w+\.h):(\d+): ", result.stdout)}
        self.assertGreater(len([e for e in expected if e[1] == "Form_04_Bewehrung.h"]), 3)
        self.assertEqual(reported, expected, result.stdout)


if __name__ == "__main__":
    COMMANDS = pathlib.Path(sys.argv.pop(1)).resolve()
    engine_cast_test.COMMANDS = COMMANDS
    CLANG_QUERY = os.environ.get("QORVANE_CLANG_QUERY") or shutil.which("clang-query") or "clang-query"
    unittest.main()
