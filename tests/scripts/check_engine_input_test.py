#!/usr/bin/env python3
"""The engine-input check on small source trees: a const input and a trial document of the
engine's own pass; a mutable input (by its name or an alias) or a way past const, in a source or in
an internal header, fails with its file and line. (What the public headers let a caller hand in is
checked from the compiler's view: check_engine_surface_test.py.)"""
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
InputCheck Check(const Document& m);
"""
CLEAN_RULES = """#pragma once
struct Document;
class DesignRules {
public:
    virtual ~DesignRules() = default;
    virtual void PlaceLoadsAtTypedPositions(Document& m); // the engine's own trial
};
"""
CLEAN_TRIAL_HEADER = """#pragma once
struct Document;
void DeriveTrialBoltLength(Document& trial); // the engine's own trial state
"""
CLEAN_SOURCE = """void PositionLoadGroup(Document& m, float x0) { m.input.loadX[1] = x0; }
bool NearerEndEdgeIsC22(const ProjectInput& input) { return input.edgeC22Present == 1; }
using InputView = const ProjectInput;
bool Fits(InputView& input, const ProductCatalog& catalog) { return input.loadCount < catalog.rows; }
"""


class EngineInputCheck(unittest.TestCase):
    def run_check(self, header: str = CLEAN_HEADER, source: str = CLEAN_SOURCE, rules: str = CLEAN_RULES,
                  trial: str = CLEAN_TRIAL_HEADER):
        with tempfile.TemporaryDirectory() as tmp:
            engine = pathlib.Path(tmp) / "src" / "engine"
            internal = pathlib.Path(tmp) / "internal" / "engine"
            engine.mkdir(parents=True)
            internal.mkdir(parents=True)
            (engine / "Driver.h").write_text(header, encoding="utf-8")
            (engine / "Rules.h").write_text(rules, encoding="utf-8")
            (internal / "Trial.h").write_text(trial, encoding="utf-8")
            (engine / "Driver.cpp").write_text(source, encoding="utf-8")
            return subprocess.run([sys.executable, str(SCRIPT), "--src", str(engine.parent)],
                                  capture_output=True, text=True)

    def test_const_input_and_trial_document_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_way_to_the_input_fails_with_file_and_line(self):
        cases = [
            ("mutable input", {"source": "void Fit(ProjectInput& input) {}\n"},
             "src/engine/Driver.cpp:1: a ProjectInput taken mutable"),
            ("input pointer", {"source": "void Fit(ProjectInput* input) {}\n"},
             "src/engine/Driver.cpp:1: a ProjectInput taken mutable"),
            ("mutable catalogue", {"source": "void Fit(ProductCatalog& catalog) {}\n"},
             "src/engine/Driver.cpp:1: a ProductCatalog taken mutable"),
            ("const_cast",
             {"source": "void Fit(const ProjectInput& in) { const_cast<ProjectInput&>(in).loadCount = 0; }\n"},
             "src/engine/Driver.cpp:1: a way past const"),
            ("an alias of the input",
             {"source": "using Input = ProjectInput;\nstatic void Poke(Input& in) { in.loadCount = 0; }\n"},
             "src/engine/Driver.cpp:2: a Input taken mutable"),
            ("an alias of an alias, declared in a header",
             {"trial": CLEAN_TRIAL_HEADER + "typedef ProjectInput Entered;\nusing Typed = Entered;\n",
              "source": "static void Poke(Typed* in) {}\n"},
             "src/engine/Driver.cpp:1: a Typed taken mutable"),
            ("a reference alias", {"source": "using InputRef = ProjectInput&;\n"},
             "src/engine/Driver.cpp:1: a ProjectInput taken mutable"),
            ("a mutable input in an internal header",
             {"trial": CLEAN_TRIAL_HEADER + "void Clamp(ProjectInput& input);\n"},
             "internal/engine/Trial.h:4: a ProjectInput taken mutable"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                result = self.run_check(**files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout)

    def test_a_comment_is_no_finding(self):
        result = self.run_check(source=CLEAN_SOURCE + "// never take a ProjectInput& here\n"
                                "/* nor a Document& in a public header */\n")
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
