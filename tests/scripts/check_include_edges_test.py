#!/usr/bin/env python3
"""The include-edge check, as the compiler reads the includes.

- On small source trees with compile commands of their own: the allowed tree passes; an upward
  include fails with its file and line however it is written (relative, angle brackets, a macro, a
  link), also where the header was read before in the same run; a file-level edge allows only that
  file; public headers and the layers of a part's headers hold; a source the build does not compile
  fails.
- On a copy of the real tree with the build's own commands: a relative include of the engine's
  internal header from app/ and from panels/, and an engine header including one of a higher layer,
  each fail.

Usage: check_include_edges_test.py COMPILE_COMMANDS_JSON (clang's driver in QORVANE_CLANGXX)
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-include-edges.py"
CLANG = os.environ.get("QORVANE_CLANGXX", "clang++")
COMMANDS: pathlib.Path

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


class SmallTree(unittest.TestCase):
    """A tree of a few parts, each source compiled by a command of the tree's own build."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        self.src = self.root / "src"
        self.internal = self.root / "internal"
        write(self.src, "model/Model.h", "#pragma once\n")
        write(self.src, "model/Model.cpp", '#include "model/Model.h"\n')
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "model/Model.h"\n')
        write(self.src, "engine/Engine.h", "#pragma once\n")
        write(self.src, "app/App.h", '#pragma once\n#include "engine/Engine.h"\n')
        write(self.src, "app/App.cpp", '#include "app/App.h"\n')
        write(self.src, "app/main.cpp", '#include "app/App.h"\n#include "qt/Host.h"\n')
        write(self.src, "qt/Host.h", "#pragma once\n")
        write(self.src, "platform/base/Utf8.h", "#pragma once\n")
        write(self.src, "platform/db/Database.h", "#pragma once\n")
        write(self.src, "platform/db/Database.cpp", '#include "platform/db/Database.h"\n')
        self.internal.mkdir()
        self.edges = self.root / "edges.txt"
        self.edges.write_text(EDGES, encoding="utf-8")
        self.commands = self.root / "build" / "compile_commands.json"
        self.commands.parent.mkdir()
        self.write_commands()

    def tearDown(self):
        self.tmp.cleanup()

    def write_commands(self):
        """Every source of the tree with the command the parts' libraries share."""
        entries = [{"directory": str(self.commands.parent), "file": str(source),
                    "command": f"{CLANG} -I{self.src} -I{self.internal} -std=c++20 -o out.o -c {source}"}
                   for source in sorted(self.src.rglob("*.cpp"))]
        self.commands.write_text(json.dumps(entries), encoding="utf-8")

    def run_check(self):
        return subprocess.run([sys.executable, str(SCRIPT), "--compile-commands", str(self.commands), "--compiler",
                               CLANG, "--src", str(self.src), "--configured", str(self.root), "--edges",
                               str(self.edges)], capture_output=True, text=True)

    def assert_fails_with(self, *expected: str, count: int | None = None):
        result = self.run_check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for line in expected:
            self.assertIn(line, result.stdout)
        if count is not None:
            # the problems, then the summary line
            self.assertEqual(len(result.stdout.splitlines()), count + 1, result.stdout)


class IncludeEdges(SmallTree):
    def test_allowed_tree_passes(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_upward_include_fails_with_file_and_line(self):
        write(self.src, "engine/Engine.cpp",
              '#include "engine/Engine.h"\n#include "model/Model.h"\n#include "app/App.h"\n')
        self.assert_fails_with('src/engine/Engine.cpp:3: include edge engine -> app is not allowed ("app/App.h")',
                               count=1)

    def test_file_edge_allows_only_that_file(self):
        write(self.src, "app/App.cpp", '#include "qt/Host.h"\n')
        self.assert_fails_with("src/app/App.cpp:1: include edge app -> qt", count=1)

    def test_platform_layers_are_parts_of_their_own(self):
        # The engine may use the base layer but not the database layer; the database layer may
        # not use the base layer either until an edge says so.
        write(self.src, "engine/Engine.cpp",
              '#include "platform/base/Utf8.h"\n#include "platform/db/Database.h"\n')
        write(self.src, "platform/db/Database.h", '#pragma once\n#include "platform/base/Utf8.h"\n')
        self.assert_fails_with("src/engine/Engine.cpp:2: include edge engine -> platform/db",
                               "src/platform/db/Database.h:2: include edge platform/db -> platform/base", count=2)

    def test_every_spelling_of_an_include_is_the_same_edge(self):
        # Relative to the includer, in angle brackets, through a macro or a link, an include of
        # another part's header is the same edge; one into the includer's own part, a standard
        # header and a header of no part are none.
        write(self.src, "model/Model.cpp", '#include "../app/App.h"\n#include "./Model.h"\n#include <vector>\n')
        write(self.src, "engine/Engine.cpp",
              '#include "../engine/Engine.h"\n#include <app/App.h>\n#include <model/Model.h>\n')
        write(self.src, "platform/db/Database.cpp", '#include "../base/Utf8.h"\n')
        write(self.src, "model/Other.cpp", '#define APP_HEADER "app/App.h"\n#include APP_HEADER\n')
        (self.src / "model" / "AppLink.h").symlink_to(self.src / "app" / "App.h")
        write(self.src, "model/Linked.cpp", '#include "model/AppLink.h"\n')
        self.write_commands()
        self.assert_fails_with(
            'src/model/Model.cpp:1: include edge model -> app is not allowed ("../app/App.h")',
            "src/engine/Engine.cpp:2: include edge engine -> app is not allowed (<app/App.h>)",
            'src/platform/db/Database.cpp:1: include edge platform/db -> platform/base is not allowed ("../base/Utf8.h")',
            "src/model/Other.cpp: include edge model -> app is not allowed (reads src/app/App.h)",
            'src/model/Linked.cpp:1: include edge model -> app is not allowed ("model/AppLink.h")', count=5)

    def test_a_header_read_before_still_gives_its_edge(self):
        # The engine reaches the database layer through the model, which may; its own include of
        # the database header after that is an edge of its own. A later source of the same run
        # including a header an earlier source read is as well.
        self.edges.write_text(EDGES + "model platform/db\n", encoding="utf-8")
        write(self.src, "model/Model.h", '#pragma once\n#include "platform/db/Database.h"\n')
        write(self.src, "engine/Engine.cpp", '#include "model/Model.h"\n#include "platform/db/Database.h"\n')
        write(self.src, "model/Model.cpp", '#include "model/Model.h"\n#include "engine/Engine.h"\n')
        self.assert_fails_with("src/engine/Engine.cpp:2: include edge engine -> platform/db",
                               "src/model/Model.cpp:2: include edge model -> engine", count=2)

    def test_a_source_the_build_does_not_compile_fails(self):
        write(self.src, "engine/Unbuilt.cpp", '#include "app/App.h"\n')
        self.assert_fails_with("src/engine/Unbuilt.cpp: has no compile command in the build", count=1)


class PublicHeadersAndLayers(SmallTree):
    def test_a_part_with_public_headers_is_included_only_through_them(self):
        # Once the edges name a public header of the engine, the app includes only that one; the
        # engine's own files include any of its headers.
        self.edges.write_text(EDGES + "public engine/Engine.h\n", encoding="utf-8")
        write(self.src, "engine/Trial.h", "#pragma once\n")
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "engine/Trial.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        write(self.src, "app/App.cpp", '#include "engine/Engine.h"\n#include "../engine/Trial.h"\n')
        self.assert_fails_with(
            'src/app/App.cpp:2: engine/Trial.h is not a public header of engine ("../engine/Trial.h")', count=1)

    def test_internal_headers_stay_inside_their_part(self):
        # The engine's internal headers live outside src/ (internal/engine/) under the same spelling:
        # the engine's own files include them; the app, a public header of the engine and a path
        # relative to the includer into internal/ do not, and an internal header keeps to the
        # engine's edges.
        self.edges.write_text(EDGES + "public engine/Engine.h\n", encoding="utf-8")
        write(self.internal, "engine/Trial.h", '#pragma once\n#include "model/Model.h"\n')
        write(self.src, "engine/Engine.cpp", '#include "engine/Engine.h"\n#include "engine/Trial.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        write(self.src, "app/App.cpp", '#include "engine/Engine.h"\n#include "../../internal/engine/Trial.h"\n')
        write(self.src, "engine/Engine.h", '#pragma once\n#include "engine/Trial.h"\n')
        write(self.internal, "engine/Trial.h", '#pragma once\n#include "app/App.h"\n')
        self.assert_fails_with(
            'src/app/App.cpp:2: engine/Trial.h is not a public header of engine ("../../internal/engine/Trial.h")',
            'src/engine/Engine.h:2: public header engine/Engine.h includes engine/Trial.h, which is not public '
            '("engine/Trial.h")',
            'internal/engine/Trial.h:2: include edge engine -> app is not allowed ("app/App.h")', count=3)

    def test_a_header_includes_only_the_layers_below_its_own(self):
        layers = "layer engine/Low.h\nlayer engine/Mid.h engine/Side.h\nlayer engine/Engine.h\n"
        self.edges.write_text(EDGES + layers, encoding="utf-8")
        write(self.internal, "engine/Low.h", "#pragma once\n")
        write(self.internal, "engine/Side.h", '#pragma once\n#include "engine/Low.h"\n')
        write(self.internal, "engine/Mid.h", '#pragma once\n#include "engine/Low.h"\n')
        write(self.src, "engine/Engine.h", '#pragma once\n#include "engine/Mid.h"\n#include "engine/Side.h"\n')
        # a source includes any header of its part, the top one first
        write(self.src, "engine/Engine.cpp", '#include "engine/Low.h"\n#include "engine/Engine.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stdout)
        # back up two layers, within one, and back up through a path relative to the includer
        write(self.internal, "engine/Low.h", '#pragma once\n#include "engine/Engine.h"\n')
        write(self.internal, "engine/Side.h", '#pragma once\n#include "engine/Mid.h"\n')
        write(self.internal, "engine/Mid.h", '#pragma once\n#include "../../src/engine/Engine.h"\n')
        self.assert_fails_with(
            'internal/engine/Low.h:2: engine/Low.h includes engine/Engine.h of a higher layer of engine '
            '("engine/Engine.h")',
            'internal/engine/Side.h:2: engine/Side.h includes engine/Mid.h of its own layer of engine '
            '("engine/Mid.h")',
            'internal/engine/Mid.h:2: engine/Mid.h includes engine/Engine.h of a higher layer of engine '
            '("../../src/engine/Engine.h")', count=3)

    def test_every_header_of_a_layered_part_stands_in_a_layer(self):
        self.edges.write_text(EDGES + "layer engine/Engine.h engine/Gone.h\n", encoding="utf-8")
        write(self.internal, "engine/New.h", "#pragma once\n")
        self.assert_fails_with("engine/New.h: a header of engine that stands in none of its layers",
                               "engine/Gone.h: in a layer of engine, but no such header", count=2)


class PlantsInTheRealTree(unittest.TestCase):
    """A copy of src/ and internal/, checked with the build's own commands."""

    PLANTS = [
        # (file planted, text put before its first line, the problem expected)
        ("src/app/AppScene.cpp", '#include "../../internal/engine/TrialRefresh.h"\n',
         'src/app/AppScene.cpp:1: engine/TrialRefresh.h is not a public header of engine '
         '("../../internal/engine/TrialRefresh.h")'),
        ("src/panels/RuleViews.cpp", '#include "../../internal/engine/TrialRefresh.h"\n',
         'src/panels/RuleViews.cpp:1: include edge panels -> engine is not allowed '
         '("../../internal/engine/TrialRefresh.h")'),
        # the project file's tables reach no window: a panel's header is no edge of storage
        ("src/storage/ConcreteTable.cpp", '#include "panels/Form_03_Beton.h"\n',
         'src/storage/ConcreteTable.cpp:1: include edge storage -> panels is not allowed '
         '("panels/Form_03_Beton.h")'),
        ("internal/engine/SteelFailure.h", '#include "engine/VerificationSteps.h"\n',
         'internal/engine/SteelFailure.h:1: engine/SteelFailure.h includes engine/VerificationSteps.h of a higher '
         'layer of engine ("engine/VerificationSteps.h")'),
    ]

    def test_each_plant_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = pathlib.Path(tmp)
            for folder in ("src", "internal"):
                shutil.copytree(ROOT / folder, copy / folder, symlinks=True)
            for relative, text, _ in self.PLANTS:
                path = copy / relative
                path.write_text(text + path.read_text(encoding="utf-8"), encoding="utf-8")
            # the planted sources, and the engine's source that reads the planted header
            sources = ["src/app/AppScene.cpp", "src/panels/RuleViews.cpp", "src/engine/SteelFailure.cpp",
                       "src/storage/ConcreteTable.cpp"]
            result = subprocess.run([sys.executable, str(SCRIPT), "--compile-commands", str(COMMANDS), "--compiler",
                                     CLANG, "--src", str(copy / "src")] + sources, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        for relative, _, expected in self.PLANTS:
            with self.subTest(relative):
                self.assertIn(expected, result.stdout)
        self.assertEqual(len(result.stdout.splitlines()), len(self.PLANTS) + 1, result.stdout)


if __name__ == "__main__":
    COMMANDS = pathlib.Path(sys.argv.pop(1))
    unittest.main()
