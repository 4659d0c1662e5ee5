# Bash completion for tambrell: its options, and the unit names, prefixed
# names and accepted spellings that Tab offers in the dialogue, each
# beginning with the word as typed, so that bash inserts their common part
# (and a blank after the only one). The words come from
# `tambrell --complete WORD`, so they always match the installed program.
# Needs nothing but bash itself.

_tambrell() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]:-}
  COMPREPLY=()

  # The values of --rate and --digits are numbers: nothing to offer. (Bash splits
  # --rate=R at the "=".)
  [[ $prev == = && COMP_CWORD -ge 2 ]] && prev=${COMP_WORDS[COMP_CWORD-2]}
  case $prev in
    -r | --rate | -d | --digits | --complete) return 0 ;;
  esac

  # Options until "--"; a word of "-" and a digit or point is a number.
  local i options=1
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && options=0
  done
  if [[ $cur == -* ]] && { ((!options)) || [[ $cur == -[0-9.]* ]]; }; then
    return 0
  fi

  # The program being completed, when it was typed with a path.
  local program=${COMP_WORDS[0]}
  [[ $program == */* && -x $program ]] || program=tambrell

  # Inside quotes ('10 kilo_me) the word to complete is the last part.
  local last=${cur##*[[:space:]\'\"]}
  local lead=${cur%"$last"}
  local word
  while IFS= read -r word; do
    COMPREPLY+=("$lead$word")
  done < <("$program" --complete "$last" 2>/dev/null)
  return 0
}

complete -F _tambrell tambrell
