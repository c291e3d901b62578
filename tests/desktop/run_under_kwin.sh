#!/usr/bin/env bash
# Runs a program in a private KDE session's compositor (kwin_wayland, nested
# in a private Xvfb that stands for the seat), started as that session starts
# its programs: with WAYLAND_DISPLAY, and DISPLAY for kwin's Xwayland.
# Usage: run_under_kwin.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
run_under_private_kwin "$@"
