#!/usr/bin/env bash
# Configures and builds Qorvane into build/ (Release with debug info, ccache when present).
# "--target NAME" (repeatable) builds only those targets; other arguments go to cmake's configure.
set -euo pipefail
cd "$(dirname "$0")/.."
configure_args=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ] && [ $# -ge 2 ]; then
    targets+=(--target "$2")
    shift 2
  else
    configure_args+=("$1")
    shift
  fi
done
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure_args[@]}" >/dev/null
# Moc's scan of an existing build folder misses a Q_OBJECT header added since the last build
# (undefined vtable at link time); dropping the scan stamps makes it look again, cheaply.
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build build -j "$jobs" "${targets[@]}"
