// Spellings to offer for a unit term that names no unit: the unit names and
// accepted spellings nearest to it.
#pragma once

#include <cstddef>
#include <optional>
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

// What to offer for the term of an undefined unit: `typedTerm` as typed,
// `unknownTerm` what was left of it once its prefixes were read. A usual
// symbol ("mph", "hp", "km/h") gets the program's spelling alone, or the
// spellings its refusal names ("kt": Knot, KiloTonne). Otherwise, when
// prefixes were read, the whole term is also weighed against the names and spellings and against the prefixed names
// ("kilometr" is near KiloMetre), each prefixed name allowed the slips of
// its unit part; on equal distance the whole term's candidates come first.
// Without a typed term, the same as SuggestSpellings(unknownTerm).
// Suggestions are only spellings that are read as a unit; with
// `wantedDimensions`, those whose unit has them come first.
std::vector<std::string> SuggestionsFor(const UnitDatabase& units, std::string_view unknownTerm,
                                        std::string_view typedTerm, std::size_t count = 3,
                                        const std::optional<DimensionVector>& wantedDimensions = {});

// The dimensions of the unit a spelling is read as (a question counts as
// its default answer), or nothing when it is refused.
std::optional<DimensionVector> DimensionsOfSpelling(const UnitDatabase& units, std::string_view spelling);

// Every prefixed name that suggestions may offer: a long prefix ("Kilo")
// before a unit name, where the program reads the two back as that prefix
// and that unit.
std::vector<std::string> OfferedPrefixedNames(const UnitDatabase& units);

// The number of single-character insertions, deletions and substitutions
// that turn one text into the other, ignoring case.
std::size_t CaseBlindEditDistance(std::string_view a, std::string_view b);

}  // namespace tambrell
