// The wording rules of unit terms: how a typed term loses its plural ending,
// how prefixes are spelled out, and which singular or plural form a unit
// name takes on either side of a conversion. Kept apart from the parser so
// that each rule list can be tested on its own.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tambrell {

// Names that never take an ending: a typed term, and a whole target text,
// that begins with the word (in capitals) becomes the name alone.
struct InvariantName {
  std::string_view start;
  std::string_view name;
};
inline constexpr std::array<InvariantName, 4> kInvariantNames{{
    {"HERTZ", "Hertz"},
    {"LUX", "Lux"},
    {"OTHERCURRENC", "OtherCurrency"},
    {"SIEMEN", "Siemens"},
}};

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

// After each target term: chooses the ending the result may add
// (`pluralSuffix`) from the value reached so far, and rewrites the target
// text where its plural is irregular (Inches, Centuries, Feet), marking it
// fixed.
void AdjustTargetText(std::string& targetText, double runningValue, std::string& pluralSuffix,
                      bool& fixedFormFlag);

}  // namespace tambrell
