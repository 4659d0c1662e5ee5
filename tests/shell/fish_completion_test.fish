# The fish completion script, found by its installed name as fish finds it,
# alone on the completion path of a bare fish with the built program first
# on PATH; fish's own `complete -C` says what Tab would offer.
# Usage: fish --no-config fish_completion_test.fish SCRIPT BINARY_DIR
set -l script $argv[1]
set -l binary_dir (realpath $argv[2])
set -l home (mktemp -d)
set -gx HOME $home
set -gx XDG_STATE_HOME $home/state
set -gx XDG_CONFIG_HOME $home/config
set -gx XDG_DATA_HOME $home/data
set -gx XDG_CACHE_HOME $home/cache
set -gx PATH $binary_dir /usr/bin /bin
mkdir $home/completions
cp $script $home/completions/tambrell.fish
set -g fish_complete_path $home/completions

set -g passed 0
set -g failed 0

# expect LINE EXPECTED...: Tab at the end of LINE offers EXPECTED (in any
# order, as fish sorts them); none given: nothing.
function expect
    set -l line $argv[1]
    set -l expected (printf '%s\n' $argv[2..-1] | sort)
    set -l offered (complete -C "$line" | sort)
    if test "$offered" = "$expected"
        set passed (math $passed + 1)
    else
        set failed (math $failed + 1)
        echo "FAILED: $line (offered: $offered)"
    end
end

# A name typed in full is offered, so Tab ends it with a blank.
expect 'tambrell 10 km mile' mile
expect 'tambrell 10 kilo_metre' kilo_metre
# "_" inside a spelling does not stop completion; the case typed goes on.
expect 'tambrell 1 us_g' us_gal us_gill us_gallon
expect 'tambrell 1 UsGa' UsGal UsGallon
expect 'tambrell 8000 BritishTh' BritishThermalUnit
expect 'tambrell 5 wat' watt watthour wattsecond
expect 'tambrell 10 qqq'
# The last part of a quoted operand, the part before it as it stands.
expect "tambrell '10 britishth" '10 britishthermalunit'
expect 'tambrell "10 britishth' '10 britishthermalunit'
# The unit after the last ";" of a mixed target or "/" between units,
# quoted or with the ";" escaped.
expect "tambrell 70 in 'feet;inc" 'feet;inch'
expect 'tambrell 70 in feet\;inc' 'feet;inch'
expect 'tambrell 10 km/hou' km/hour
expect "tambrell '10 m/sec" '10 m/second' '10 m/section'
expect 'tambrell 10 m/'
# Options, until "--"; "-" and a digit is a number.
expect 'tambrell --vers' --version
expect 'tambrell --r' --rate
expect 'tambrell -- --vers'
expect 'tambrell -4'
# The values of the options that take one are the user's: no file names.
expect 'tambrell -r '
expect 'tambrell --rate 1'
expect 'tambrell --digits '
# The program typed with a path is the one asked, even off PATH.
set -gx PATH /usr/bin /bin
expect "$binary_dir/tambrell --vers" --version
expect 'tambrell --vers'

rm -rf $home
echo "$passed passed, $failed failed"
test $failed -eq 0
