#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, and runs them for the given seconds in all
# (default 120, shared evenly) each on a copy of its seed corpus. A crash
# fails the script; what caused it is kept in build/fuzz/artifacts/. Nothing
# is written outside build/ but the corpus copies, in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
build=build/fuzz
# Each target with the longest input it is given: key sequences, command
# lines with their standard input, and
# history files with lines longer than the longest entry.
targets=(program:4096 command_line:4096 history_reader:16384)
each=$(( seconds / ${#targets[@]} ))
(( each > 0 )) || each=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTAMBRELL_BUILD_FUZZ=ON -DTAMBRELL_BUILD_TESTS=OFF -DTAMBRELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%:*/_fuzzer}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
for target in "${targets[@]}"; do
  name=${target%%:*}
  mkdir -p "$work/$name" "$artifacts/$name"
  rm -f "$artifacts/$name"/*
  cp -r "fuzz/corpus/$name" "$work/$name/corpus"
  echo "== ${name}_fuzzer, ${each} s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/${name}_fuzzer" "$work/$name/corpus" \
    -max_total_time="$each" -max_len="${target#*:}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/$name/" -print_final_stats=1 2>&1 | tail -n 25 || status=${PIPESTATUS[0]}
  if ls "$artifacts/$name"/crash-* "$artifacts/$name"/timeout-* "$artifacts/$name"/leak-* \
       "$artifacts/$name"/oom-* >/dev/null 2>&1; then
    echo "fuzzing ${name}_fuzzer found a failure, kept in $artifacts/$name:" >&2
    for f in "$artifacts/$name"/crash-* "$artifacts/$name"/timeout-* "$artifacts/$name"/leak-* \
             "$artifacts/$name"/oom-*; do
      [ -e "$f" ] && od -c "$f" | head -20 >&2
    done
    exit 1
  fi
  (( status == 0 )) || exit "$status"
done
