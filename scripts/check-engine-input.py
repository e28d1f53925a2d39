#!/usr/bin/env python3
"""Checks that the engine reads the caller's input and never writes it.

The engine's entry points (Design, FinishDesign, CalculateDesign, Derive, DeriveBoltLength) take the
input as `const ProjectInput&`, so a write into it from engine/ does not compile. What keeps that
true is checked here over the sources of src/engine:
- every ProjectInput reference or pointer is const;
- no const_cast and no mutable member, which would let a const input be written;
- no entry point takes the whole document mutable.
The scan works on its own Document (a trial state made from the input), which it may write.
Prints every finding with its file and line and exits 1; exits 0 when there is none.

Usage: check-engine-input.py [--src DIR]
"""
import argparse
import pathlib
import re
import sys

ENTRY_POINTS = ("Design", "FinishDesign", "CalculateDesign", "Derive", "DeriveBoltLength")
MUTABLE_INPUT = re.compile(r"(?<![\w])(?<!const )ProjectInput\s*[&*]")
LOOPHOLE = re.compile(r"\b(const_cast|mutable)\b")
ENTRY_DECLARATION = re.compile(r"^\s*[\w:<>]+\s+(" + "|".join(ENTRY_POINTS) + r")\s*\((.*)")
MUTABLE_DOCUMENT = re.compile(r"(?<!const )\bDocument\s*&")


def code_of(line: str) -> str:
    """The line without its // comment."""
    return line.split("//", 1)[0]


def findings(src: pathlib.Path) -> list[str]:
    found = []
    for file in sorted((src / "engine").rglob("*")):
        if file.suffix not in {".h", ".cpp"} or not file.is_file():
            continue
        relative = file.relative_to(src.parent).as_posix()
        lines = file.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, 1):
            code = code_of(line)
            if MUTABLE_INPUT.search(code):
                found.append(f"{relative}:{number}: a ProjectInput taken mutable: {code.strip()}")
            if LOOPHOLE.search(code):
                found.append(f"{relative}:{number}: a way past const: {code.strip()}")
            entry = ENTRY_DECLARATION.match(code)
            if entry and file.suffix == ".h":
                # the parameter list may run over several lines
                parameters = " ".join([entry.group(2)] + [code_of(l) for l in lines[number:number + 3]])
                parameters = parameters.split(")", 1)[0]  # up to the end of this declaration
                if MUTABLE_DOCUMENT.search(parameters):
                    found.append(f"{relative}:{number}: {entry.group(1)} takes the whole document mutable")
    return found


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=root / "src")
    args = parser.parse_args()
    found = findings(args.src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} place(s) in engine/ could write the caller's input.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
