#!/usr/bin/env python3
"""The random walk of user steps, run longer than CI runs it.

Walks each seed for the given number of steps (the walk program of the build: test_random_walk).
For a seed that fails, prints its seed number, the step and what failed, then shortens the failing run:
the steps are dropped in chunks, as long as a replay of the rest still fails with the same
signature (the invariant and the control or member it names), and the shortest sequence found is
printed and written to <out>/seed-<N>.steps, which `test_random_walk --replay=FILE` runs again.

  scripts/random-walk.py --seeds 1-200 --steps 400
  scripts/random-walk.py --seeds 17 --steps 1000 --reopen-every 50
  scripts/random-walk.py --seeds 1-100 --steps 300 -j 3     (three walks side by side)
"""

import argparse
import concurrent.futures
import threading
import os
import re
import subprocess
import sys
import tempfile
import time


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part[1:]:
            a, b = part.split("-", 1)
            seeds.extend(range(int(a), int(b) + 1))
        else:
            seeds.append(int(part))
    return seeds


def run(binary, args, timeout):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        p = subprocess.run([binary] + args, capture_output=True, text=True, timeout=timeout, env=env)
        return p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        return -1, (e.stdout or "") if isinstance(e.stdout, str) else ""


def failure_of(output):
    failure = re.search(r"^WALK FAILURE (.*)$", output, re.M)
    signature = re.search(r"^WALK SIGNATURE (.*)$", output, re.M)
    return (failure.group(1) if failure else None), (signature.group(1) if signature else None)


def replay_fails(binary, lines, signature, workdir, timeout, extra):
    path = os.path.join(workdir, "candidate.steps")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    _, out = run(binary, ["--replay=" + path] + extra, timeout)
    _, sig = failure_of(out)
    return sig == signature


def shorten(binary, lines, signature, workdir, timeout, budget, extra):
    """Delta debugging over the step lines (ddmin), within `budget` seconds."""
    started = time.time()
    n = 2
    while len(lines) >= 2 and time.time() - started < budget:
        chunk = max(1, len(lines) // n)
        reduced = False
        # complements first: drop one chunk at a time, from the end (later steps depend on earlier ones)
        for start in reversed(range(0, len(lines), chunk)):
            if time.time() - started >= budget:
                break
            rest = lines[:start] + lines[start + chunk:]
            if rest and replay_fails(binary, rest, signature, workdir, timeout, extra):
                lines = rest
                n = max(n - 1, 2)
                reduced = True
                break
        if not reduced:
            if chunk == 1:
                break
            n = min(len(lines), n * 2)
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(here, "..", "build", "tests", "test_random_walk"))
    ap.add_argument("--seeds", default="1-50")
    ap.add_argument("--steps", type=int, default=400)
    ap.add_argument("--reopen-every", type=int, default=0)
    ap.add_argument("--out", default="random-walk-out")
    ap.add_argument("--no-shorten", action="store_true")
    ap.add_argument("--signature", default="",
                    help="walk past other failures to the first whose signature starts so, and shorten that")
    ap.add_argument("--shorten-seconds", type=int, default=900, help="time for shortening one failing run")
    ap.add_argument("--timeout", type=int, default=1800, help="seconds one walk may take")
    ap.add_argument("-j", "--jobs", type=int, default=1, help="walks run side by side")
    args = ap.parse_args()

    os.makedirs(args.out, exist_ok=True)
    lock = threading.Lock()

    def say(lines):
        with lock:
            for line in lines:
                print(line, flush=True)

    def walk(seed):
        trace = os.path.abspath(os.path.join(args.out, "seed-%d.trace" % seed))
        walk_args = ["--seeds=%d" % seed, "--steps=%d" % args.steps, "--trace=" + trace]
        if args.reopen_every:
            walk_args.append("--reopen-every=%d" % args.reopen_every)
        extra = ["--collect", "--stop-at=" + args.signature] if args.signature else []
        walk_args += extra
        started = time.time()
        code, out = run(args.binary, walk_args, args.timeout)
        failure, signature = failure_of(out)
        if failure is None:
            state = "passed" if code == 0 else "ended with code %d" % code
            lines = ["seed %d: %s (%d steps, %.1f s)" % (seed, state, args.steps, time.time() - started)]
            if code != 0:
                lines.append(out[-3000:])
            say(lines)
            return code != 0
        lines = ["seed %d: FAILED %s" % (seed, failure), "  signature %s" % signature]
        with open(trace) as f:
            steps = [line.rstrip("\n") for line in f if line.strip()]
        lines.append("  %d steps to the failure" % len(steps))
        if args.no_shorten:
            say(lines)
            return True
        with tempfile.TemporaryDirectory() as workdir:
            short = shorten(args.binary, steps, signature, workdir, 600, args.shorten_seconds, extra)
        path = os.path.join(args.out, "seed-%d.steps" % seed)
        with open(path, "w") as f:
            f.write("# seed %d, %s\n" % (seed, failure))
            f.write("\n".join(short) + "\n")
        lines.append("  shortest sequence found (%d steps, %s):" % (len(short), path))
        for i, line in enumerate(short, 1):
            lines.append("    %d\t%s" % (i, line.replace("\t", " | ")))
        say(lines)
        return True

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        failed = sum(1 for bad in pool.map(walk, parse_seeds(args.seeds)) if bad)
    print("%d of %d seeds failed" % (failed, len(parse_seeds(args.seeds))))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
