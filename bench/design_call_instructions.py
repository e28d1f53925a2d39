#!/usr/bin/env python3
"""Instructions of one engine Design call, counted by callgrind, for design_bench programs built from
different commits, side by side: the default position and the hanger and edge reinforcement case.
For each it prints the whole call, the scan in it (RunDesign), and what the call spends besides the
scan: building its trial document, handing the results back, the outcome.

Usage: design_call_instructions.py LABEL=PATH/TO/design_bench [LABEL=...]
  e.g. design_call_instructions.py old=../old/build/bench/design_bench new=build/bench/design_bench
Needs valgrind. Each benchmark runs one iteration.
"""
import json
import re
import subprocess
import sys
import tempfile

CASES = {
    "default position": "BM_DefaultPosition<ProgramEnvironment>$",
    "hanger + edge (rule 0)": "BM_HangerAndEdgeReinforcement<ProgramEnvironment>/0$",
    "hanger + edge (rule 1)": "BM_HangerAndEdgeReinforcement<ProgramEnvironment>/1$",
}
DESIGN = "Design(ProjectInput const&, ProductCatalog const&, DerivedInput&, DesignResults&, DesignRules&, ScanOrder)"
LINE = re.compile(r"^\s*([\d,]+) \([^)]*\)\s+([*>])\s+(.*)$")


def count(program: str, case: str) -> dict[str, float]:
    with tempfile.TemporaryDirectory() as tmp:
        out = f"{tmp}/callgrind.out"
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program,
                              f"--benchmark_filter={case}", "--benchmark_min_time=0.000001",
                              "--benchmark_format=json"], capture_output=True, text=True, check=True)
        iterations = json.loads(run.stdout)["benchmarks"][0]["iterations"]
        tree = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--tree=calling", out],
                              capture_output=True, text=True, check=True).stdout
    found = {"call": 0.0, "scan": 0.0, "trial": 0.0}
    inside = False
    for line in tree.splitlines():
        match = LINE.match(line)
        if not match:
            inside = False
            continue
        value, kind, name = int(match.group(1).replace(",", "")), match.group(2), match.group(3)
        if kind == "*":
            inside = f":{DESIGN} [" in name
            if inside:
                found["call"] += value
        elif inside and "RunDesign(" in name:
            found["scan"] += value
        elif inside and "TrialDocument(" in name:
            found["trial"] += value
    return {key: value / iterations for key, value in found.items()}


def main() -> int:
    programs = [argument.split("=", 1) for argument in sys.argv[1:]]
    if not programs or any(len(p) != 2 for p in programs):
        print(__doc__)
        return 2
    print(f"{'case':24} {'build':12} {'Design call':>12} {'scan':>12} {'besides':>12} {'trial doc':>12}")
    for case, pattern in CASES.items():
        for label, program in programs:
            c = count(program, pattern)
            print(f"{case:24} {label:12} {c['call']:12,.0f} {c['scan']:12,.0f} {c['call'] - c['scan']:12,.0f} "
                  f"{c['trial']:12,.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
