#!/usr/bin/env bash
# Debian's package checker on the package this build makes:
#   lintian.sh BUILD_DIR
# packs BUILD_DIR with its own CPack settings into a scratch folder and runs
# lintian --pedantic on the .deb; any error or warning fails. The compiler
# flags are the release build's (scripts/package.sh), so their notes are not
# asked of this build.
# Exits 77 (skipped) with a message where lintian is not installed.
set -uo pipefail
build=$1
command -v lintian >/dev/null || { echo "SKIPPED: lintian is not installed (package lintian; scripts/setup.sh installs it)"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

(cd "$build" && cpack -G DEB -B "$dir" --config CPackConfig.cmake) >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(ls "$dir"/*.deb)
lintian --pedantic --info --suppress-tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie \
  "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$dir/lintian.log"
! grep -qE '^[EW]: ' "$dir/lintian.log" || { echo "FAILED: lintian has errors or warnings for the package"; exit 1; }
echo "lintian finds no error or warning in $(basename "$deb")"
