#!/usr/bin/env bash
# Runs a program in a private GNOME session's compositor (mutter, nested in a
# private Xvfb that stands for the seat), started as that session starts its
# programs: with WAYLAND_DISPLAY, and DISPLAY and XAUTHORITY for mutter's
# Xwayland. Usage: run_under_mutter.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
run_under_private_mutter "$@"
