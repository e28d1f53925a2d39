#!/usr/bin/env bash
# The sanitizer build (build-asan/): the headless suites (and every other suite that does not live in
# tests/qt/) under AddressSanitizer and UndefinedBehaviorSanitizer, then each libFuzzer target for
# FUZZ_SECONDS (30) seconds. It builds only what it runs: no benchmarks and no QtTest programs (the
# ordinary test run has those), at -O1 (the sanitizers' usual level; about a quarter less compile
# time than -O2) with debug information of line tables only, which is all a stack trace needs. Each
# headless test program runs whole, in SHARDS (4) parts side by side, rather than once per test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
fuzz_seconds=${FUZZ_SECONDS:-30}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# A process start under the sanitizers costs about as much as a test: each headless test program
# runs whole in this many shards; SHARDS=0 runs every test in a process of its own.
shards=${SHARDS:-4}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
stage() { printf '\n=== %s (%s)\n' "$1" "$(date +%T)"; }
start=$(date +%s)

stage "Sanitizer build"
bash scripts/install-deps.sh
compilers=()
fuzz=OFF
line_tables=-g1
if command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_CXX_COMPILER=clang++)
  fuzz=ON
  line_tables=-gline-tables-only
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${compilers[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 $line_tables -DNDEBUG" \
  -DQORVANE_SANITIZE=ON -DQORVANE_BUILD_FUZZ="$fuzz" -DQORVANE_BUILD_BENCH=OFF \
  -DQORVANE_BUILD_QT_TESTS=OFF -DQORVANE_TEST_DISCOVERY_TIMEOUT=300 -DQORVANE_TEST_SHARDS="$shards" >/dev/null
find build-asan -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build-asan -j "$jobs"

stage "Tests under the sanitizers"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(
  cd build-asan
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -E '_gl$|^user_path_'
  # The suites on a virtual X server (OpenGL views, the user paths): the software GL driver stays
  # loaded to the end (preloaded), so that its leaks are reported under its name and the
  # suppressions can match them.
  driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
  [ -f "$driver" ] || driver=
  LD_PRELOAD="$driver" LSAN_OPTIONS="suppressions=$root/.ci/lsan-graphics-driver.supp:print_suppressions=0" \
    ctest --output-on-failure -j "$jobs" -R '_gl$|^user_path_'
)

if [ "$fuzz" = ON ]; then
  stage "Fuzzing, ${fuzz_seconds} s per target, ${jobs} at once"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # Each target runs on one core: as many run at once as there are cores.
  fuzz_one() {
    local target=$1 name=${1##*/fuzz_}
    mkdir -p "$work/$name"
    if ! "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$name-" "$work/$name" "fuzz/corpus/$name" >"$work/$name.log" 2>&1; then
      echo failed >"$work/$name.failed"
    fi
  }
  running=0
  for target in build-asan/fuzz/fuzz_*; do
    fuzz_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  for target in build-asan/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    echo "--- $name"
    if [ -f "$work/$name.failed" ]; then
      tail -n 40 "$work/$name.log"
      mkdir -p build-asan/fuzz-findings
      cp "$work/$name"-crash-* "$work/$name"-leak-* "$work/$name"-timeout-* "$work/$name"-oom-* \
        build-asan/fuzz-findings/ 2>/dev/null || true
      echo "fuzz_$name found a fault; its input is in build-asan/fuzz-findings/" >&2
      exit 1
    fi
    grep -E '^(#[0-9]+.*DONE|Done|stat::number_of_executed_units)' "$work/$name.log" || tail -n 3 "$work/$name.log"
    # the rate: inputs tried per second of the run
    awk -v name="$name" '/^stat::number_of_executed_units:/ { n = $2 } /^stat::average_exec_per_sec:/ { r = $2 }
      END { if (n != "") printf "fuzz_%s: %s inputs, %s inputs per second\n", name, n, r }' "$work/$name.log"
  done
fi

stage "Done in $(( ($(date +%s) - start) / 60 )) min $(( ($(date +%s) - start) % 60 )) s"
