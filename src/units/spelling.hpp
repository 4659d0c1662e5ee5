// Accepted spellings, abbreviations and synonyms of unit names.
#pragma once

#include <string>

#include "console/console.hpp"
#include "units/spelling_flags.hpp"
#include "units/spelling_questions.hpp"
#include "units/spelling_rules.hpp"

namespace tambrell {

// Rewrites one unit term (plural ending already removed) into a text that
// the unit table search can find, ignoring case. Asks a one-key question on
// `console` for the ambiguous words. May set the ending and the flags.
// Returns true when it asked, so that the caller can tell a resolution that
// depended on the user's answer.
bool ResolveUnitSpelling(Console& console, std::string& term, SpellingFlags& flags);

// Everything ResolveUnitSpelling does except asking: a term that the help
// pages list is read as their row, any other goes through ResolveByRules.
// Everything ResolveUnitSpelling does except asking: when the term leads to
// a question, it is returned and the term is left for the answer to replace.
// `trace`, when given, receives the rules that fired.
Question ResolveWithoutAsking(std::string& term, SpellingFlags& flags, SpellingTrace* trace = nullptr);

// The rewriting rules and the spelling table alone, in their order: the
// reading of a term that the help pages do not list.
Question ResolveByRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace = nullptr);

}  // namespace tambrell
