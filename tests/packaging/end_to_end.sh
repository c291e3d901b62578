#!/usr/bin/env bash
# The installed game, played from start to quit under a real X server:
#   end_to_end.sh BUILD_DIR
# installs BUILD_DIR into a fresh prefix (cmake --install --prefix), checks what
# went where, starts private Xvfb, openbox and a session bus with the desktop's
# accessibility bus, and lets drive_game.py play through real input events.
# Exits 77 (skipped) with a message where a tool it needs is missing.
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils dbus-run-session:dbus \
            desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} is not installed (package ${tool##*:}; scripts/setup.sh installs it)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import dbus' 2>/dev/null || skip "Python's D-Bus module is not installed (package python3-dbus)"

. "$(dirname "$0")/../desktop/private_desktop.sh"
fail() { echo "FAILED: $*"; exit 1; }

# --- the install
root=$dir/root
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; }
id=io.github.bitoplav.bitoplav
for f in games/bitoplav share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/mime/packages/$id.xml share/man/man6/bitoplav.6 \
         share/doc/bitoplav/README.sounds.md \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/bitoplav/intro.wav share/bitoplav/click.wav share/bitoplav/Click.wav share/bitoplav/yes.wav \
         share/bitoplav/ok_hack.wav share/bitoplav/Music.mid share/bitoplav/Music2.mid share/bitoplav/Intro.mid \
         share/bitoplav/bitoplav-tunes.sf2; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ -x "$prefix/games/bitoplav" ] || fail "games/bitoplav is not executable"
# Nothing of the build's own (tests, tools, benchmarks) goes with the game.
extra=$(cd "$prefix" && ls games | grep -vx bitoplav; ls -d bin 2>/dev/null)
[ -z "$extra" ] || fail "the install holds programs beside the game: $extra"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
# The tree as software centres read it: metainfo, desktop entry and icon together, not a note about them.
appstreamcli validate-tree --no-net --explain "$root" >"$dir/tree.log" 2>&1 || { cat "$dir/tree.log"; fail "appstreamcli validate-tree"; }
grep -qE '^ *[EWIP]: ' "$dir/tree.log" && { cat "$dir/tree.log"; fail "appstreamcli validate-tree found something to say"; }

# The desktop entry's own command line, run the way a launcher runs it: from
# the home folder, with the prefix's games on the PATH (as Debian's login PATH has /usr/games).
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop" | head -n1)
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
exec_line=$(echo "$exec_line" | sed 's/ *%[fFuUdDnNickvm]//g')

# --- a private desktop
start_private_desktop || fail "no private desktop"

# A home of its own, so parallel runs share no accessibility bus socket.
mkdir -p "$dir/home" "$dir/run"
chmod 700 "$dir/run"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
export XDG_DATA_DIRS=$prefix/share:/usr/share
export PATH=$prefix/games:$PATH
export QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# The sound card is a file: what the game plays is written there.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$dir/audio.raw

cd "$dir/home"
dbus-run-session -- /usr/bin/python3 "$here/drive_game.py" "$exec_line" "$dir" 2> >(grep -v 'Failed to set fd limit' >&2)
rc=$?
[ $rc -eq 0 ] || fail "the game was not played through (exit $rc)"

# The game writes nothing but its saves: the home holds the one saved game.
# (The desktop's settings service, which the accessibility bus starts, keeps
# its own database under .config/dconf; that one is the session's, not ours.)
left=$(cd "$dir/home" && find . -mindepth 1 ! -path ./game.sav ! -path ./.config ! -path './.config/dconf*' | sort)
[ -z "$left" ] || fail "the game left files outside its saves: $left"

# The intro sound was found under the prefix and played: the device file holds sound, not silence.
[ -s "$dir/audio.raw" ] || fail "no sound reached the audio device"
/usr/bin/python3 - "$dir/audio.raw" <<'PY' || fail "the audio device heard only silence: the sounds were not found"
import sys
data = open(sys.argv[1], 'rb').read()
sys.exit(0 if any(data) else 1)
PY
echo "the installed game was played through: name, welcome, shop, save, quit"
