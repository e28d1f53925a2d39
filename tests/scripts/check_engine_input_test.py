#!/usr/bin/env python3
"""The engine-input check on small source trees: a const input and a trial document of the
engine's own pass; a mutable input, a way past const, or an entry point taking the whole document
fails with its file and line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-engine-input.py"

CLEAN_HEADER = """#pragma once
struct Document;
DesignOutcome Design(const ProjectInput& input, const ProductCatalog& catalog, DerivedInput& derived,
                     DesignResults& design);
InputOutcome Derive(const ProjectInput& input, DerivedInput& derived);
void DeriveTrialBoltLength(Document& trial); // the engine's own trial state
"""
CLEAN_SOURCE = """void PositionLoadGroup(Document& m, float x0) { m.input.loadX[1] = x0; }
bool NearerEndEdgeIsC22(const ProjectInput& input) { return input.edgeC22Present == 1; }
"""


class EngineInputCheck(unittest.TestCase):
    def run_check(self, header: str, source: str = CLEAN_SOURCE):
        with tempfile.TemporaryDirectory() as tmp:
            engine = pathlib.Path(tmp) / "src" / "engine"
            engine.mkdir(parents=True)
            (engine / "Driver.h").write_text(header, encoding="utf-8")
            (engine / "Driver.cpp").write_text(source, encoding="utf-8")
            return subprocess.run([sys.executable, str(SCRIPT), "--src", str(engine.parent)],
                                  capture_output=True, text=True)

    def test_const_input_and_trial_document_pass(self):
        result = self.run_check(CLEAN_HEADER)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_way_to_the_input_fails_with_file_and_line(self):
        cases = [
            ("mutable input", CLEAN_HEADER, "void Fit(ProjectInput& input) {}\n",
             "src/engine/Driver.cpp:1: a ProjectInput taken mutable"),
            ("input pointer", CLEAN_HEADER, "void Fit(ProjectInput* input) {}\n",
             "src/engine/Driver.cpp:1: a ProjectInput taken mutable"),
            ("const_cast", CLEAN_HEADER,
             "void Fit(const ProjectInput& in) { const_cast<ProjectInput&>(in).loadCount = 0; }\n",
             "src/engine/Driver.cpp:1: a way past const"),
            ("entry point on the whole document",
             CLEAN_HEADER.replace("Derive(const ProjectInput& input,", "Derive(Document& m,"), CLEAN_SOURCE,
             "src/engine/Driver.h:5: Derive takes the whole document mutable"),
            ("entry point's document on a later line",
             CLEAN_HEADER.replace("DerivedInput& derived,\n", "DerivedInput& derived, Document& m,\n"),
             CLEAN_SOURCE, "src/engine/Driver.h:3: Design takes the whole document mutable"),
        ]
        for name, header, source, expected in cases:
            with self.subTest(name):
                result = self.run_check(header, source)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout)

    def test_a_comment_is_no_finding(self):
        result = self.run_check(CLEAN_HEADER, CLEAN_SOURCE + "// never take a ProjectInput& here\n")
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
