#!/usr/bin/env zsh
# The zsh completion function, loaded alone into a bare zsh with the built
# program first on PATH. Outside a completion widget compadd is a function
# of this test that keeps the words it is given, which zsh quotes as the
# line needs when it inserts them.
# Usage: zsh -f zsh_completion_test.zsh SCRIPT BINARY_DIR
emulate -R zsh
setopt no_unset pipe_fail
script=$1
binary_dir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_STATE_HOME=$home/state
export PATH="$binary_dir:/usr/bin:/bin"
functions[_tambrell]=$(<$script)

typeset -a added
compadd() {
  while [[ $1 != -- ]]; do shift; done
  shift
  added+=("$@")
}

integer passed=0 failed=0

# Completes the last of the words given, as zsh would at the end of that
# command line; a last word that opens a quote (') is given without it, as
# zsh hands it over. What is offered is left one word a line in $reply.
complete_line() {
  typeset -ga words=("$@")
  typeset -gi CURRENT=$#words
  typeset -g PREFIX=${words[-1]}
  added=()
  _tambrell
  reply=${(F)added}
}

report() {  # report NAME OK
  if (( $2 )); then
    (( passed++ ))
  else
    (( failed++ ))
    print -r -- "FAILED: $1 (offered: ${reply//$'\n'/ })"
  fi
}

expect_exactly() {  # expect_exactly WORD... -- EXPECTED (one word a line; empty for none)
  local expected=${@[-1]}
  complete_line "${@[1,-3]}"
  [[ $reply == "$expected" ]]
  report "$*" $(( ! $? ))
}

expect_includes() {  # expect_includes WORD... -- EXPECTED
  local expected=${@[-1]}
  complete_line "${@[1,-3]}"
  (( ${added[(Ie)$expected]} ))
  report "$*" $(( ! $? ))
}

# What one Tab leaves of the word: zsh inserts the longest common start of
# the candidates, and a blank after a lone candidate.
expect_tab() {  # expect_tab WORD... -- EXPECTED
  local expected=${@[-1]} common candidate
  complete_line "${@[1,-3]}"
  common=${added[1]-}
  for candidate in "${added[@]}"; do
    while [[ $candidate != ${(b)common}* ]]; do common=${common%?}; done
  done
  (( $#added == 1 )) && common+=" "
  [[ $common == "$expected" ]]
  report "$*" $(( ! $? ))
}

# A name typed in full is a candidate, so Tab ends it with a blank.
expect_tab tambrell 10 km mile -- "mile "
expect_tab tambrell 10 kilo_metre -- "kilo_metre "
# "_" inside a spelling does not stop completion.
expect_exactly tambrell 1 us_g -- $'us_gal\nus_gill\nus_gallon'
expect_tab tambrell 1 US_GA -- "US_GAL"
expect_tab tambrell 1 UsGa -- "UsGal"
expect_exactly tambrell 8000 BritishTh -- BritishThermalUnit
expect_exactly tambrell 5 wat -- $'watt\nwatthour\nwattsecond'
expect_includes tambrell 10 KILO_ME -- KILO_METRE
expect_exactly tambrell 10 qqq -- ""
expect_exactly tambrell "" -- ""
# The last part of a quoted operand; the part before it stays as it is.
expect_exactly tambrell "10 britishth" -- "10 britishthermalunit"
# The unit after the last ";" of a mixed target or "/" between units.
expect_exactly tambrell 70 in "feet;inc" -- "feet;inch"
expect_exactly tambrell 70 in 'feet\;inc' -- "feet;inch"
expect_tab tambrell 10 km/hou -- "km/hour "
expect_exactly tambrell "10 m/sec" -- $'10 m/second\n10 m/section'
expect_exactly tambrell 10 "m/" -- ""
# Options, until "--"; "-" and a digit is a number.
expect_exactly tambrell --vers -- --version
expect_includes tambrell - -- --terse
expect_includes tambrell - -- -V
expect_exactly tambrell -- - -- ""
expect_exactly tambrell -- km --ver -- ""
expect_exactly tambrell -4 -- ""
# The values of the options that take one are the user's.
expect_exactly tambrell -r "" -- ""
expect_exactly tambrell --rate 1 -- ""
expect_exactly tambrell --digits 1 -- ""
# The program typed with a path is the one asked, even off PATH.
PATH=/usr/bin:/bin
expect_exactly "$binary_dir/tambrell" --vers -- --version
expect_exactly tambrell --vers -- ""

print "$passed passed, $failed failed"
(( failed == 0 ))
