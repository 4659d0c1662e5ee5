#!/usr/bin/env bash
# The bash completion script, sourced alone into a bare bash, with the built
# program first on PATH. Usage: bash_completion_test.sh SCRIPT BINARY_DIR
set -uo pipefail
script=$1
binary_dir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_STATE_HOME=$home/state
export PATH="$binary_dir:/usr/bin:/bin"
# shellcheck source=/dev/null
source "$script"

passed=0
failed=0

# Completes the last of the words given, as bash would at the end of that
# command line; COMPREPLY is left one word a line in $reply.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tambrell
  reply=$(printf '%s\n' "${COMPREPLY[@]}")
  [[ ${#COMPREPLY[@]} -eq 0 ]] && reply=""
}

report() {  # report NAME OK
  if [[ $2 == 1 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1 (offered: ${reply//$'\n'/ })"
  fi
}

expect_includes() {  # expect_includes WORD... -- EXPECTED
  local expected=${*: -1}
  complete_line "${@:1:$#-2}"
  grep -qxF -- "$expected" <<<"$reply" && report "$*" 1 || report "$*" 0
}

expect_exactly() {  # expect_exactly WORD... -- EXPECTED (one word a line; empty for none)
  local expected=${*: -1}
  complete_line "${@:1:$#-2}"
  [[ $reply == "$expected" ]] && report "$*" 1 || report "$*" 0
}

# What one Tab leaves of the word: bash inserts the longest common start of
# the candidates, compared as written, and a blank after a lone candidate.
expect_tab() {  # expect_tab WORD... -- EXPECTED
  local expected=${*: -1} common candidate
  complete_line "${@:1:$#-2}"
  common=${COMPREPLY[0]-}
  for candidate in "${COMPREPLY[@]}"; do
    while [[ $candidate != "$common"* ]]; do common=${common%?}; done
  done
  [[ ${#COMPREPLY[@]} -eq 1 ]] && common+=" "
  [[ $common == "$expected" ]] && report "$*" 1 || report "$*" 0
}

# A name typed in full is a candidate, so Tab ends it with a blank.
expect_tab tambrell 10 km mile -- "mile "
expect_tab tambrell 10 km MILE -- "MILE "
expect_tab tambrell 10 kilo_metre -- "kilo_metre "
expect_includes tambrell 5 watt -- watt
# "_" inside a spelling does not stop completion.
expect_exactly tambrell 1 us_g -- $'us_gal\nus_gill\nus_gallon'
expect_tab tambrell 1 us_gall -- "us_gallon "
expect_tab tambrell 1 US_GA -- "US_GAL"
expect_tab tambrell 1 kilo_wat_th -- "kilo_wat_thour "
# A word in mixed case goes on in one case, so bash can insert the common
# part: UsGal (the spelling USGAL) and UsGallon share "UsGal".
expect_tab tambrell 1 UsGa -- "UsGal"
expect_exactly tambrell 1 Kilo_Met -- $'Kilo_Metre\nKilo_Meter\nKilo_MetricTon\nKilo_MetricCarat'

# Unit words in the case typed, behind prefixes too.
expect_includes tambrell 10 kilo_me -- kilo_metre
expect_includes tambrell 10 kilo_me -- kilo_meter
expect_includes tambrell 10 KILO_ME -- KILO_METRE
expect_exactly tambrell 8000 BritishTh -- BritishThermalUnit
expect_exactly tambrell 5 wat -- $'watt\nwatthour\nwattsecond'
expect_exactly tambrell 10 qqq -- ""
expect_exactly tambrell "" -- ""
# The last part of a quoted operand.
expect_exactly tambrell "'10 britishth" -- "'10 britishthermalunit"
# The unit after the last ";" of a mixed target or "/" between units.
expect_exactly tambrell 70 in "'feet;inc" -- "'feet;inch"
expect_tab tambrell 10 km/hou -- "km/hour "
expect_exactly tambrell "'10 m/sec" -- $'\'10 m/second\n\'10 m/section'
# Options, until "--"; "-" and a digit is a number.
expect_exactly tambrell --vers -- --version
expect_includes tambrell - -- --terse
expect_includes tambrell - -- -V
expect_exactly tambrell -- - -- ""
expect_exactly tambrell -4 -- ""
# The rate's value is a number of the user's.
expect_exactly tambrell -r "" -- ""
expect_exactly tambrell --rate 1 -- ""
expect_exactly tambrell --rate = 1 -- ""
# As the program reads its words: a bundle or a long prefix that ends with
# a value option waits for the value; the value itself is no option.
expect_exactly tambrell -tr "" -- ""
expect_exactly tambrell --dig 3 -- ""
expect_exactly tambrell -r -- --vers -- --version
expect_exactly tambrell -r 2 --vers -- --version
# The program typed with a path is the one asked, even off PATH.
PATH=/usr/bin:/bin
expect_exactly "$binary_dir/tambrell" --vers -- --version
expect_exactly tambrell --vers -- ""

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
