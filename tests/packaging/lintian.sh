#!/usr/bin/env bash
# Debian's package checker on the source and binary packages, built the one
# way the README builds them (scripts/package.sh: dpkg-buildpackage, with the
# package's own headless tests) into a scratch folder:
#   lintian.sh SOURCE_DIR
# runs lintian --pedantic on the .changes, which names both; any error or
# warning fails.
# Exits 77 (skipped) with a message where a tool it needs is not installed.
set -uo pipefail
src=$1
skip() { echo "SKIPPED: $* (scripts/setup.sh installs it)"; exit 77; }
command -v lintian >/dev/null || skip "lintian is not installed (package lintian)"
command -v dpkg-buildpackage >/dev/null || skip "dpkg-buildpackage is not installed (package dpkg-dev)"
command -v dh >/dev/null || skip "dh is not installed (package debhelper)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$src/scripts/package.sh" "$dir/out" >"$dir/build.log" 2>&1 ||
  { tail -n 100 "$dir/build.log"; echo "FAILED: the package build (scripts/package.sh)"; exit 1; }
grep -E '^[0-9]+% tests passed' "$dir/build.log"
changes=$(ls "$dir"/out/bitoplav_*.changes)
lintian --pedantic --info "$changes" 2>&1 | grep -v 'running with root privileges' | tee "$dir/lintian.log"
! grep -qE '^[EW]: ' "$dir/lintian.log" || { echo "FAILED: lintian has errors or warnings for the packages"; exit 1; }
echo "lintian finds no error or warning in $(basename "$changes") (source and binary packages)"
