// `tambrell --complete WORD`: the words a shell completion script offers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "units/unit_database.hpp"

namespace tambrell {

// The completions of `word`: for a word that begins with "-", the option
// names it begins; otherwise the words that Tab at a prompt of the dialogue
// offers, in the same order, together with a word typed in full (so that
// the shell adds the blank after it) and with every "_" skipped, as the
// units reader skips it. Each begins with `word` exactly as typed (a shell
// keeps only completions that do), and goes on in one case: capitals when
// `word` has no small letter, small letters when it has no capital, and
// otherwise as the program writes the word: a unit name as its record
// spells it (MetricTon), a spelling or command word with only its first
// letter a capital (Meter). After a ";" (a mixed target, feet;inc) or a
// "/" (km/h) the unit after the last of them is completed, in its own
// case, behind the text before it; command words are not offered there.
std::vector<std::string> ShellCompletions(const UnitDatabase& units, std::string_view word);

// Prints ShellCompletions of `word` with the built-in tables, one a line;
// returns the exit status (0).
int PrintCompletions(std::string_view word, std::FILE* out);

}  // namespace tambrell
