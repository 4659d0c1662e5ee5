#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each on a copy of its seed corpus
# (fuzz/corpus/NAME for fuzz/NAME_fuzzer.cpp), sharing the given seconds
# (default 120) between them. A crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTAMBRELL_BUILD_FUZZ=ON -DTAMBRELL_BUILD_TESTS=OFF -DTAMBRELL_BUILD_BENCH=OFF >/dev/null

targets=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  [[ -f fuzz/${name}_fuzzer.cpp ]] && targets+=("$name")
done
for name in "${targets[@]}"; do cmake --build "$build" --target "${name}_fuzzer"; done

share=$((seconds / ${#targets[@]}))
((share > 0)) || share=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for name in "${targets[@]}"; do
  echo "== ${name}_fuzzer for ${share} s"
  mkdir -p "$work/$name"
  cp -r "fuzz/corpus/$name" "$work/$name/corpus"
  ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/${name}_fuzzer" "$work/$name/corpus" \
    -max_total_time="$share" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$name/" -print_final_stats=1 2>&1 | tail -n 25 || status=$?
  if ls "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/leak-* >/dev/null 2>&1; then
    echo "fuzzing ${name} found a failure:" >&2
    for f in "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/leak-*; do
      [ -e "$f" ] && od -c "$f" | head -20 >&2
    done
    status=1
  fi
done
exit "$status"
