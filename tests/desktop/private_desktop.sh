# Sourced by the tests that need a real desktop: a private X server (Xvfb)
# with a real window manager on it (openbox), or a private Wayland compositor
# (weston), all ended when the caller exits. Sets `dir` (a scratch folder,
# removed at exit) and DISPLAY, or WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
dir=$(mktemp -d)
xvfb= wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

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
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb=$!
    if wait_for test -s "$dir/display"; then
      export DISPLAY=":$(head -n1 "$dir/display")"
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
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="bitoplav-test-$$"
  # No panel (the whole screen is the windows'), no fading (a picture shows
  # what is there); Super with a drag moves a window.
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'binding-modifier=super' \
    'animation=none' 'close-animation=none' 'startup-animation=none' 'focus-animation=none' >"$dir/weston.ini"
  # --debug lets weston-screenshooter take pictures of the screen.
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
    --config="$dir/weston.ini" --debug >"$dir/weston.log" 2>&1 &
  wm=$!
  wait_for test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && wait_for sh -c 'xwininfo -root -tree | grep -q "Weston Compositor"' &&
    return 0
  echo "weston did not start:"
  cat "$dir/weston.log"
  return 1
}
