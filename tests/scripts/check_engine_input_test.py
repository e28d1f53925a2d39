#!/usr/bin/env python3
"""The engine-input check on small source trees: a const input and a trial document of the
engine's own pass; a mutable input (by its name or an alias), a way past const, or a function of a
public header taking the whole document (by its name or an alias) fails with its file and line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-engine-input.py"

EDGES = """engine model
public engine/Driver.h
public engine/Rules.h
"""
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
            engine.mkdir(parents=True)
            (engine / "Driver.h").write_text(header, encoding="utf-8")
            (engine / "Rules.h").write_text(rules, encoding="utf-8")
            (engine / "Trial.h").write_text(trial, encoding="utf-8")
            (engine / "Driver.cpp").write_text(source, encoding="utf-8")
            (engine.parent / "include-edges.txt").write_text(EDGES, encoding="utf-8")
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
            ("an entry point on the whole document",
             {"header": CLEAN_HEADER.replace("Derive(const ProjectInput& input,", "Derive(Document& m,")},
             "src/engine/Driver.h:5: Derive takes the whole document mutable"),
            ("the document on a later line",
             {"header": CLEAN_HEADER.replace("DerivedInput& derived,\n", "DerivedInput& derived, Document& m,\n")},
             "src/engine/Driver.h:3: Design takes the whole document mutable"),
            ("a new entry point of any name",
             {"header": CLEAN_HEADER + "void Redesign(Document& m);\n"},
             "src/engine/Driver.h:7: Redesign takes the whole document mutable"),
            ("a new entry point on an alias of the document",
             {"header": CLEAN_HEADER + "using Position = Document;\nvoid Redesign(Position* m);\n"},
             "src/engine/Driver.h:8: Redesign takes the whole document mutable"),
            ("a function of another class of a public header",
             {"rules": CLEAN_RULES + "struct Planner {\n    static void Plan(Document& m);\n};\n"},
             "src/engine/Rules.h:9: Plan takes the whole document mutable"),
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

    def test_an_edges_file_without_public_headers_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = pathlib.Path(tmp) / "src"
            (src / "engine").mkdir(parents=True)
            (src / "include-edges.txt").write_text("engine model\n", encoding="utf-8")
            result = subprocess.run([sys.executable, str(SCRIPT), "--src", str(src)], capture_output=True,
                                    text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("lists no public header of the engine", result.stdout)


if __name__ == "__main__":
    unittest.main()
