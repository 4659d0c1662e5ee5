// The wording rules of source terms: how a typed term loses its plural
// ending, how prefixes are spelled out, and which singular or plural form a
// found unit takes (the target's are in target_endings.hpp). Kept apart from
// the parser so that each rule list can be tested on its own.
#pragma once

#include <string>
#include <string_view>

namespace tambrell {

// Takes the plural ending off a typed term (cut before any "^"). Sets
// `autoEnding` to "s" when the source number exceeds 1 (else clears it and
// `pluralEnding`), then applies the first matching ending rule: a few words
// become fixed names, INCHES loses "es", CENTURIES becomes CENTURy, a final
// point goes, GAUSSES keeps "es" as its ending, and an ordinary final S
// becomes the ending "s".
void NormaliseEnding(std::string& term, double sourceNumber, std::string& autoEnding,
                     std::string& pluralEnding);

// The long form of a prefix spelling ("k" gives "Kilo"); a long spelling is
// returned unchanged.
std::string_view LongPrefixSpelling(std::string_view spelling);

// Settles the ending of a found unit from the source number (on both sides):
// irregular plurals (Feet, Inches, Centuries), names that never take an
// ending. `unitText` starts as `tableName` and may become an irregular form.
// `fixedFormSetByTerm` tells whether the spelling resolution of this term set
// the fixed-form flag.
void AdjustSourceEnding(std::string_view tableName, std::string_view& unitText, double sourceNumber,
                        std::string& autoEnding, std::string& pluralEnding, bool fixedFormSetByTerm);

}  // namespace tambrell
