#!/usr/bin/env python3
"""The engine-surface check on a copy of src/ with one entry point planted in a public header: the
headers as they are pass; a new entry point of any shape is named as missing from the list, one that
takes the whole document, the input or the catalogue mutable is named for that however the type is
spelled, and a public header including an internal one fails to compile on src/ alone."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-engine-surface.py"
DRIVER = "engine/DesignDriver.h"
RULES = "engine/DesignRules.h"
COMPILER = ["--compiler", os.environ["QORVANE_CLANGXX"]] if os.environ.get("QORVANE_CLANGXX") else []


class EngineSurfaceCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.src = pathlib.Path(cls.tmp.name) / "src"
        shutil.copytree(ROOT / "src", cls.src, ignore=shutil.ignore_patterns("*.cpp", "CMakeLists.txt"))
        cls.originals = {h: (cls.src / h).read_text(encoding="utf-8") for h in (DRIVER, RULES)}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def run_check(self, header: str = DRIVER, added: str = "", replace: tuple[str, str] | None = None,
                  listed: str = ""):
        for name, text in self.originals.items():
            (self.src / name).write_text(text, encoding="utf-8")
        text = self.originals[header]
        if replace:
            self.assertIn(replace[0], text)
            text = text.replace(replace[0], replace[1], 1)
        (self.src / header).write_text(text + added, encoding="utf-8")
        listing = self.src / "engine-public-functions.txt"
        original_list = (ROOT / "src" / "engine-public-functions.txt").read_text(encoding="utf-8")
        listing.write_text(original_list + listed, encoding="utf-8")
        return subprocess.run([sys.executable, str(SCRIPT), "--src", str(self.src), *COMPILER], capture_output=True,
                              text=True)

    def test_the_headers_as_they_are_pass(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_an_entry_point_on_the_whole_document_fails_however_it_is_spelled(self):
        # Planted side by side under names of their own (one compile for all), each with what the
        # check must say of it.
        cases = [
            ("plain reference", "void RedesignPlain(Document& m);\n", "RedesignPlain takes Document mutable"),
            ("pointer through an alias", "using Position = Document;\nvoid RedesignAlias(Position* m);\n",
             "RedesignAlias takes Document mutable"),
            ("template default", "template <class D = Document> void RedesignDefault(D& m);\n",
             "template RedesignDefault takes Document mutable"),
            ("span", "void RedesignSpan(std::span<Document> m);\n", "RedesignSpan takes Document mutable"),
            ("reference_wrapper", "void RedesignWrapped(std::reference_wrapper<Document> m);\n",
             "RedesignWrapped takes Document mutable"),
            ("alias that drops the const",
             "using Workspace = std::remove_const_t<const Document>;\nvoid RedesignWorkspace(Workspace& m);\n",
             "RedesignWorkspace takes Document mutable"),
            ("trait that drops the const, no alias",
             "void RedesignTrait(std::remove_cvref_t<const Document&>& m);\n", "RedesignTrait takes Document mutable"),
            ("alias of an alias", "using A = Document;\nusing B = A;\nvoid RedesignTwice(B& m);\n",
             "RedesignTwice takes Document mutable"),
            ("member of a struct of a public header", "struct Planner {\n    static void Plan(Document& m);\n};\n",
             "Planner::Plan takes Document mutable"),
            ("function in a namespace", "namespace later {\nvoid Redesign(Document* m);\n}\n",
             "later::Redesign takes Document mutable"),
            ("callable variable", "inline std::function<void(Document&)> RedesignCallable;\n",
             "RedesignCallable holds Document mutable"),
            ("the input", "using Entered = decltype(Document::input);\nvoid PokeInput(Entered& input);\n",
             "PokeInput takes ProjectInput mutable"),
            ("the catalogue", "void PokeCatalogue(ProductCatalog& catalog);\n",
             "PokeCatalogue takes ProductCatalog mutable"),
        ]
        added = "#include <functional>\n#include <span>\n#include <type_traits>\n" + "".join(c[1] for c in cases)
        result = self.run_check(added=added)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for name, _, expected in cases:
            with self.subTest(name):
                self.assertIn(expected, result.stdout)

    def test_the_document_added_to_an_existing_entry_point_fails(self):
        result = self.run_check(replace=("DesignResults& design, ScanOrder order = ScanOrder::Ascending);",
                                         "DesignResults& design, Document& m, ScanOrder order = ScanOrder::Ascending);"))
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("Design takes Document mutable", result.stdout)

    def test_a_new_entry_point_is_named_until_the_list_holds_it(self):
        added = "#include <span>\nvoid Redesign(std::span<const Document> positions);\n"
        result = self.run_check(added=added)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("Redesign 'void (std::span<const Document>)' is not in engine-public-functions.txt",
                      result.stdout)
        self.assertNotIn("mutable", result.stdout)
        listed = "engine/DesignDriver.h\tRedesign\tvoid (std::span<const Document>)\n"
        result = self.run_check(added=added, listed=listed)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_template_entry_point_of_any_type_is_named(self):
        for added in ("template <class D> void Redesign(D& m);\n", "void Redesign(auto& m);\n"):
            with self.subTest(added):
                result = self.run_check(added=added)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("template Redesign", result.stdout)

    def test_a_rules_hook_is_no_finding_of_type_but_is_listed(self):
        added = "    virtual void Redesign(Document& m);\n"
        result = self.run_check(header=RULES, replace=("public:\n", "public:\n" + added))
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("DesignRules::Redesign 'void (Document &)' is not in", result.stdout)
        self.assertNotIn("takes Document mutable", result.stdout)

    def test_an_entry_point_gone_from_the_headers_is_named_in_the_list(self):
        result = self.run_check(listed="engine/DesignDriver.h\tRetired\tvoid (const ProjectInput &)\n")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("Retired 'void (const ProjectInput &)' (engine/DesignDriver.h) is no longer declared",
                      result.stdout)

    def test_a_public_header_including_an_internal_one_fails(self):
        result = self.run_check(replace=('#include "engine/DesignRules.h"\n',
                                         '#include "engine/DesignRules.h"\n#include "engine/TrialRefresh.h"\n'))
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("'engine/TrialRefresh.h' file not found", result.stdout)
        self.assertIn("do not compile with src/ alone", result.stdout)

    def test_an_edges_file_without_public_headers_fails(self):
        edges = self.src.parent / "no-public-edges.txt"
        edges.write_text("engine model\n", encoding="utf-8")
        result = subprocess.run([sys.executable, str(SCRIPT), "--src", str(self.src), "--edges", str(edges)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("lists no public header of the engine", result.stdout)


if __name__ == "__main__":
    unittest.main()
