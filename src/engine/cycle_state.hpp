// The state of the conversation, in two parts by lifetime: what the dialogue
// remembers for the whole run (names in capitalised words) and the working
// fields of the request in progress (names in lower camel case, cleared as
// each line is read).
#pragma once

#include <cstddef>
#include <string>

#include "units/spelling_flags.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// Lives for the whole run; only the steps that finish a request change it.
struct DialogueMemory {
  std::string LastQuantityText;   // last quantity line, in display form once parsed
  std::string LastTargetText;     // last target reply, in display form once shown
  std::string ReuseText;          // what "=" puts in place of the quantity line
  std::string RawAnswerText;      // last result: shortest text, blank, target
  std::string AbsAnswerText;      // last result: shown digits, blank, target
  std::string SavedQuantityText;  // LastQuantityText of the last completed conversion
  bool FirstHintPending = true;
};

// Lives for one request: set up as its lines are read and parsed (the
// session clears what needs clearing as each quantity line is read).
struct RequestWork {
  std::string typedQuantityText;       // the quantity line after underscore removal, before filtering
  std::string numberPartText;          // LastQuantityText up to and including its first blank
  DimensionVector dimensionBalance{};  // source exponents added, target subtracted
  int specSign = +1;                   // +1 while parsing the source, -1 the target
  double runningValue = 0;
  SpellingFlags spelling;              // PluralEnding, FixedFormFlag, CurrencyFlag
  std::string pluralSuffix;            // the ending the target pass may insert
  std::string sourceNumeratorText;
  std::string sourceText;
  std::string targetNumeratorText;
  std::size_t targetLastNumeratorStart = 0;  // where the target's last numerator term starts
};

struct CycleState : DialogueMemory, RequestWork {};

}  // namespace tambrell
