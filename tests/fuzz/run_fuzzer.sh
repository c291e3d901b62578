#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang and libFuzzer, replays
# the committed corpus, then fuzzes for a bounded time.
#   run_fuzzer.sh <build folder> [seconds]
# New inputs go to a scratch corpus in the build folder; an input that makes
# the reader fail is kept there as crash-* and should be added to
# tests/fuzz/corpus once the fault is mended.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?build folder}
seconds=${2:-60}

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: scripts/setup.sh installs it" >&2
  exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j4 >/dev/null

fuzzer="$build/save_reader_fuzzer"
scratch="$build/corpus"
mkdir -p "$scratch"
cd "$build"
# The sanitizers report and stop at the first fault; libFuzzer then writes the input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:abort_on_error=0:detect_leaks=1
# Every committed input first, one by one, so a fault once found stays found.
"$fuzzer" -runs=0 "$here/corpus"
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
          -dict="$here/save.dict" -print_final_stats=1 "$scratch" "$here/corpus"
