#!/usr/bin/env bash
# Sets up, builds and starts Qorvane. Arguments are passed to the program (a project file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/src/app/qorvane "$@"
