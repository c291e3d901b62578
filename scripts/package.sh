#!/usr/bin/env bash
# Builds the Debian source and binary packages: dpkg-buildpackage on a copy of
# the checkout, so that the checkout stays clean and the results land together.
#   scripts/package.sh [FOLDER]     FOLDER (build/package by default) gets
#                                   bitoplav_<version>.dsc and .tar.xz, and the
#                                   _<arch>.deb, .buildinfo and .changes
# Install it, as root:  apt-get install ./build/package/bitoplav_*.deb
# DEB_BUILD_OPTIONS=nocheck skips the tests the package build runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
out=$(mkdir -p "${1:-$here/build/package}" && cd "${1:-$here/build/package}" && pwd)
src=$out/bitoplav-$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
rm -rf "$src" "$out"/bitoplav_* "$out"/bitoplav-dbgsym_*
mkdir "$src"
# The files under version control as they stand (changes not yet committed
# included); without git, the whole tree but the build folder.
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$here" ls-files -z --cached --others --exclude-standard |
    tar -C "$here" --null -T - --ignore-failed-read -cf - | tar -C "$src" -xf -
else
  tar -C "$here" --exclude=./build -cf - . | tar -C "$src" -xf -
fi
cd "$src"
dpkg-buildpackage -us -uc -j"${BITOPLAV_JOBS:-$(nproc)}"
ls "$out"/bitoplav_* "$out"/bitoplav-dbgsym_*
