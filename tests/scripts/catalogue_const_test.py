#!/usr/bin/env python3
"""The product catalogue is loaded once and nothing writes it after: a document reads it through a
const reference (a static_assert beside StartCatalog holds the member's type), and this shows that
the type stops the build. One file of writes through a document, each spelled as a part would spell
it, is compiled (syntax only) with the model library's own compile command from the build's
compile_commands.json: every write is an error at its own line that names the const, and nothing else
is.

Usage: catalogue_const_test.py COMPILE_COMMANDS_JSON
"""
import pathlib
import sys
import unittest

import engine_cast_test  # the compile command of a source, and a planted file compiled with it

SOURCE_NAME = "src/model/InitialState.cpp"

# Writes to the catalogue through the document `m`, one a line, as they are spelled.
WRITES = {
    "an element": "m.catalog.bChPerProfile[3] = 1;",
    "a whole row": "m.catalog.cMinFireOneSidedPerProfile = {};",
    "a nested value": "m.catalog.z4122ByMaterial[1].nRkSA += 1;",
    "the whole catalogue": "m.catalog = StartCatalog();",
    "a reference to it": "ProductCatalog& c = m.catalog;",
    "a deduced reference": "auto& d = m.catalog; d.gammaMc = 1;",
    "a writer taking it": "LoadProductTables(m.catalog);",
    "a raw copy into it": "std::memset(&m.catalog, 0, sizeof(ProductCatalog));",
    "the run's catalogue": "StartCatalog().k12RaisedCracked = 1;",
}

PLANTED = ('#include "model/Document.h"\n#include "model/ProductTables.h"\n\n#include <cstring>\n\n'
           "void PlantedWrites(Document& m) {\n" + "".join(f"    {write}\n" for write in WRITES.values()) + "}\n")
FIRST_LINE = PLANTED.count("\n", 0, PLANTED.index("    m.catalog")) + 1


class CatalogueConst(unittest.TestCase):
    def test_a_write_to_the_catalogue_through_a_document_stops_the_build(self):
        errors, result = engine_cast_test.planted_errors(SOURCE_NAME, PLANTED, "PlantedWrites.cpp")
        self.assertNotEqual(result.returncode, 0, "the writes compiled")
        for number, (what, write) in enumerate(WRITES.items(), FIRST_LINE):
            with self.subTest(what):
                self.assertIn(number, errors, f"{write} compiled\n{result.stderr}")
                self.assertRegex(" ".join(errors[number]), r"const|read-only")
        self.assertEqual(sorted(errors), list(range(FIRST_LINE, FIRST_LINE + len(WRITES))), result.stderr)


if __name__ == "__main__":
    engine_cast_test.COMMANDS = pathlib.Path(sys.argv.pop(1))
    unittest.main()
