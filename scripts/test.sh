#!/usr/bin/env bash
# Sets up, builds and runs every test suite, then the format check (scripts/check-format.sh).
# Arguments go to cmake's configure (scripts/build.sh), e.g. -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh "$@"
jobs=$(nproc 2>/dev/null || echo 2)
status=0
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
bash scripts/check-format.sh || status=1
exit $status
