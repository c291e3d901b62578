#!/usr/bin/env bash
# Runs a program as a Wayland client of a private weston, so that tests can
# drive its windows with a real pointer and keyboard through the compositor.
# Usage: run_under_weston.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
start_private_weston || exit 1

# The game draws with Qt's raster engine; without a client buffer integration
# Qt does not start Mesa's EGL, whose driver leaks at exit under LeakSanitizer
# (Qt says once that it found none).
QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$@"
