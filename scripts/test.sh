#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build/sanitize"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBITOPLAV_SANITIZE=ON >/dev/null
# BITOPLAV_JOBS caps the parallel jobs (several builds sharing one machine).
jobs=${BITOPLAV_JOBS:-$(nproc)}
cmake --build "$build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0 keeps GCC 12's leak check from crashing at exit on
# some machines (see tests/sanitizer/sanitizer_defaults.cpp, which builds the
# same option into every sanitized program).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
