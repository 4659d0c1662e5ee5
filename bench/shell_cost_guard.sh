#!/usr/bin/env bash
# Checks that a conversion through the shell's --batch -t and --plain costs
# at most 1.5 times one through the dialogue's pipe run, counted in
# instructions by callgrind, which gives the same count on every run: the
# instructions of 1,200 conversions less those of 200, divided by 1,000, so
# that start-up and the first requests' work drop out.
# Usage: bench/shell_cost_guard.sh [path to a release tambrell] [batch|plain ...]
# (the paths to check, both by default). Needs valgrind and python3.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v valgrind >/dev/null || { echo "missing valgrind: sudo apt-get install -y valgrind" >&2; exit 1; }
tambrell=$(realpath "${1:-build/release/tambrell}")
shift || true
checked=("$@")
[[ ${#checked[@]} -gt 0 ]] || checked=(batch plain)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for count in 200 1200; do
  mkdir "$work/$count"
  python3 bench/conversion_inputs.py "$count" "$work/$count"
done

# Instructions of one run of tambrell with the given options and input.
instructions() {
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tambrell" "$@" <"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
# Instructions a conversion: the difference between the two counts.
per_conversion() {
  local input=$1
  shift
  local few many
  few=$(instructions "$work/200/$input" "$@")
  many=$(instructions "$work/1200/$input" "$@")
  echo $(((many - few) / 1000))
}

pipe=$(per_conversion dialogue.txt)
echo "dialogue through a pipe: $pipe instructions a conversion"
status=0
for path in "${checked[@]}"; do
  case $path in
    batch) cost=$(per_conversion batch.txt --batch -t) ;;
    plain) cost=$(per_conversion plain.txt --plain) ;;
    *) echo "unknown path $path (batch or plain)" >&2; exit 2 ;;
  esac
  ratio=$(awk -v cost="$cost" -v pipe="$pipe" 'BEGIN { printf "%.3f", cost / pipe }')
  if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.5) }'; then verdict=ok; else verdict="over 1.5"; status=1; fi
  echo "--$path: $cost instructions a conversion, $ratio times the pipe run's: $verdict"
done
exit $status
