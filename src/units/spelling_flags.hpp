// The fields that spelling resolution shares with the unit parser.
#pragma once

#include <string>

namespace tambrell {

struct SpellingFlags {
  std::string PluralEnding;    // "s", "es" or empty: shown after the unit name
  bool FixedFormFlag = false;  // the unit text keeps its own singular/plural
  bool CurrencyFlag = false;   // the answer is an amount of money
};

}  // namespace tambrell
