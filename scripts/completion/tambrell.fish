# Fish completion for tambrell: its options, and the unit names, prefixed
# names and accepted spellings that Tab offers in the dialogue, each
# beginning with the word as typed (after a ";" or "/" the unit that follows
# it). The words come from `tambrell --complete WORD...` (the words typed so
# far, the one to complete last), so they always match the installed
# program, options included. Fish quotes what it inserts as the line needs.

function __tambrell_complete
    # The words before the one being completed, unquoted, and that one.
    set -l before (commandline -opc)
    set -l current (commandline -ct | string unescape)

    # The program being completed, when it was typed with a path.
    set -l program $before[1]
    set -e before[1]
    string match -q -- '*/*' "$program"; and test -x "$program"; or set program tambrell
    command -q -- $program; or return

    # Inside quotes ('10 kilo_me) the word to complete is the last part;
    # the text before it stays as it is. The program is given the words
    # before it too: it knows which options take a value, and that "--"
    # ends the options.
    set -l last (string replace -r -- '^.*[\s\'"]' '' "$current")
    set -l lead (string sub -l (math (string length -- "$current") - (string length -- "$last")) -- "$current")
    for word in ($program --complete $before "$last" 2>/dev/null)
        printf '%s\n' "$lead$word"
    end
end

complete -c tambrell -f -a '(__tambrell_complete)'
