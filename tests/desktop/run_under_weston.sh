#!/usr/bin/env bash
# Runs a program as a Wayland client of a private weston, so that tests can
# drive its windows with a real pointer and keyboard through the compositor.
# Usage: run_under_weston.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
start_private_weston || exit 1

# As weston's session starts its programs: no toolkit forced, and no X11 (this
# weston has no Xwayland; the seat is the tests' own, BITOPLAV_SEAT_DISPLAY).
# The game draws with Qt's raster engine; without a client buffer integration
# Qt does not start Mesa's EGL, whose driver leaks at exit under LeakSanitizer
# (Qt says once that it found none).
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
env -u DISPLAY "$@"
