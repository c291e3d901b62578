#!/usr/bin/env bash
# The game's sound through a real sound server, heard as a player hears it:
# a private PipeWire (private_sound.sh) whose null sink is recorded (parec) and
# measured (sox) while the game runs on its name entry, which plays its theme
# for 55 s from the third second on.
#   sound_server_test.sh GAME restart   the server restarts under the game: the
#                                       theme is heard again within a few seconds
#   sound_server_test.sh GAME late      the game starts before the server: it says
#                                       once that it has no sound, then is heard
#                                       within a few seconds of the server's start
# Exits 77 (skipped) where a tool it needs is missing.
set -uo pipefail
game=$1 mode=$2
# How soon the game must be heard once the server takes clients again.
few_seconds=5

skip() { echo "SKIPPED: $*"; exit 77; }
for tool in pipewire:pipewire wireplumber:wireplumber pipewire-pulse:pipewire-pulse parec:pulseaudio-utils \
            pactl:pulseaudio-utils sox:sox soxi:sox dbus-run-session:dbus; do
  command -v "${tool%%:*}" >/dev/null || skip "${tool%%:*} is not installed (package ${tool##*:}; scripts/setup.sh installs it)"
done
# A session bus of its own (wireplumber wants one).
[ -z "${BITOPLAV_SOUND_BUS:-}" ] && BITOPLAV_SOUND_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)

dir=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  stop_private_sound
  rm -rf "$dir"
}
trap cleanup EXIT
. "$(dirname "$0")/private_sound.sh"
fail() {
  echo "FAILED: $*"
  echo "--- the game's standard error:"; cat "$dir/game.err"
  exit 1
}

prepare_private_sound
[ "$mode" = restart ] && { start_private_sound || exit 1; }

# The game as a player starts it, from the folder that holds its sounds; no
# window system needed for this.
mkdir -p "$dir/home"
(cd "$(dirname "$game")" && HOME=$dir/home QT_QPA_PLATFORM=offscreen exec "$game") 2>"$dir/game.err" &
pid=$!
sleep 5  # the theme starts at the third second

case $mode in
restart)
  record_sink "$dir/before.wav" 3
  level=$(rms "$dir/before.wav")
  awk -v l="${level:-0}" 'BEGIN { exit !(l > 0.01) }' || fail "the game was not heard before the restart (RMS ${level:-none})"
  echo "before the restart: RMS $level"
  stop_private_sound
  sleep 1
  start_private_sound || exit 1
  ;;
late)
  kill -0 "$pid" 2>/dev/null || fail "the game did not run without a sound server"
  said=$(cat "$dir/game.err")
  lines=$(grep -c '' "$dir/game.err")
  [ "$lines" -eq 1 ] && grep -q '^Битоплав: звук недоступен' "$dir/game.err" ||
    fail "without a sound server the game must say so in one line of its own, not $lines"
  echo "without a server the game said: $said"
  start_private_sound || exit 1
  ;;
*) echo "unknown mode $mode"; exit 2 ;;
esac

# Listened to from the moment the server takes clients again.
record_sink "$dir/after.wav" $((few_seconds + 4))
kill -0 "$pid" 2>/dev/null || fail "the game ended"
lead=$(first_sound "$dir/after.wav")
[ -n "$lead" ] || fail "the game was not heard after the server came up"
awk -v l="$lead" -v n="$few_seconds" 'BEGIN { exit !(l <= n) }' || fail "the game was heard only after $lead s"
tail_level=$(sox "$dir/after.wav" -n trim "$few_seconds" stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')
awk -v l="${tail_level:-0}" 'BEGIN { exit !(l > 0.01) }' || fail "the theme did not go on (RMS ${tail_level:-none})"
echo "heard again $lead s after the server came up; then RMS $tail_level"
