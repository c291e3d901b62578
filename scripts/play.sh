#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release \
      -DBITOPLAV_TESTS=OFF -DBITOPLAV_BENCH=OFF >/dev/null
# BITOPLAV_JOBS caps the parallel build jobs, as in scripts/test.sh.
cmake --build "$here/build/release" --target bitoplav -j"${BITOPLAV_JOBS:-$(nproc)}"
cd "$here/build/release"
exec ./bitoplav "$@"
