#!/usr/bin/env python3
"""The include-edge check on small source trees: the allowed tree passes, an upward include fails
with its file and line however it is written, and a file-level edge allows only that file."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-include-edges.py"

EDGES = """# test edges
engine model
app engine
app model
app/main.cpp qt
engine platform/base
"""


def write(root: pathlib.Path, relative: str, text: str) -> None:
    path = root / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


class IncludeEdgeCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.tmp.name) / "src"
        write(self.src, "model/Model.h", "#pragma once\n#include <vector>\n")
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "model/Model.h"\n')
        write(self.src, "engine/Engine.h", "#pragma once\n")
        write(self.src, "app/App.h", '#pragma once\n#include "engine/Engine.h"\n')
        write(self.src, "app/main.cpp", '#include "app/App.h"\n#include "qt/Host.h"\n')
        write(self.src, "qt/Host.h", "#pragma once\n")
        write(self.src, "platform/base/Utf8.h", "#pragma once\n")
        write(self.src, "platform/db/Database.h", "#pragma once\n")
        self.edges = pathlib.Path(self.tmp.name) / "edges.txt"
        self.edges.write_text(EDGES, encoding="utf-8")

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self):
        return subprocess.run([sys.executable, str(SCRIPT), "--src", str(self.src), "--edges", str(self.edges)],
                              capture_output=True, text=True)

    def test_allowed_tree_passes(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_upward_include_fails_with_file_and_line(self):
        write(self.src, "engine/Engine.cpp",
              '#include "engine/Engine.h"\n#include "model/Model.h"\n#include "app/App.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/engine/Engine.cpp:3: include edge engine -> app", result.stdout)

    def test_file_edge_allows_only_that_file(self):
        write(self.src, "app/App.cpp", '#include "qt/Host.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/app/App.cpp:1: include edge app -> qt", result.stdout)
        self.assertNotIn("main.cpp", result.stdout)

    def test_platform_layers_are_parts_of_their_own(self):
        # The engine may use the base layer but not the database layer; the database layer may
        # not use the base layer either until an edge says so.
        write(self.src, "engine/Engine.cpp",
              '#include "platform/base/Utf8.h"\n#include "platform/db/Database.h"\n')
        write(self.src, "platform/db/Database.h", '#pragma once\n#include "platform/base/Utf8.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/engine/Engine.cpp:2: include edge engine -> platform/db", result.stdout)
        self.assertNotIn("Engine.cpp:1:", result.stdout)
        self.assertIn("src/platform/db/Database.h:2: include edge platform/db -> platform/base", result.stdout)

    def test_relative_and_angle_bracket_includes_are_edges_too(self):
        # Written relative to the includer or in angle brackets, an include of another part's header
        # is the same edge; one into the includer's own part, a standard header and a library's
        # header are none.
        write(self.src, "model/Model.cpp", '#include "../app/App.h"\n#include "./Model.h"\n'
                                           '#include <vector>\n#include <gtest/gtest.h>\n')
        write(self.src, "engine/Engine.cpp",
              '#include "../engine/Engine.h"\n#include <app/App.h>\n#include <model/Model.h>\n')
        write(self.src, "platform/db/Database.cpp", '#include "../base/Utf8.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/model/Model.cpp:1: include edge model -> app is not allowed ("../app/App.h")',
                      result.stdout)
        self.assertIn("src/engine/Engine.cpp:2: include edge engine -> app is not allowed (<app/App.h>)",
                      result.stdout)
        self.assertIn("src/platform/db/Database.cpp:1: include edge platform/db -> platform/base", result.stdout)
        self.assertEqual(len([l for l in result.stdout.splitlines() if "include edge" in l]), 3, result.stdout)

    def test_a_part_with_public_headers_is_included_only_through_them(self):
        # Once the edges name a public header of the engine, the app includes only that one; the
        # engine's own files include any of its headers.
        self.edges.write_text(EDGES + "public engine/Engine.h\n", encoding="utf-8")
        write(self.src, "engine/Trial.h", "#pragma once\n")
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "engine/Trial.h"\n')
        self.assertEqual(self.run_check().returncode, 0, self.run_check().stdout)
        write(self.src, "app/App.cpp", '#include "engine/Engine.h"\n#include "../engine/Trial.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/app/App.cpp:2: engine/Trial.h is not a public header of engine ("../engine/Trial.h")',
                      result.stdout)
        self.assertEqual(len(result.stdout.splitlines()), 2, result.stdout)

    def test_internal_headers_stay_inside_their_part(self):
        # The engine's internal headers live outside src/ (internal/engine/) under the same spelling:
        # the engine's own files include them; the app, a public header of the engine and a path
        # relative to the includer do not, and an internal header keeps to the engine's edges.
        internal = self.src.parent / "internal"
        self.edges.write_text(EDGES + "public engine/Engine.h\n", encoding="utf-8")
        write(internal, "engine/Trial.h", '#pragma once\n#include "model/Model.h"\n')
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "engine/Trial.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        write(self.src, "app/App.cpp", '#include "engine/Engine.h"\n#include "engine/Trial.h"\n')
        write(self.src, "engine/Engine.h", '#pragma once\n#include "engine/Trial.h"\n')
        write(internal, "engine/Trial.h", '#pragma once\n#include "app/App.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        for expected in ['src/app/App.cpp:2: engine/Trial.h is not a public header of engine ("engine/Trial.h")',
                         'src/engine/Engine.h:2: public header engine/Engine.h includes engine/Trial.h, which is '
                         'not public ("engine/Trial.h")',
                         'internal/engine/Trial.h:2: include edge engine -> app is not allowed ("app/App.h")']:
            self.assertIn(expected, result.stdout)
        self.assertEqual(len(result.stdout.splitlines()), 4, result.stdout)


if __name__ == "__main__":
    unittest.main()
