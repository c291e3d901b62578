#!/usr/bin/env bash
# Runs one of the desktop's own validators on a packaging file, as a test.
#   validate.sh desktop FILE             desktop-file-validate
#   validate.sh metainfo FILE SHOTS_DIR  appstreamcli validate, and every
#                                        screenshot it names is a file in SHOTS_DIR
# Exits 77 (skipped) with a message where the validator is not installed.
set -uo pipefail
kind=$1 file=$2
need() {
  command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed (package $2; scripts/setup.sh installs it)"; exit 77; }
}
case $kind in
  desktop)
    need desktop-file-validate desktop-file-utils
    out=$(desktop-file-validate "$file" 2>&1); rc=$?
    # It exits 0 on hints too; any line it prints is a fault we keep out.
    [ -n "$out" ] && { echo "$out"; exit 1; }
    exit $rc
    ;;
  metainfo)
    need appstreamcli appstream
    shots=$3
    appstreamcli validate --no-net --pedantic --explain "$file" || exit 1
    missing=0
    while read -r url; do
      name=${url##*/}
      [ -f "$shots/$name" ] || { echo "screenshot $name is not in $shots"; missing=1; }
    done < <(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$file")
    [ "$(grep -c '<image>' "$file")" -gt 0 ] || { echo "no screenshots in $file"; exit 1; }
    exit $missing
    ;;
esac
echo "usage: validate.sh desktop FILE | metainfo FILE SHOTS_DIR"; exit 2
