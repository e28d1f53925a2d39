#!/usr/bin/env python3
"""Calls from the engine into the model in one Calculate (design_bench's CalculateWithResultsWindow,
one iteration), counted by callgrind, for design_bench programs built from different commits, side
by side: how often the engine's code calls a function of the model library, how many distinct
(engine function, model function) pairs make those calls, and the calls of the values in force
(ValuesInForce, HefInForce, the channel width and height and the least edge distances in force, the
anchor length below the channel). A function the compiler inlined into its caller (ProfileSlot, for
one) is no call and is not counted.

Usage: engine_model_calls.py LABEL=PATH/TO/design_bench [LABEL=...]
Needs valgrind. Each benchmark runs one iteration.
"""
import collections
import json
import subprocess
import sys
import tempfile

CASES = {
    "default position": "BM_DefaultPosition<ProgramEnvironment>$",
    "hanger + edge (rule 1)": "BM_HangerAndEdgeReinforcement<ProgramEnvironment>/1$",
}
IN_FORCE = ("ValuesInForce(", "HefInForce(", "ChannelWidthInForce(", "ChannelHeightInForce(",
            "EdgeDistanceMinimaInForce(", "AnchorLengthBelowChannel(", "EveryProfileInForce(")


def part(path: str) -> str:
    if "/src/engine/" in path or "/internal/engine/" in path:
        return "engine"
    if "/src/model/" in path:
        return "model"
    return "other"


def count(program: str, case: str) -> dict[str, float]:
    with tempfile.TemporaryDirectory() as tmp:
        out = f"{tmp}/callgrind.out"
        run = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                              "--compress-strings=no", "--compress-pos=no", program,
                              f"--benchmark_filter={case}", "--benchmark_min_time=0.000001",
                              "--benchmark_format=json"], capture_output=True, text=True, check=True)
        iterations = json.loads(run.stdout)["benchmarks"][0]["iterations"]
        calls = collections.Counter()
        in_force = 0
        caller_file = callee_file = ""
        caller = callee = ""
        with open(out, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("fl="):
                    caller_file = callee_file = line[3:].strip()
                elif line.startswith("fn="):
                    caller = line[3:].strip()
                    callee_file = caller_file
                elif line.startswith(("cfi=", "cfl=")):
                    callee_file = line[4:].strip()
                elif line.startswith("cfn="):
                    callee = line[4:].strip()
                elif line.startswith("calls="):
                    n = int(line[6:].split()[0])
                    if part(caller_file) == "engine" and part(callee_file) == "model":
                        calls[(caller, callee)] += n
                        if callee.startswith(IN_FORCE):
                            in_force += n
                    callee_file = caller_file
    return {"calls": sum(calls.values()) / iterations, "pairs": len(calls), "in_force": in_force / iterations}


def main() -> int:
    programs = [argument.split("=", 1) for argument in sys.argv[1:]]
    if not programs or any(len(p) != 2 for p in programs):
        print(__doc__)
        return 2
    print(f"{'case':24} {'build':12} {'engine->model calls':>20} {'distinct pairs':>15} {'in force':>10}")
    for case, pattern in CASES.items():
        for label, program in programs:
            c = count(program, pattern)
            print(f"{case:24} {label:12} {c['calls']:20,.0f} {c['pairs']:15,d} {c['in_force']:10,.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
