#!/usr/bin/env bash
# Runs a program on a private X server (Xvfb) under a real window manager
# (openbox), so that tests can close, minimise and maximise windows the way a
# desktop does. Usage: run_under_openbox.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
start_private_desktop || exit 1

# As an X11 session starts its programs: no toolkit forced, no Wayland.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
