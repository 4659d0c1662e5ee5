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
# Options, until "--"; "-" and a digit is a number.
expect_exactly tambrell --ver -- --version
expect_includes tambrell - -- --terse
expect_includes tambrell - -- -V
expect_exactly tambrell -- - -- ""
expect_exactly tambrell -4 -- ""
# The rate's value is a number of the user's.
expect_exactly tambrell -r "" -- ""
expect_exactly tambrell --rate 1 -- ""
expect_exactly tambrell --rate = 1 -- ""
# The program typed with a path is the one asked, even off PATH.
PATH=/usr/bin:/bin
expect_exactly "$binary_dir/tambrell" --ver -- --version
expect_exactly tambrell --ver -- ""

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
