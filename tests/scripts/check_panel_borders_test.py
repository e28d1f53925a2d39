#!/usr/bin/env python3
"""The panel-border check on small source trees: a panel that keeps to its own controls passes, a
panel that looks up another window by name or casts it to a panel class fails with its file and
line, however the lookup is spelled, a listed lookup passes, a listed lookup since removed fails,
and a window's file that includes another window's header fails."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-panel-borders.py"

OWN = """void TForm03_Beton::CB_BetonChange() {
    E_Betongute.setText(CB_Beton.text());
    context_.services().Changed(InputField::ConcreteClass);
}
"""

REACHING = """void TForm03_Beton::CB_BetonChange() {
    if (ui::Form* edgePanel = s.window(windows::kEdgeReinforcement.name)) {
        auto* leg = edgePanel->find<ui::Edit>("E_SchenkelLgQ");
        if (leg->OnExit) leg->OnExit(*leg);
    }
}
"""

CAST = """TForm02_SchieneSchraube& TFormErgebnis::channelPanel() const {
    return dynamic_cast<TForm02_SchieneSchraube&>(*context_.services().window(windows::kChannelBolt.name));
}
"""

ARROW_CAST = """void TForm03_Beton::E_BetonDickeExit() {
    static_cast<TForm06_Randbewehrung*>((&context_.services())->window("Form06_Randbewehrung"))->E_SchenkelLgQExit();
}
"""


def write(root: pathlib.Path, relative: str, text: str) -> None:
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class PanelBorderCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.tmp.name) / "src"
        write(self.src, "panels/Form_03_Beton.cpp", OWN)
        write(self.src, "storage/PanelTables.cpp", "void load() {}\n")
        # lookups outside panels/ and storage/ are the application's own business
        write(self.src, "app/AppPanelServices.cpp", "ui::Form* f = app_.window(name);\n")
        self.allowed = pathlib.Path(self.tmp.name) / "allowed.txt"
        self.allowed.write_text("# none\n", encoding="utf-8")

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self):
        return subprocess.run([sys.executable, str(SCRIPT), "--src", str(self.src), "--allowed", str(self.allowed)],
                              capture_output=True, text=True)

    def test_own_controls_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_lookups_of_another_window_fail_with_file_and_line(self):
        for relative, text, line in [("panels/Form_03_Beton.cpp", REACHING, 2),
                                     ("panels/Form_Ergebnis.cpp", CAST, 2),
                                     ("panels/Form_03_Beton.cpp", ARROW_CAST, 2),
                                     ("storage/PanelTables.cpp", REACHING, 2)]:
            with self.subTest(relative):
                write(self.src, relative, text)
                result = self.run_check()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{relative}:{line}: looks up another window", result.stdout)
                write(self.src, relative, OWN)

    def test_listed_lookup_passes_and_a_removed_one_fails(self):
        write(self.src, "panels/Form_Ergebnis.cpp", CAST)
        self.allowed.write_text("panels/Form_Ergebnis.cpp | dynamic_cast<TForm02_SchieneSchraube&> | reads captions\n",
                                encoding="utf-8")
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        write(self.src, "panels/Form_Ergebnis.cpp", OWN)
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("allowed.txt:1: no lookup left in src/panels/Form_Ergebnis.cpp", result.stdout)

    def test_a_window_includes_no_other_windows_header(self):
        # a window's own header, its other files' (the loads window's grid) and the shared binding
        # table's includes pass
        write(self.src, "panels/Form_07_Belastung.h", "#pragma once\n")
        write(self.src, "panels/Form_07_LoadGrid.cpp", '#include "panels/Form_07_Belastung.h"\n')
        write(self.src, "panels/Form_09_1_Konsolenabmessungen.cpp",
              '#include "panels/Form_09_1_Konsolenabmessungen.h"\n#include "panels/PanelContext.h"\n')
        write(self.src, "panels/BindingTable.cpp",
              '#include "panels/Form_03_Beton.h"\n#include "panels/Form_07_Belastung.h"\n')
        self.assertEqual(self.run_check().returncode, 0, self.run_check().stdout)
        for relative, include in [("panels/Form_03_Beton.cpp", '"panels/Form_06_Randbewehrung.h"'),
                                  ("panels/Form_03_Beton.h", "<panels/Form_07_Belastung.h>"),
                                  ("panels/Form_09_1_Konsolenabmessungen.cpp", '"Form_09_2_Konsolenabmessungen.h"'),
                                  ("panels/Form_07_LoadGrid.cpp", '"../panels/Form_Ergebnis.h"')]:
            with self.subTest(relative):
                write(self.src, relative, f'#include "panels/PanelContext.h"\n#include {include}\n')
                result = self.run_check()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{relative}:2: includes the header of another window", result.stdout)
                write(self.src, relative, "\n")

    def test_an_entry_without_reason_is_refused(self):
        self.allowed.write_text("panels/Form_Ergebnis.cpp | dynamic_cast<TForm02\n", encoding="utf-8")
        self.assertNotEqual(self.run_check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
