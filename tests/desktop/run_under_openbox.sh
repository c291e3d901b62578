#!/usr/bin/env bash
# Runs a program on a private X server (Xvfb) under a real window manager
# (openbox), so that tests can close, minimise and maximise windows the way a
# desktop does. Usage: run_under_openbox.sh PROGRAM [ARGS...]
set -uo pipefail
. "$(dirname "$0")/private_desktop.sh"
start_private_desktop || exit 1

QT_QPA_PLATFORM=xcb "$@"
