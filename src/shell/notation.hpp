// The notation people type on the command line, read into the program's
// spellings before the dialogue sees a request: usual symbols ("ms", "kPa",
// "mph"), signs ("²", "µ", "℃", "Ω") and a slash between units ("km/h").
// The dialogue itself reads only its own spellings; these readings are the
// shell's, for operands and request lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/usual_symbols.hpp"

namespace tambrell {

// One term written in notation, and what it became.
struct NotationTerm {
  std::string typed;    // as typed ("ms", "km/h")
  std::string written;  // in the program's spellings ("MilliSecond", "KiloMetre PER Hour")
};

struct NotationReading {
  std::string text;                     // the units in the program's spellings
  std::optional<std::string> refusal;   // why the units cannot be read, naming the right spelling(s)
  std::vector<NotationTerm> rewritten;  // the terms that were notation, in order
};

// The units of one side of a request (UTF-8, as typed) in the program's
// spellings. Terms that are no notation pass through unchanged, and the
// blanks between terms are kept. A unit after a slash term ("m/s kg") could
// be read two ways and is refused, as is a slash after PER.
NotationReading ReadNotation(std::string_view unitsText, const UsualSymbolTable& symbols);

// The same for a quantity: its first word, the number part, is left as it
// is, the rest read as units.
NotationReading ReadQuantityNotation(std::string_view quantity, const UsualSymbolTable& symbols);

// The marks for feet and inches written as one word, NUMBER'NUMBER" (the
// numbers plain digits, with a decimal point or not; the marks also the prime
// signs ′ and ″): the two numbers.
struct FeetAndInches {
  std::string feet;
  std::string inches;
};
std::optional<FeetAndInches> FeetAndInchesMarks(std::string_view word);

// The signs that have no character on the dialogue's screen, written with
// those it has, so that nothing of them is lost on the way: "℃" and "℉" as
// the scale letters (as "°C" and "°F" are), the Greek mu as the micro sign,
// the ohm and angstrom signs as the letters, a superscript power after a
// unit as "^" and its digits, the prime signs of feet and inches as the
// marks.
std::string SignsAsTyped(std::string_view utf8);

}  // namespace tambrell
