#!/usr/bin/env bash
# Configures and builds Qorvane into build/ (Release with debug info, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# Moc's scan of an existing build folder misses a Q_OBJECT header added since the last build
# (undefined vtable at link time); dropping the scan stamps makes it look again, cheaply.
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build -j "$jobs"
