// The rewriting rules that turn typed unit words into table names: national
// words, minute words, qualifiers and unit words, each a table read in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "units/spelling_flags.hpp"

namespace tambrell {

// One rule that fired: the stage it belongs to and its number in that stage
// (1 for the first row). Stage 1 counts questions, stage 6 spelling rows.
struct RuleId {
  std::uint8_t stage = 0;
  std::uint8_t number = 0;
  friend bool operator==(const RuleId&, const RuleId&) = default;
};

// The rules that fired, in order; pass nullptr where nobody looks.
using SpellingTrace = std::vector<RuleId>;

inline void NoteRule(SpellingTrace* trace, int stage, std::size_t number) {
  if (trace) trace->push_back({static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(number)});
}

// Overwrites the first national word found (AMERICAN, U.S.A, ...) with its
// short form, then drops every underscore from the term.
void ReplaceNationalWord(std::string& term, SpellingTrace* trace);

// MIN, MINS, MINSID and SIDMIN: true when the term was one and is now final.
bool ResolveMinuteWord(std::string& term, SpellingTrace* trace);

enum class RulesOutcome { Continue, Return };

// Moves a qualifier (Mean, Can, Cubic, Emu, Uk, ...) to the front.
RulesOutcome ApplyQualifierRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace);

// Expands unit abbreviations (FT, HR, LB, ...) where they stand.
RulesOutcome ApplyUnitWordRules(std::string& term, SpellingFlags& flags, SpellingTrace* trace);

}  // namespace tambrell
