#!/usr/bin/env bash
# Checks that the C++ sources below src/, internal/, tests/, bench/ and fuzz/ follow .clang-format; prints
# the places that differ and exits non-zero when there are any. Run it from anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/install-deps.sh)" >&2; exit 2; }
find src internal tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
