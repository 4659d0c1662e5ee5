# Bash completion for tambrell: its options, and the unit names, prefixed
# names and accepted spellings that Tab offers in the dialogue, each
# beginning with the word as typed, so that bash inserts their common part
# (and a blank after the only one). The words come from
# `tambrell --complete WORD...` (the words typed so far, the one to complete
# last), so they always match the installed program, options included.
# Needs nothing but bash itself.

_tambrell() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()

  # The program being completed, when it was typed with a path.
  local program=${COMP_WORDS[0]}
  [[ $program == */* && -x $program ]] || program=tambrell

  # Inside quotes ('10 kilo_me) the word to complete is the last part. The
  # program is given the words before it too: it knows which options take a
  # value, and that "--" ends the options.
  local last=${cur##*[[:space:]\'\"]}
  local lead=${cur%"$last"}
  local word
  while IFS= read -r word; do
    COMPREPLY+=("$lead$word")
  done < <("$program" --complete "${COMP_WORDS[@]:1:COMP_CWORD-1}" "$last" 2>/dev/null)
  return 0
}

complete -F _tambrell tambrell
