# Fish completion for tambrell: its options, and the unit names, prefixed
# names and accepted spellings that Tab offers in the dialogue, each
# beginning with the word as typed (after a ";" or "/" the unit that follows
# it). The words come from `tambrell --complete WORD`, so they always match
# the installed program. Fish quotes what it inserts as the line needs.

function __tambrell_complete
    # The options whose value is the user's own (a number, or the script's
    # own word): nothing to offer after them.
    set -l value_options -r --rate -d --digits --complete

    set -l before (commandline -opc)
    set -l current (commandline -ct | string unescape)
    contains -- "$before[-1]" $value_options; and return

    # Options until "--"; a word of "-" and a digit or point is a number.
    if string match -q -- '-*' "$current"
        contains -- -- $before; and return
        string match -q -r -- '^-[0-9.]' "$current"; and return
    end

    # The program being completed, when it was typed with a path.
    set -l program $before[1]
    string match -q -- '*/*' "$program"; and test -x "$program"; or set program tambrell
    command -q -- $program; or return

    # Inside quotes ('10 kilo_me) the word to complete is the last part;
    # the text before it stays as it is.
    set -l last (string replace -r -- '^.*[\s\'"]' '' "$current")
    set -l lead (string sub -l (math (string length -- "$current") - (string length -- "$last")) -- "$current")
    for word in ($program --complete "$last" 2>/dev/null)
        printf '%s\n' "$lead$word"
    end
end

complete -c tambrell -f -a '(__tambrell_complete)'
