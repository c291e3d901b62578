#!/usr/bin/env bash
# Builds the game for release and packs it as a Debian package:
#   scripts/package.sh        writes build/release/bitoplav_<version>_<arch>.deb
# Install it with:  sudo apt-get install ./build/release/bitoplav_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBITOPLAV_TESTS=OFF -DBITOPLAV_BENCH=OFF >/dev/null
cmake --build "$build" --target bitoplav -j"$(nproc)"
cd "$build"
rm -f bitoplav_*.deb
cpack -G DEB
ls "$build"/bitoplav_*.deb
