#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for the given seconds
# (default 120) on a copy of its seed corpus. A crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTAMBRELL_BUILD_FUZZ=ON -DTAMBRELL_BUILD_TESTS=OFF -DTAMBRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target program_fuzzer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus/program "$work/corpus"
ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/program_fuzzer" "$work/corpus" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$work/" -print_final_stats=1 2>&1 | tail -n 25
status=${PIPESTATUS[0]}
if ls "$work"/crash-* "$work"/timeout-* "$work"/leak-* >/dev/null 2>&1; then
  echo "fuzzing found a failure:" >&2
  for f in "$work"/crash-* "$work"/timeout-* "$work"/leak-*; do [ -e "$f" ] && od -c "$f" | head -20 >&2; done
  exit 1
fi
exit "$status"
