#!/usr/bin/env bash
# The desktop's name for the game's saves, through shared-mime-info and GIO as
# file managers and file dialogs ask it:
#   save_type.sh MIME_XML SAVE
# builds a private MIME database from MIME_XML beside the system's and checks
# that SAVE (written by the game) is a saved game of Битоплав, under any name,
# while an SPSS data file keeps the .sav it shares with us.
# Exits 77 (skipped) with a message where a tool is not installed.
set -uo pipefail
xml=$1 save=$2
need() {
  command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed (package $2; scripts/setup.sh installs it)"; exit 77; }
}
need update-mime-database shared-mime-info
need gio libglib2.0-bin
/usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "SKIPPED: Python's GObject module is not installed (package python3-gi)"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

mkdir -p "$dir/share/mime/packages" "$dir/home"
cp "$xml" "$dir/share/mime/packages/"
export XDG_DATA_HOME=$dir/home XDG_DATA_DIRS=$dir/share:/usr/share
update-mime-database "$dir/share/mime" || fail "update-mime-database refused $xml"

# attribute FILE NAME: one attribute of FILE as GIO reports it.
attribute() {
  gio info -a "$2" "$1" | sed -n "s/^ *$2: //p"
}
expect() {  # expect FILE ATTRIBUTE VALUE
  local got
  got=$(attribute "$1" "$2")
  [ "$got" = "$3" ] || fail "${1##*/}: $2 is '$got', not '$3'"
}

cp "$save" "$dir/game.sav"
cp "$save" "$dir/game"
printf 'Bitoplav Ver1.3\n' >"$dir/edited.sav"     # a save whose lines an editor made LF-only
printf '$FL2@(#) SPSS DATA FILE' >"$dir/survey.sav"

for f in game.sav game edited.sav; do
  expect "$dir/$f" standard::content-type application/x-bitoplav-save
done
expect "$dir/survey.sav" standard::content-type application/x-spss-sav
# What a file manager writes beside the file, in the player's language.
for want in "en:Bitoplav saved game" "ru:Файл игры Битоплав"; do
  got=$(LANGUAGE=${want%%:*} /usr/bin/python3 -c '
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
print(Gio.content_type_get_description("application/x-bitoplav-save"))')
  [ "$got" = "${want#*:}" ] || fail "the type is called '$got' in ${want%%:*}, not '${want#*:}'"
done
attribute "$dir/game.sav" standard::icon | grep -q 'io\.github\.bitoplav\.bitoplav' ||
  fail "the save's icon is not the game's: $(attribute "$dir/game.sav" standard::icon)"
echo "a save is the game's own to the desktop, an SPSS file stays SPSS"
