#!/usr/bin/env bash
# Builds the game for release and packs it as a Debian package:
#   scripts/package.sh        writes build/release/bitoplav_<version>_<arch>.deb
# Install it with:  sudo apt-get install ./build/release/bitoplav_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build/release"
# Built with the flags Debian builds its packages with, hardening included:
# fortified libc calls, stack protector, format checks, read-only relocations
# bound at start-up, a position-independent program.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBITOPLAV_TESTS=OFF -DBITOPLAV_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$build" --target bitoplav bitoplav_docs -j"${BITOPLAV_JOBS:-$(nproc)}"
cd "$build"
rm -f bitoplav_*.deb
cpack -G DEB
ls "$build"/bitoplav_*.deb
