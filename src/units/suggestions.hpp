// Spellings to offer for a unit term that names no unit: the unit names and
// accepted spellings nearest to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "units/unit_database.hpp"

namespace tambrell {

// Up to `count` of the unit names (as the records spell them) and accepted
// spellings (as the spelling table spells them) nearest to `unknownTerm` by
// case-blind edit distance: nearest first, equally near ones in table order
// (units before spellings), none repeated (ignoring case). Empty when even
// the nearest is too far to be a slip of the keyboard.
std::vector<std::string> SuggestSpellings(const UnitDatabase& units, std::string_view unknownTerm,
                                          std::size_t count = 3);

// The number of single-character insertions, deletions and substitutions
// that turn one text into the other, ignoring case.
std::size_t CaseBlindEditDistance(std::string_view a, std::string_view b);

}  // namespace tambrell
