// The usual symbols and abbreviations of units that the program does not
// take as written, each with the program's own spelling of that unit. They
// are offered when such a term names no unit, and never read as units.
#pragma once

#include <span>
#include <string_view>

namespace tambrell {

struct SymbolSuggestion {
  std::string_view symbol;    // as it is usually written ("kWh")
  std::string_view spelling;  // as the program takes it ("KilowattHour")
};

// All rows, in lookup order.
std::span<const SymbolSuggestion> SymbolSuggestions();

// The spelling for `term`: the row whose symbol is the term as typed, else
// the first whose symbol matches it ignoring case ("s" is Second, "S"
// Siemens, "PA" Pascal); empty when no row matches.
std::string_view SpellingForSymbol(std::string_view term);

}  // namespace tambrell
