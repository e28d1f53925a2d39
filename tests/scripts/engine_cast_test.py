#!/usr/bin/env python3
"""The compiler keeps the engine's input const: a cast that drops the const of the caller's input
inside Derive stops the engine's build. Each plant is compiled (syntax only) with the engine's own
compile command from the build's compile_commands.json; the same file without the plant compiles.
And the engine's internal headers are on no include path but the engine's: a source of the app that
includes one, directly or through a header of its own, does not compile.

Usage: engine_cast_test.py COMPILE_COMMANDS_JSON
"""
import json
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

COMMANDS: pathlib.Path
SOURCE_NAME = "src/engine/InputRefresh.cpp"
ENTRY = "InputOutcome Derive("

# Writes that a cast would let through the const input of Derive.
PLANTS = {
    "C-style cast of the address": "*(float*)&input.boltLength = 0.0f;",
    "C-style cast to a reference": "((ProjectInput&)input).boltLength = 0.0f;",
    "functional cast of the address": "using FloatPointer = float*; *FloatPointer(&input.boltLength) = 0.0f;",
}


APP_SOURCE_NAME = "src/app/CalculateCommands.cpp"


def engine_command(name: str = SOURCE_NAME) -> tuple[list[str], pathlib.Path, pathlib.Path]:
    """The compile command of the planted file, its source and its directory."""
    for entry in json.loads(COMMANDS.read_text(encoding="utf-8")):
        # a source of a library compiled in batches has its batch's command
        library = f"/qorvane_{pathlib.PurePosixPath(name).parts[1]}.dir/Unity/"
        if entry["file"].endswith(name) or library in entry["file"]:
            words = entry.get("arguments") or shlex.split(entry["command"])
            return words, pathlib.Path(entry["file"]), pathlib.Path(entry["directory"])
    raise AssertionError(f"{name} has no compile command in {COMMANDS}")


def syntax_only(words: list[str], source: pathlib.Path, planted: pathlib.Path) -> list[str]:
    """The command with the source replaced and no object written."""
    out = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-MD", "-MMD") or pathlib.Path(word) == source:
            continue
        out.append(word)
    return out + ["-fsyntax-only", str(planted)]


def planted_errors(source_name: str, text: str,
                   file_name: str) -> tuple[dict[int, list[str]], subprocess.CompletedProcess]:
    """The errors of `text`, saved as `file_name` and compiled (syntax only) with the command of the
    source `source_name`, by line of the planted file; and the compiler's run."""
    words, source, directory = engine_command(source_name)
    with tempfile.TemporaryDirectory() as tmp:
        planted = pathlib.Path(tmp) / file_name
        planted.write_text(text, encoding="utf-8")
        result = subprocess.run(syntax_only(words, source, planted), cwd=directory, capture_output=True,
                                text=True)
    errors: dict[int, list[str]] = {}
    for line in result.stderr.splitlines():
        found = re.match(rf".*{re.escape(file_name)}:(\d+):\d+: error: (.*)", line)
        if found:
            errors.setdefault(int(found.group(1)), []).append(found.group(2))
    return errors, result


def planted_source(text: str, plant: str) -> str:
    start = text.index(ENTRY)
    body = text.index("{", start) + 1
    return text[:body] + "\n    " + plant + "\n" + text[body:]


class EngineCast(unittest.TestCase):
    def compile(self, text: str, name: str = SOURCE_NAME, bridge: str | None = None) -> subprocess.CompletedProcess:
        words, source, directory = engine_command(name)
        with tempfile.TemporaryDirectory() as tmp:
            planted = pathlib.Path(tmp) / source.name
            planted.write_text(text, encoding="utf-8")
            if bridge is not None:
                (pathlib.Path(tmp) / "Bridge.h").write_text(bridge, encoding="utf-8")
            return subprocess.run(syntax_only(words, source, planted), cwd=directory, capture_output=True,
                                  text=True)

    def test_the_engine_compiles_without_a_plant(self):
        _, source, _ = engine_command()
        result = self.compile(source.read_text(encoding="utf-8"))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_cast_past_the_const_input_stops_the_build(self):
        _, source, _ = engine_command()
        text = source.read_text(encoding="utf-8")
        for name, plant in PLANTS.items():
            with self.subTest(name):
                result = self.compile(planted_source(text, plant))
                self.assertNotEqual(result.returncode, 0, f"{plant} compiled")
                self.assertIn("-Werror=cast-qual", result.stderr)

    def test_an_internal_header_of_the_engine_does_not_compile_outside_it(self):
        text = (pathlib.Path(__file__).resolve().parents[2] / APP_SOURCE_NAME).read_text(encoding="utf-8")
        self.assertEqual(self.compile(text, APP_SOURCE_NAME).returncode, 0)
        internal = '#include "engine/TrialRefresh.h"\n'
        cases = {
            "directly": (internal + text, None),
            "through a header of the app's own": ('#include "Bridge.h"\n' + text, "#pragma once\n" + internal),
            "through a macro": ('#define TRIAL "engine/TrialRefresh.h"\n#include TRIAL\n' + text, None),
        }
        for name, (planted, bridge) in cases.items():
            with self.subTest(name):
                result = self.compile(planted, APP_SOURCE_NAME, bridge)
                self.assertNotEqual(result.returncode, 0, "an internal header compiled outside the engine")
                self.assertIn("engine/TrialRefresh.h", result.stderr)


if __name__ == "__main__":
    COMMANDS = pathlib.Path(sys.argv.pop(1))
    unittest.main()
