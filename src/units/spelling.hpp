// Accepted spellings, abbreviations and synonyms of unit names.
#pragma once

#include <string>

#include "console/console.hpp"
#include "units/spelling_flags.hpp"

namespace tambrell {

// Rewrites one unit term (plural ending already removed) into a text that
// the unit table search can find, ignoring case. Asks a one-key question on
// `console` for the ambiguous words. May set the ending and the flags.
void ResolveUnitSpelling(Console& console, std::string& term, SpellingFlags& flags);

}  // namespace tambrell
