#!/usr/bin/env bash
# The soak, beside the test command and not part of it: the random player for
# STEPS steps (a million is the usual run) under AddressSanitizer and
# UndefinedBehaviorSanitizer, and meanwhile the save-file reader fuzzed for
# ten minutes. Ends with the table of what the player met and the line
# "steps N, game hours N, faults N"; exits non-zero on any fault.
#   scripts/soak.sh STEPS [SEED]
# The same seed plays the same game again. A fault's report (the seed, the
# copy of the program, the last steps, the invariant that broke) is in the
# output; the save written just before the failing step is in
# build/sanitize/soak/, to be loaded in the real game. A crashing fuzz input
# is left as build/sanitize/fuzz/crash-*: once mended, add it to
# tests/fuzz/corpus.
set -euo pipefail
steps=${1:?usage: scripts/soak.sh STEPS [SEED]}
seed=${2:-1}
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
build="$here/build/sanitize"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBITOPLAV_SANITIZE=ON >/dev/null
cmake --build "$build" -j"${BITOPLAV_JOBS:-4}" --target bitoplav_soak
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
reports="$build/soak"
mkdir -p "$reports"
rm -f "$reports"/fault-*.sav

# The fuzzer on one core beside the player, its output to a log.
fuzz="$build/fuzz"
fuzz_log="$reports/fuzz.log"
rm -f "$fuzz"/crash-* "$fuzz"/leak-* "$fuzz"/timeout-* "$fuzz"/oom-*
("$here/tests/fuzz/run_fuzzer.sh" "$fuzz" "${BITOPLAV_SOAK_FUZZ_SECONDS:-600}" >"$fuzz_log" 2>&1) &
fuzz_pid=$!

start=$(date +%s)
play_status=0
"$build/tests/bitoplav_soak" "$steps" "$seed" "$reports" | tee "$reports/play.log" || play_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
seconds=$(($(date +%s) - start))

# The fuzzer's own corpus kept to the inputs that still add coverage.
if [ -x "$fuzz/save_reader_fuzzer" ] && [ -d "$fuzz/corpus" ]; then
  rm -rf "$fuzz/corpus.min" && mkdir "$fuzz/corpus.min"
  (cd "$fuzz" && ./save_reader_fuzzer -merge=1 corpus.min corpus "$here/tests/fuzz/corpus" >/dev/null 2>&1) &&
    rm -rf "$fuzz/corpus" && mv "$fuzz/corpus.min" "$fuzz/corpus"
fi
crashes=$(find "$fuzz" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz_log" | grep -o '[0-9]*$' || echo 0)
echo
echo "save reader fuzzed ${BITOPLAV_SOAK_FUZZ_SECONDS:-600} s: ${runs:-0} inputs, $crashes failing (log: $fuzz_log)"
find "$fuzz" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) -printf '  %p\n'
[ "$fuzz_status" -eq 0 ] || [ "$crashes" -gt 0 ] || { echo "the fuzzer stopped with status $fuzz_status"; crashes=1; }
echo "soak took $seconds s"

last=$(grep -E '^steps [0-9]+, game hours [0-9]+, faults [0-9]+$' "$reports/play.log" | tail -1 || true)
if [ -z "$last" ]; then
  echo "the player stopped with status $play_status before its last line"
  echo "steps 0, game hours 0, faults $((crashes + 1))"
  exit 1
fi
read -r played hours faults < <(echo "$last" | sed -E 's/steps ([0-9]+), game hours ([0-9]+), faults ([0-9]+)/\1 \2 \3/')
[ "$play_status" -eq 0 ] || [ "$faults" -gt 0 ] || faults=1
faults=$((faults + crashes))
echo "steps $played, game hours $hours, faults $faults"
[ "$faults" -eq 0 ]
