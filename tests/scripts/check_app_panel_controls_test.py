#!/usr/bin/env python3
"""The check that app/ keeps off the panels' controls, on small source trees: an application file
that shows a window or calls its named step passes; one that sets or reads a panel's control, or
calls one of its handlers, fails with its file and line however the member is reached; a mention in
a comment and a panel's use of its own controls pass. A string literal naming a panel's control fails
unless the allow-list names its file and line, or the file's own window declares that control."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-app-panel-controls.py"

CHANNEL_HEADER = """#pragma once
class TForm02_SchieneSchraube : public ui::Form {
public:
    void Show(const Document& m);
    // the anchor count of the selected profile in its edit
    void ShowAnchorCount();
    void CB_SchienenprofilChange();
    void ChB_LanglochClick();
    void E_AnzahlAnkerExit();
public:
    ui::ComboBox& CB_Schienenprofil;
    ui::CheckBox &ChB_Langloch;
    ui::Edit& E_AnzahlAnker; // anchor count
};
"""

LOADS_HEADER = """#pragma once
class TForm07_Belastung : public ui::Form {
public:
    void ApplyLoadType();
    ui::ComboBox& CB_Lasttyp;
    ui::StringGrid& StrGrid;
};
"""

CLEAN_APP = """// The bracket switch: the channel shows the first profile (channel.CB_Schienenprofil used to be
// set here, and channel.CB_SchienenprofilChange() called).
void TForm00_Haupt::KonsoleV0Click() {
    auto& channel = app_.window<TForm02_SchieneSchraube>();
    m.input.profileIndex = 1;  /* not channel.E_AnzahlAnker */
    channel.Show(m);
    channel.ShowAnchorCount();
    app_.window<TForm07_Belastung>().ApplyLoadType();
    const char* picture = "04_V0_konsole_QOR";  // "CB_Lasttyp" in a comment
    const char* other = "CB_Lasttyp2";
    const char* path = "panels/CB_Lasttyp.h";
}
"""


def write(root: pathlib.Path, relative: str, text: str) -> None:
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class AppPanelControlsCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.tmp.name) / "src"
        write(self.src, "panels/Form_02_SchieneSchraube.h", CHANNEL_HEADER)
        write(self.src, "panels/Form_07_Belastung.h", LOADS_HEADER)
        # a window uses its own controls and handlers freely
        write(self.src, "panels/Form_02_SchieneSchraube.cpp",
              "void TForm02_SchieneSchraube::ShowAnchorCount() { this->E_AnzahlAnker.setText(\"2\"); }\n")
        write(self.src, "app/BracketVariantSwitch.cpp", CLEAN_APP)

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, *extra):
        return subprocess.run([sys.executable, str(SCRIPT), "--src", str(self.src), *extra],
                              capture_output=True, text=True)

    def test_showing_and_named_steps_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(self.run_check("--count").stdout.strip(), "0")

    def test_a_control_or_handler_reached_from_app_fails_with_file_and_line(self):
        cases = [
            ("app/BracketVariantSwitch.cpp", "    channel.CB_Schienenprofil.setItemIndex(1);", "control CB_Schienenprofil"),
            ("app/BracketVariantSwitch.cpp", "    channel.CB_SchienenprofilChange();", "handler CB_SchienenprofilChange"),
            ("app/AppScene.cpp", "    bool slotted = window->ChB_Langloch.checked();", "control ChB_Langloch"),
            ("app/AppStorage.cpp", "    if (x) panel -> ChB_LanglochClick();", "handler ChB_LanglochClick"),
            ("app/PanelReset.cpp", "    ui::StringGrid& grid = loads.StrGrid;", "control StrGrid"),
            ("app/AppReport.h", "    int item() const { return loads.CB_Lasttyp.itemIndex(); }", "control CB_Lasttyp"),
            # a control whose declaration spaces its reference differently
            ("app/sub/Deep.cpp", "    w.ChB_Langloch.setChecked(false);", "control ChB_Langloch"),
            # a member of another struct under a control's name
            ("app/AppScene.cpp", "    panels.edgePanel.E_AnzahlAnker = 2;", "control E_AnzahlAnker"),
        ]
        for relative, line, what in cases:
            with self.subTest(line=line):
                write(self.src, relative, "void f() {\n" + line + "\n}\n")
                result = self.run_check()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/{relative}:2: reaches the panel {what}", result.stdout)
                self.assertEqual(self.run_check("--count").stdout.strip(), "1")
                (self.src / relative).unlink()

    def test_every_reference_is_counted(self):
        write(self.src, "app/PanelReset.cpp",
              "void f() {\n    if (p.ChB_Langloch.checked()) p.ChB_LanglochClick();\n"
              "    p.E_AnzahlAnker.setText(\"1\");\n}\n")
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/app/PanelReset.cpp:2: reaches the panel control ChB_Langloch", result.stdout)
        self.assertIn("src/app/PanelReset.cpp:2: reaches the panel handler ChB_LanglochClick", result.stdout)
        self.assertIn("src/app/PanelReset.cpp:3: reaches the panel control E_AnzahlAnker", result.stdout)
        self.assertEqual(self.run_check("--count").stdout.strip(), "3")

    def test_a_handler_is_a_control_name_with_an_event(self):
        # ShowAnchorCount names no control; a method named after a control without an event, or a
        # control's name inside a longer member, is no handler
        write(self.src, "panels/Form_02_SchieneSchraube.h",
              CHANNEL_HEADER.replace("void ShowAnchorCount();", "void ShowAnchorCount();\n    void E_AnzahlAnkerShown();"))
        write(self.src, "app/App.cpp", "void f() {\n    channel.E_AnzahlAnkerShown();\n    s.CB_LasttypIndex = 1;\n}\n")
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)


    def test_a_panel_control_named_in_a_literal_fails_with_file_and_line(self):
        cases = [
            ("app/AppInitialState.cpp", '    if (auto* e = channel.find<ui::Edit>("E_AnzahlAnker")) e->setText(t);', "E_AnzahlAnker"),
            ("app/PanelReset.cpp", '        {"Form07_Belastung", "CB_Lasttyp", Op::Item, 0},', "CB_Lasttyp"),
            ("app/AppBracketViews.h", '    static constexpr const char* kGrid = "StrGrid";', "StrGrid"),
            ("app/Form_00_Haupt.cpp", '    for (auto* f : app_.windows()) if (auto* c = f->findControl("ChB_Langloch")) c->hide();', "ChB_Langloch"),
        ]
        for relative, line, name in cases:
            with self.subTest(line=line):
                write(self.src, relative, "void f() {\n" + line + "\n}\n")
                result = self.run_check()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/{relative}:2: reaches the panel control by name {name}", result.stdout)
                self.assertEqual(self.run_check("--count").stdout.strip(), "1")
                (self.src / relative).unlink()

    def test_the_allow_list_holds_for_its_file_and_line_only(self):
        write(self.src, "app-panel-control-names.txt",
              "# path | text | reason\n"
              "app/ScenePick.cpp | Row{ | the pick focuses the control of the part picked\n")
        write(self.src, "app/ScenePick.cpp",
              'const Row rows[] = {\n    Row{1, 2, "CB_Schienenprofil"},\n    Row{2, 3, "E_AnzahlAnker"},\n};\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        # a literal on a line the entry's text does not hold, and the same line in another file
        write(self.src, "app/ScenePick.cpp",
              'const Row rows[] = {\n    Row{1, 2, "CB_Schienenprofil"},\n};\nconst char* n = "E_AnzahlAnker";\n')
        write(self.src, "app/AppScene.cpp", 'const Row rows[] = {\n    Row{1, 2, "CB_Schienenprofil"},\n};\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/app/ScenePick.cpp:4: reaches the panel control by name E_AnzahlAnker", result.stdout)
        self.assertIn("src/app/AppScene.cpp:2: reaches the panel control by name CB_Schienenprofil", result.stdout)
        self.assertEqual(self.run_check("--count").stdout.strip(), "2")
        # an entry that holds for no line fails
        (self.src / "app/ScenePick.cpp").unlink()
        (self.src / "app/AppScene.cpp").unlink()
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("app-panel-control-names.txt:2: no reference by name left in src/app/ScenePick.cpp", result.stdout)
        # a list given on the command line is read instead
        write(self.src.parent, "other.txt", "app/App.cpp | kGrid | a reason\n")
        write(self.src, "app/App.cpp", 'const char* kGrid = "StrGrid";\n')
        self.assertEqual(self.run_check("--allowed", str(self.src.parent / "other.txt")).returncode, 0)

    def test_an_application_window_names_its_own_controls(self):
        # the About window declares a label of the same name as one of the loads panel
        write(self.src, "panels/Form_07_Belastung.h", LOADS_HEADER.replace("    ui::StringGrid& StrGrid;",
                                                                           "    ui::StringGrid& StrGrid;\n    ui::Label& Label21;"))
        write(self.src, "app/Form_Uber.h", "class TFormUber : public ui::Form {\n    ui::Label& Label21;\n};\n")
        write(self.src, "app/Form_Uber.cpp", 'TFormUber::TFormUber() : Label21(add<ui::Label>("Label21")) {}\n')
        self.assertEqual(self.run_check().returncode, 0, self.run_check().stdout)
        # another file of app/ naming it reaches the panel's label
        write(self.src, "app/WindowTexts.cpp", 'void f() { find("Label21"); }\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/app/WindowTexts.cpp:1: reaches the panel control by name Label21", result.stdout)


if __name__ == "__main__":
    unittest.main()
