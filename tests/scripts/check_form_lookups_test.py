#!/usr/bin/env python3
"""Shows that check-form-lookups.py reports a control picked by its name outside its window, however
the comparison is spelled, and the switch that opens the lookups defined in the program; and that it
leaves alone a window's name, a window's own code and the platform layer.

Usage: check_form_lookups_test.py
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-form-lookups.py"

HEAD = """#include <algorithm>
#include <cstring>
#include <map>
#include "platform/ui/Form.h"
"""
# Each line picks a control by its name; each must be reported.
REPORTED = [
    # a walk over a window's children
    'ui::Control* Walk(const ui::Form& root) { for (ui::Control* c : root.children()) if (c->name() == "E_Lange") return c; return nullptr; }',
    'bool Reversed(const ui::Control& control) { return "E_Lange" != control.name(); }',
    'bool InAPredicate(const std::vector<ui::Control*>& cs) { return std::any_of(cs.begin(), cs.end(), [](const ui::Control* c) { return c->name() == "E_Lange"; }); }',
    'bool ByCompare(const ui::Control& c) { return c.name().compare("E_Lange") == 0; }',
    'bool ByPrefix(const ui::Control& c) { return c.name().starts_with("E_"); }',
    'bool ByStrcmp(const ui::Control* c) { return std::strcmp(c->name().c_str(), "E_Lange") == 0; }',
    'bool InACopy(const ui::Control* c) { return std::string(c->name()) + "" == "E_Lange"; }',
    'void ByMap(std::map<std::string, ui::Control*>& m, ui::Control* c) { m[c->name()] = c; }',
    'bool InParentheses(const ui::Control* c) { return (c->name()) < std::string("E_Lange"); }',
    # named like a window, declared as a control
    'bool NamedLikeAWindow(ui::Control* window) { return window->name() == "E_Lange"; }',
    # a receiver the check cannot see as a window (auto, a call's result) counts as a control
    'bool Auto(ui::Control& c) { auto* f = &c; return f->name() == "E_Lange"; }',
    # a projection compares the name elsewhere
    'auto* Projected(std::vector<ui::Control*>& cs) { return &*std::ranges::find(cs, std::string("E_Lange"), &ui::Control::name); }',
    '#define NAMED(c, n) ((c)->name() == (n))',
]
# A window's name, a name that is read but not compared, a window's own code.
KEPT = [
    'bool IsConcrete(const ui::Form& window) { return window.name() == "Form03_Beton"; }',
    'ui::Form* Window(const std::vector<ui::Form*>& all) { for (ui::Form* f : all) if ("T" + f->name() != "TForm03_Beton") return f; return nullptr; }',
    'std::string Message(const ui::Control& c) { return "no value in " + c.name(); }',
    'struct OwnWindow : ui::Form { using ui::Form::Form; bool Own() const { for (ui::Control* c : children()) if (c->name() == "E_Lange") return true; return false; } bool Mine() const; };',
    'bool OwnWindow::Mine() const { return std::ranges::any_of(children(), [](const ui::Control* c) { return c->name() == "A"; }); }',
]


def run(plant: pathlib.Path, judged_as: str) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, str(SCRIPT), "--plant", str(plant), "--as", judged_as],
                          capture_output=True, text=True)


def plant(tmp: str, extra: list[str]) -> tuple[pathlib.Path, set[int]]:
    """The planted file and the lines of REPORTED in it."""
    lines = HEAD.splitlines()
    reported = set()
    for code in REPORTED + KEPT + extra:
        lines.append(code)
        if code in REPORTED:
            reported.add(len(lines))
    path = pathlib.Path(tmp) / "Planted.cpp"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path, reported


def reported_lines(result: subprocess.CompletedProcess, judged_as: str) -> set[int]:
    return {int(line.split(":")[1]) for line in result.stdout.splitlines() if line.startswith(f"src/{judged_as}:")}


class FormLookups(unittest.TestCase):
    def test_every_control_picked_by_its_name_outside_its_window_is_reported(self):
        with tempfile.TemporaryDirectory() as tmp:
            path, where = plant(tmp, [])
            result = run(path, "report/Planted.cpp")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertEqual(reported_lines(result, "report/Planted.cpp"), where, result.stdout)

    def test_the_platform_layer_may_compare_names(self):
        for judged_as in ("platform/ui/Planted.cpp", "qt/Planted.cpp"):
            with self.subTest(judged_as), tempfile.TemporaryDirectory() as tmp:
                path, _ = plant(tmp, [])
                result = run(path, judged_as)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_switch_that_opens_the_lookups_is_reported_in_the_program(self):
        switch = "#define QORVANE_FORM_LOOKUPS_PUBLIC"
        for judged_as in ("app/Planted.cpp", "platform/ui/Planted.h"):
            with self.subTest(judged_as), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / "Planted.cpp"
                path.write_text(switch + "\n", encoding="utf-8")
                result = run(path, judged_as)
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertEqual(reported_lines(result, judged_as), {1}, result.stdout)


if __name__ == "__main__":
    unittest.main()
