// The state of the conversation that lives for the whole run: the memory of
// the previous request and the working fields of the current one.
#pragma once

#include <string>

#include "units/spelling_flags.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

struct CycleState {
  // The memory of the dialogue.
  std::string LastQuantityText;   // last quantity line, in display form once parsed
  std::string TypedQuantityText;  // the same after underscore removal, before filtering
  std::string NumberPartText;     // LastQuantityText up to and including its first blank
  std::string UnitsPartText;      // LastQuantityText after its first blank
  std::string LastTargetText;     // last target reply, in display form once shown
  std::string ReuseText;          // what "=" puts in place of the quantity line
  std::string RawAnswerText;      // last result: shortest text, blank, target
  std::string AbsAnswerText;      // last result: shown digits, blank, target
  std::string SavedQuantityText;  // LastQuantityText of the last completed conversion
  bool FirstHintPending = true;
  int DisclaimerMode = 0;

  // The working fields of one request.
  DimensionVector DimensionBalance{};  // source exponents added, target subtracted
  int SpecSign = +1;                   // +1 while parsing the source, -1 the target
  double runningValue = 0;
  SpellingFlags spelling;              // PluralEnding, FixedFormFlag, CurrencyFlag
  std::string pluralSuffix;            // the ending the target pass may insert
  std::string sourceNumeratorText;
  std::string sourceText;
  std::string targetNumeratorText;
  std::size_t targetLastNumeratorStart = 0;  // where the target's last numerator term starts
};

}  // namespace tambrell
