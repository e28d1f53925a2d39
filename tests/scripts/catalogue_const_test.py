#!/usr/bin/env python3
"""The product catalogue is loaded once and nothing writes it after: a write to it through a
document, in every part that holds one, stops the build. Each plant goes into a real source at a
place that holds the document (the reset, the input panels, the options window, the storage's load,
the selection of the characteristic values) and is compiled (syntax only) with that source's own
compile command from the build's compile_commands.json; the same source without the plant compiles.

Usage: catalogue_const_test.py COMPILE_COMMANDS_JSON
"""
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

import engine_cast_test  # the compile command of a source, and its syntax-only form

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Source, and the text before which the plant goes: a statement where the document is `m`.
SITES = {
    "the reset": ("src/model/InitialState.cpp", "    setActivePartialFactors(m);\n"),
    "the k12 flags": ("src/model/InitialState.cpp", "    if (m.input.maxKcrVEnabled == 0) return;\n"),
    "the channel panel": ("src/panels/Form_02_SchieneSchraube.cpp", "    SetConcreteEdgeFactors(m);\n"),
    "the loads panel": ("src/panels/Form_07_Belastung.cpp", "    SetConcreteEdgeFactors(m);\n"),
    "the options window": ("src/app/Form_Options.cpp", "    SetConcreteEdgeFactors(m);\n"),
    "the storage's load": ("src/storage/LoadTables.cpp", "    SetConcreteEdgeFactors(m);\n"),
    "the characteristic values": ("src/engine/CharacteristicValues.cpp", "    // Candidates.\n"),
}

# Writes to the catalogue through the document `m`, as they are spelled.
PLANTS = {
    "an element": "m.catalog.bChPerProfile[3] = 1;",
    "a whole row": "m.catalog.cMinFireOneSidedPerProfile = {};",
    "a nested value": "m.catalog.z4122ByMaterial[1].nRkSA += 1;",
    "the whole catalogue": "m.catalog = StartCatalog();",
    "a reference to it": "ProductCatalog& c = m.catalog; c.gammaMc = 1;",
    "a deduced reference": "auto& c = m.catalog; c.gammaMc = 1;",
    "a writer taking it": "LoadProductTables(m.catalog);",
    "an algorithm over a row": "std::fill(m.catalog.hChPerProfile.begin(), m.catalog.hChPerProfile.end(), 0.0f);",
    "a raw copy into it": "std::memset(&m.catalog, 0, sizeof(ProductCatalog));",
    "the run's catalogue": "StartCatalog().k12RaisedCracked = 1;",
}

# What a plant needs declared beyond what the sources include.
PRELUDE = '#include <algorithm>\n#include <cstring>\n#include "model/ProductTables.h"\n'


def compile_text(name: str, text: str) -> subprocess.CompletedProcess:
    words, source, directory = engine_cast_test.engine_command(name)
    with tempfile.TemporaryDirectory() as tmp:
        # its own folder on the include path, as for the real source
        planted = pathlib.Path(tmp) / pathlib.PurePosixPath(name).name
        planted.write_text(text, encoding="utf-8")
        return subprocess.run(engine_cast_test.syntax_only(words, source, planted) + [f"-I{(ROOT / name).parent}"],
                              cwd=directory, capture_output=True, text=True)


def planted(text: str, before: str, plant: str) -> str:
    at = text.index(before)
    return PRELUDE + text[:at] + "    { " + plant + " }\n" + text[at:]


class CatalogueConst(unittest.TestCase):
    def test_every_site_compiles_without_a_plant(self):
        for site, (name, before) in SITES.items():
            with self.subTest(site):
                text = (ROOT / name).read_text(encoding="utf-8")
                self.assertIn(before, text, f"{name} no longer holds the plant's place")
                result = compile_text(name, planted(text, before, "(void)m.catalog.bChPerProfile[3];"))
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_write_to_the_catalogue_after_start_stops_the_build(self):
        cases = []
        for site, (name, before) in SITES.items():
            text = (ROOT / name).read_text(encoding="utf-8")
            for plant_name, plant in PLANTS.items():
                cases.append((site, plant_name, name, planted(text, before, plant)))
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
            results = list(pool.map(lambda case: compile_text(case[2], case[3]), cases))
        for (site, plant_name, name, _), result in zip(cases, results):
            with self.subTest(site=site, plant=plant_name):
                self.assertNotEqual(result.returncode, 0, f"{PLANTS[plant_name]} compiled in {name}")
                self.assertRegex(result.stderr, r"const|read-only", result.stderr)


if __name__ == "__main__":
    engine_cast_test.COMMANDS = pathlib.Path(sys.argv.pop(1))
    unittest.main()
