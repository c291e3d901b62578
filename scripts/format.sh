#!/usr/bin/env bash
# Formats the C++ sources in place with the house style (.clang-format).
# With --check it changes nothing and lists the files that differ.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang-format >/dev/null; then
    echo "clang-format is missing: apt-get install clang-format (as root)" >&2
    exit 1
fi
cd "$here"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "${1:-}" == "--check" ]]; then
    status=0
    for f in "${files[@]}"; do
        if ! clang-format "$f" | cmp -s "$f" -; then
            echo "$f"
            status=1
        fi
    done
    exit $status
fi
clang-format -i "${files[@]}"
