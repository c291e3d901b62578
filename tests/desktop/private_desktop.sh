# Sourced by the tests that need a real desktop: a private X server (Xvfb)
# with a real window manager on it (openbox), or a private Wayland compositor
# (weston, GNOME's mutter, KDE's kwin) in a window of one, all ended when the
# caller exits. Sets `dir` (a scratch folder, removed at exit) and DISPLAY, or
# WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
#
# The X server is the seat: its pointer and keys, driven by xdotool, are the
# player's (BITOPLAV_SEAT_DISPLAY), and its screen, kept in a file
# (BITOPLAV_SEAT_FRAMEBUFFER), is what the player sees. A compositor draws
# into a window of it as large as its screen, at its top left, so a point on
# the compositor's screen is the same point of the seat's.
dir=$(mktemp -d)
xvfb= wm= bus=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Waits up to ten seconds for `condition` (a command) to hold.
wait_for() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  return 1
}

# A private X server, its display picked by the server itself.
# On a busy machine a server now and then names its display and is still not
# taking clients (the window manager then fails to open it): a client must get
# through before the server counts as started, and a server that never lets
# one through is replaced, up to three times.
start_private_x() {
  for _ in 1 2 3; do
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -fbdir "$dir" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb=$!
    if wait_for test -s "$dir/display"; then
      export DISPLAY=":$(head -n1 "$dir/display")"
      export BITOPLAV_SEAT_DISPLAY=$DISPLAY BITOPLAV_SEAT_FRAMEBUFFER="$dir/Xvfb_screen0"
      wait_for sh -c 'xprop -root _NET_SUPPORTED >/dev/null 2>&1' && return 0
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
  done
  echo "Xvfb did not start:"
  cat "$dir/xvfb.log"
  return 1
}

# Returns non-zero, with the server's or the window manager's log on standard
# output, when either does not come up.
# On a loaded machine openbox now and then cannot open a server that a client
# has just reached: the pair is started again, up to three times.
start_private_desktop() {
  export BITOPLAV_DESKTOP=openbox
  for _ in 1 2 3; do
    start_private_x || return 1
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    wm=$!
    wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" && return 0
    kill "$wm" "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
    wm= xvfb=
  done
  echo "openbox did not start:"
  cat "$dir/openbox.log"
  return 1
}

# Weston, Debian's reference compositor, with its own runtime folder and
# socket. Its headless back end has no seat (no pointer, no keyboard reaches a
# client), so it runs in a window of a private X server instead: the X
# server's pointer and keys, driven by xdotool, become weston's seat.
start_private_weston() {
  start_private_x || return 1
  export BITOPLAV_DESKTOP=weston
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="bitoplav-test-$$"
  # No panel (the whole screen is the windows'), no fading (a picture shows
  # what is there); Super with a drag moves a window.
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'binding-modifier=super' \
    'animation=none' 'close-animation=none' 'startup-animation=none' 'focus-animation=none' >"$dir/weston.ini"
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
    --config="$dir/weston.ini" >"$dir/weston.log" 2>&1 &
  wm=$!
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && wait_for sh -c 'xwininfo -root -tree | grep -q "Weston Compositor"' &&
    return 0
  echo "weston did not start:"
  cat "$dir/weston.log"
  return 1
}


# What a Wayland session gives the programs it starts: the session's type and
# desktop, a session bus, a runtime folder and a home of their own; no
# toolkit forced.
wayland_session() {
  export BITOPLAV_DESKTOP=$1 XDG_CURRENT_DESKTOP=$2 XDG_SESSION_TYPE=wayland
  export XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  # (Qt's Wayland plugin then leaves Mesa's EGL out, which leaks at exit under LeakSanitizer.)
  export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
  dbus-daemon --session --nofork --print-address=3 3>"$dir/bus" 2>"$dir/bus.log" &
  bus=$!
  wait_for test -s "$dir/bus" || { echo "no session bus:"; cat "$dir/bus.log"; return 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# session_command COMMAND...: a script that runs the command as the session
# starts its programs and keeps its output and exit status (a compositor
# gives the programs it starts no other descriptors than its own three).
session_command() {
  {
    echo '#!/bin/sh'
    printf '%q ' "$@"
    echo ">'$dir/session.out' 2>&1"
    echo "echo \$? >'$dir/status'"
  } >"$dir/session.sh"
  chmod +x "$dir/session.sh"
}

# run_in_session NAME COMPOSITOR...: runs the compositor (which runs
# $dir/session.sh once it is up, with WAYLAND_DISPLAY, and DISPLAY for its
# Xwayland, and ends with it) and returns the command's exit status. The
# compositor's own messages go to its log.
run_in_session() {
  local name=$1 status follow
  shift
  : >"$dir/session.out"
  "$@" >"$dir/$name.log" 2>&1 &
  wm=$!
  # The command's output, as it comes.
  tail -n +1 -f --pid="$wm" "$dir/session.out" &
  follow=$!
  wait "$wm"
  wm=
  wait "$follow"
  status=$(cat "$dir/status" 2>/dev/null)
  if [ -z "$status" ]; then
    echo "$name did not run the tests through:"
    tail -n 30 "$dir/$name.log"
    return 1
  fi
  return "$status"
}

# run_under_private_mutter COMMAND...: GNOME's compositor, nested in the seat,
# with its Xwayland (whose XAUTHORITY it leaves in the runtime folder and
# gives the command).
run_under_private_mutter() {
  start_private_x || return 1
  wayland_session mutter GNOME || return 1
  session_command "$@"
  MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 run_in_session mutter \
    mutter --nested --wayland --wayland-display="bitoplav-test-$$" -- "$dir/session.sh"
}

# run_under_private_kwin COMMAND...: KDE's compositor, nested in the seat, with
# its Xwayland. A copy of its own, without the file capability Debian gives
# it: a container may refuse to start a program that asks for one.
run_under_private_kwin() {
  start_private_x || return 1
  wayland_session kwin KDE || return 1
  session_command "$@"
  cp /usr/bin/kwin_wayland "$dir/kwin_wayland"
  run_in_session kwin "$dir/kwin_wayland" --x11-display "$DISPLAY" --width 1024 --height 768 --xwayland \
    --socket "bitoplav-test-$$" --no-lockscreen --no-global-shortcuts --exit-with-session "$dir/session.sh"
}
