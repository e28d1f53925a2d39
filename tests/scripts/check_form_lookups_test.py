#!/usr/bin/env python3
"""Shows that check-form-lookups.py reports every way another part would find a window's control by
name, however the call is spelled (on the window, on a ui::Form reference, through a macro, a
template, a lambda), and leaves alone a window's lookup of its own controls and the platform
layer's.

Usage: check_form_lookups_test.py COMPILE_COMMANDS_JSON
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-form-lookups.py"
COMMANDS = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "compile_commands.json"
CLANG_QUERY = os.environ.get("QORVANE_CLANG_QUERY", "clang-query")

HEAD = """#include "app/App.h"
#include "panels/Form_03_Beton.h"
#include "platform/ui/Form.h"
#define LOOK(w, n) (w).find<ui::Edit>(n)
"""
# Each planted line looks up a control of another window; each must be reported.
REPORTED = [
    'void OnTheWindow(App& app) { app.window<TForm03_Beton>().get<ui::Edit>("E_fck").setText("1"); }',
    'void OnAForm(ui::Form& f) { (void)f.findControl("E_fck"); }',
    'void ThroughAMacro(ui::Form& f) { (void)LOOK(f, "E_fck"); }',
    'template <class T> T* InATemplate(ui::Form& f) { return f.find<T>("E_fck"); } auto* used = &InATemplate<ui::Edit>;',
    'void InALambda(ui::Form* f) { auto l = [f] { return f->controls().size(); }; (void)l(); }',
    'struct OtherWindow : ui::Form { using ui::Form::Form; void Peek(ui::Form& w) { (void)w.findControl("E_fck"); } };',
]
# A window's own lookups: on itself, spelled implicitly or through `this`.
KEPT = [
    'struct OwnWindow : ui::Form { using ui::Form::Form; void Own() { (void)findControl("A"); (void)this->find<ui::Edit>("B"); } };',
]


def run(plant: pathlib.Path, judged_as: str) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, str(SCRIPT), "--compile-commands", str(COMMANDS), "--clang-query",
                           CLANG_QUERY, "--plant", str(plant), "--as", judged_as], capture_output=True, text=True)


class FormLookups(unittest.TestCase):
    def plant(self, tmp: str) -> tuple[pathlib.Path, dict[int, str]]:
        lines = HEAD.splitlines()
        where = {}
        for code in REPORTED + KEPT:
            lines.append(code)
            if code in REPORTED:
                where[len(lines)] = code
        path = pathlib.Path(tmp) / "Planted.cpp"
        path.write_text("\n".join(lines) + "\n", encoding="utf-8")
        return path, where

    def test_every_lookup_from_outside_the_window_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            path, where = self.plant(tmp)
            result = run(path, "app/Planted.cpp")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        reported = {int(line.split(":")[1]) for line in result.stdout.splitlines()
                    if line.startswith("src/app/Planted.cpp:")}
        self.assertEqual(reported, set(where), result.stdout)

    def test_the_platform_layer_may_look_up_by_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            path, _ = self.plant(tmp)
            result = run(path, "platform/ui/Planted.cpp")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
