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
// offers, in the same order and written in the case typed.
std::vector<std::string> ShellCompletions(const UnitDatabase& units, std::string_view word);

// Prints ShellCompletions of `word` with the built-in tables, one a line;
// returns the exit status (0).
int PrintCompletions(std::string_view word, std::FILE* out);

}  // namespace tambrell
