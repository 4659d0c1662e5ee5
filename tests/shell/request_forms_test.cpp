// How the shell reads its operands: each set of operands makes exactly one
// request of a written kind, or a usage error that says how to write it.
#include "shell/request_forms.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace tambrell {
namespace {

// The request as "kind: detail": a conversion's WHAT and TO, a temperature's
// line and the scale it goes to, a usage error's message.
std::string Described(const Request& request) {
  return std::visit(
      [](const auto& kind) -> std::string {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, UsageRefusal>) {
          return "usage: " + kind.message;
        } else if constexpr (std::is_same_v<Kind, ConversionRequest>) {
          return "conversion: " + kind.what + " | " + kind.to;
        } else if constexpr (std::is_same_v<Kind, MixedConversionRequest>) {
          return "mixed: " + kind.what + " | " + kind.units;
        } else if constexpr (std::is_same_v<Kind, SummedConversionRequest>) {
          std::string groups;
          for (const std::string& group : kind.groups) groups += (groups.empty() ? "" : " + ") + group;
          return "sum: " + groups + " | " + kind.to;
        } else if constexpr (std::is_same_v<Kind, TemperatureRequest>) {
          return "temperature: " + kind.Line() + (kind.to ? std::string(" -> ") + ScaleLetter(*kind.to) : "");
        } else if constexpr (std::is_same_v<Kind, DimensionalityRequest>) {
          return "dimensionality: " + kind.line;
        } else if constexpr (std::is_same_v<Kind, HelpRequest>) {
          return "help: " + kind.word;
        } else if constexpr (std::is_same_v<Kind, ExchangeRateRequest>) {
          return "rate: " + kind.word;
        } else {
          return "one word: " + kind.line;
        }
      },
      request);
}

struct ReadingCase {
  std::vector<std::string> operands;
  std::string expected;  // the whole description, or for a usage error its start and a part of the message
};

void ExpectEachReading(const std::vector<ReadingCase>& cases) {
  for (const ReadingCase& c : cases) {
    std::string shown;
    for (const std::string& operand : c.operands) shown += "[" + operand + "]";
    SCOPED_TRACE(shown);
    const std::string described = Described(ReadRequest(c.operands));
    if (c.expected.starts_with("usage: ")) {
      EXPECT_TRUE(described.starts_with("usage: ")) << described;
      EXPECT_NE(described.find(c.expected.substr(7)), std::string::npos) << described;
    } else {
      EXPECT_EQ(described, c.expected);
    }
  }
}

TEST(RequestForms, EachFormOfRequestMakesItsKind) {
  ExpectEachReading({
      // A conversion: the last word, two operands, or the words around a lone TO.
      {{"10", "km", "miles"}, "conversion: 10 KiloMetre | miles"},
      {{"10 km", "miles"}, "conversion: 10 KiloMetre | miles"},
      {{"10", "km", "TO", "miles"}, "conversion: 10 KiloMetre | miles"},
      {{"62 miles per hour to kilo_metres per hour"}, "conversion: 62 miles per hour | kilo_metres per hour"},
      {{"10 km", "square feet"}, "conversion: 10 KiloMetre | square feet"},
      {{"1.8 m", "feet;inches"}, "mixed: 1.8 Metre | feet;inches"},
      // A temperature: a plain number, its scale, and maybe the scale wanted.
      {{"100", "C"}, "temperature: 100 C"},
      {{"-40 F"}, "temperature: -40 F"},
      {{"100 C", "F"}, "temperature: 100 C -> F"},
      {{"300", "kelvin", "celsius"}, "temperature: 300 K -> C"},
      {{"98.6", "F", "to", "C"}, "temperature: 98.6 F -> C"},
      {{"0 c rankine"}, "temperature: 0 C -> R"},
      {{"100 KELVIN"}, "temperature: 100 K"},
      {{"1,000", "C"}, "temperature: 1000 C"},
      {{"1E2", "F"}, "temperature: 1E2 F"},
      // A dimensionality, a help subject, the rate reminder: no TO.
      {{"? watts"}, "dimensionality: ? watts"},
      {{"?", "watts", "feet"}, "dimensionality: ? watts feet"},
      {{"?3"}, "help: ?3"},
      {{"?", "3"}, "help: ? 3"},
      {{"help"}, "help: help"},
      {{"?E"}, "rate: ?E"},
      // One word is what the dialogue refuses as a quantity.
      {{"?7"}, "one word: ?7"},
      {{"5FEET", "metres"}, "conversion: 5FEET | metres"},
  });
}

TEST(RequestForms, WordsThatFitNoFormAreAUsageErrorThatShowsTheForm) {
  ExpectEachReading({
      {{"100", "C", "miles"}, "usage: a temperature converts to a scale (C, CELSIUS, F, FAHRENHEIT, K, KELVIN, R or "
                              "RANKINE), not 'miles'"},
      {{"? watts", "feet"}, "usage: a dimensionality takes no TO"},
      {{"? watts to feet"}, "usage: a dimensionality takes no TO"},
      {{"?3", "feet"}, "usage: '?3' is a help subject, which takes no other word"},
      {{"1.8 m", "feet;"}, "usage: a unit of 'feet;' is empty"},
      {{"x", "feet"}, "usage: 'x' is a command of the dialogue"},
      {{"="}, "usage: '=' is a command of the dialogue"},
      {{"5 feet", "?5"}, "usage: '?5' as TO is a command of the dialogue"},
      {{"1.8 m", "feet;cls"}, "usage: 'cls' as TO is a command"},
      {{"10 km", " "}, "usage: operand 2 is empty"},
      {{"10 km" + std::string(1600, ' '), "miles"}, "usage: operand 1 is longer than the 1600 characters"},
  });
}

// Several groups of a number and units are one quantity, their sum: each
// group is kept as its own line, and a WHAT that could be read otherwise is
// refused with the form to write.
TEST(RequestForms, GroupsOfANumberAndUnitsAreOneQuantity) {
  ExpectEachReading({
      {{"5 ft 10 in", "cm"}, "sum: 5 Foot + 10 Inch | CentiMetre"},
      {{"5", "ft", "10", "in", "cm"}, "sum: 5 Foot + 10 Inch | CentiMetre"},
      {{"5 ft  10 in to cm"}, "sum: 5 Foot + 10 Inch | CentiMetre"},
      {{"1 h 30 min", "minutes"}, "sum: 1 Hour + 30 Minute | minutes"},
      {{"2 pounds 3.5 ounces", "grams"}, "sum: 2 pounds + 3.5 ounces | grams"},
      {{"1 mi 2 yd 3 ft", "m"}, "sum: 1 Mile + 2 Yard + 3 Foot | Metre"},
      {{"1,000 ft 10 in", "m"}, "sum: 1,000 Foot + 10 Inch | Metre"},
      {{"5 ft 10 in", "feet;inches"}, "sum: 5 Foot + 10 Inch | feet;inches"},
      {{"1 km/h 2 m/s", "m/s"}, "sum: 1 KiloMetre PER Hour + 2 Metre PER Second | Metre PER Second"},
      // The marks of feet and inches, as ASCII or as the prime signs.
      {{"5'10\"", "cm"}, "sum: 5 Feet + 10 Inches | CentiMetre"},
      {{"5.5'3.25\" cm"}, "sum: 5.5 Feet + 3.25 Inches | CentiMetre"},
      {{"5\u203210\u2033", "cm"}, "sum: 5 Feet + 10 Inches | CentiMetre"},
      {{"5'10\""}, "usage: what to convert to is missing"},
      // Two numbers in a row, and a number part with brackets, are the
      // dialogue's to read, as before.
      {{"1 5 km", "miles"}, "conversion: 1 5 KiloMetre | miles"},
      {{"(1 + 2) ft", "in"}, "conversion: (1 + 2) Foot | Inch"},
      {{"2 + 3 m", "ft"}, "conversion: 2 + 3 Metre | Foot"},
      {{"2 * 3 m", "ft"}, "conversion: 2 * 3 Metre | Foot"},
      // A group without units, or with a sign, could be read two ways.
      {{"5 ft 10", "cm"}, "usage: '10' in '5 ft 10' is a number without units: each group"},
      {{"5 ft 10 in"}, "usage: '10' in '5 ft 10' is a number without units (and 'in' is TO)"},
      {{"5 ft -10 in", "cm"}, "usage: '-10 in' in '5 ft -10 in' has a sign"},
      {{"5 ft 10 in", "cm;"}, "usage: a unit of 'cm;' is empty"},
      // Each group is a line of its own, checked as one.
      {{"5 ft 10,5 in", "cm"}, "usage: '10,5' would be read as 105"},
      {{"5 ft 10 F", "cm"}, "usage: 'F' at the end of '10 F' would make it a temperature"},
      {{"5 ft 10 in", "C"}, "usage: 'C' names a temperature scale"},
      {{"1 kt 2 mph", "m/s"}, "usage: 'kt' is the symbol of the knot or the kilotonne"},
  });
}

// A scale word never turns a quantity into a temperature unseen, and a
// temperature written with more words is shown in its form.
TEST(RequestForms, ATemperatureIsOnlyANumberAndItsScales) {
  ExpectEachReading({
      {{"5", "feet", "C"}, "usage: 'C' names a temperature scale, and '5 feet' is no temperature"},
      {{"5", "kg", "F"}, "usage: 'F' names a temperature scale, and '5 kg' is no temperature"},
      {{"hot", "C"}, "usage: 'hot' is not a plain number"},
      {{"10 km", "F"}, "usage: 'F' names a temperature scale, and '10 km' is no temperature"},
      {{"100 km", "C"}, "usage: 'C' names a temperature scale"},
      {{"10 m", "feet;fahrenheit"}, "usage: 'fahrenheit' names a temperature scale"},
      {{"20", "degrees", "C", "F"}, "usage: a temperature is written as its number and scales only: tambrell 20 C F"},
      {{"20 degrees C", "F"}, "usage: written as its number and scales only: tambrell 20 C F"},
      {{"20", "degrees", "C"}, "usage: written as its number and scales only: tambrell 20 C"},
      {{"1", "degF", "C"}, "usage: written as its number and scales only: tambrell 1 F C"},
      {{"100", "C", "F", "K"}, "usage: written as its number and scales only: tambrell 100 C K"},
      {{"2*50", "C", "F"}, "usage: '2*50' is not a plain number"},
      {{"0-40", "F", "C"}, "usage: '0-40' is not a plain number"},
      // WHAT that the dialogue would read as a temperature or a dimensionality.
      {{"10 km F", "miles"}, "usage: 'F' at the end of '10 km F' would make it a temperature in the dialogue"},
      {{"10 kilofahrenheit", "miles"}, "usage: 'kilofahrenheit' at the end of"},
      {{"?x watts", "feet"}, "usage: '?x watts' begins with ?"},
      {{"5 feet", "? watts"}, "usage: '? watts' as TO asks what units are made of"},
      // A C or F that could have been the coulomb or the farad names it.
      {{"1", "F", "\xC2\xB5" "F"}, "usage: a temperature converts to a scale (C, CELSIUS, F, FAHRENHEIT, K, KELVIN, "
                                    "R or RANKINE), not '\xC2\xB5" "F'; for the farad write Farad"},
      {{"1 Ah", "C"}, "usage: 'C' names a temperature scale, and '1 Ah' is no temperature: a temperature is a plain "
                      "number and its scale (tambrell 20 C F); for the coulomb write Coulomb"},
      {{"10 km C", "miles"}, "usage: would make it a temperature in the dialogue: for the coulomb write Coulomb"},
  });
  // After a degree word a temperature was meant: no coulomb is offered.
  EXPECT_EQ(Described(ReadRequest({"_18 degrees", "C"})),
            "usage: 'C' names a temperature scale, and '_18 degrees' is no temperature: a temperature is a plain "
            "number and its scale (tambrell 20 C F)");
}

// The dialogue takes a line that ends in a scale word for a temperature
// before it looks for the ?: such a dimensionality is refused, never
// answered as a temperature of 0.
TEST(RequestForms, ADimensionalityThatEndsInAScaleWordIsRefused) {
  ExpectEachReading({
      {{"? m K"}, "usage: 'K' at the end of '? m K' would make it a temperature in the dialogue, not a "
                  "dimensionality: the program has no unit of temperature"},
      {{"? F"}, "usage: 'F' at the end of '? F' would make it a temperature in the dialogue, not a "
                "dimensionality: for the farad write Farad"},
      {{"?", "watt", "celsius"}, "usage: 'celsius' at the end of '? watt celsius' would make it a temperature"},
      {{"? J/kg/K"}, "usage: 'K' at the end of '? Joule PER KiloGram PER K' would make it a temperature"},
      {{"? kilofahrenheit"}, "usage: 'kilofahrenheit' at the end of '? kilofahrenheit' would make it a temperature"},
      {{"? farad"}, "dimensionality: ? farad"},
      {{"? kPa"}, "dimensionality: ? KiloPascal"},
  });
}

// CONVERT TO? reads a reply with a comma as a list and asks again; on the
// shell nobody would answer, so such a TO is refused with the form of mixed
// units.
TEST(RequestForms, ATargetWithACommaIsRefusedWithTheFormOfMixedUnits) {
  ExpectEachReading({
      {{"1 ft", "feet,inches"}, "usage: 'feet,inches' holds a comma, which CONVERT TO? reads as a list and asks "
                                "again: write the units without it; mixed units are separated by ;"},
      {{"1", "m", "ft,"}, "usage: 'ft,' holds a comma"},
      {{"1.8 m", "feet;in,ches"}, "usage: 'in,ches' holds a comma"},
      {{"5 ft 10 in", "cm,"}, "usage: 'cm,' holds a comma"},
  });
}

TEST(RequestForms, AStarBetweenUnitsIsRefusedWithTheUnitsSideBySide) {
  ExpectEachReading({
      {{"1", "N*m", "J"}, "usage: 'N*m' multiplies with *: write the units side by side (N m)"},
      {{"2 kW*h", "J"}, "usage: 'kW*h' multiplies with *: write the units side by side (kW h)"},
      {{"1 m", "ft*lb"}, "usage: 'ft*lb' multiplies with *"},
      // In the number a star multiplies, also in parts of it that follow a blank.
      {{"2*3 m", "ft"}, "conversion: 2*3 Metre | Foot"},
      {{"(1+1)*(2 + 2)*3 m", "ft"}, "conversion: (1+1)*(2 + 2)*3 Metre | Foot"},
  });
}

TEST(RequestForms, ATargetInQuoteMarksIsRefusedForTheQuotesTheDialogueTakesAway) {
  ExpectEachReading({
      {{"1 m", "\"ft\""}, "usage: '\"ft\"' begins with a quote mark, which CONVERT TO? takes away"},
      {{"1", "m", "\"ft\" x"}, "usage: '\"ft\" x' begins with a quote mark"},
      {{"1.8 m", "\"feet;inches\""}, "usage: '\"feet' begins with a quote mark"},
      // Inside a term the mark stays the dialogue's unknown unit; after the
      // feet in a quantity it is the inch mark.
      {{"1 m", "f\"t"}, "conversion: 1 Metre | f\"t"},
      {{"5'10\"", "cm"}, "sum: 5 Feet + 10 Inches | CentiMetre"},
  });
}

TEST(RequestForms, ACharacterTheDialogueDoesNotReadIsRefusedByName) {
  ExpectEachReading({
      // Signs with their usual meaning are read, as the program spells them.
      {{"10 m\xC2\xB3", "ft\xC2\xB3"}, "conversion: 10 Metre^3 | Foot^3"},
      {{"10 \xCE\xBCm", "feet"}, "conversion: 10 MicroMetre | feet"},
      {{"1", "\xC2\xB0" "C", "F"}, "temperature: 1 C -> F"},
      // A character with no meaning here is refused by name.
      {{"10 m\xC2\xA7", "ft"}, "usage: '\xC2\xA7' (U+00A7) in WHAT is not a character of the dialogue"},
      {{"10 \xE2\x82\xAC", "feet"}, "usage: '\xE2\x82\xAC' (U+20AC) in WHAT"},
      {{"10 km\x07", "miles"}, "usage: operand 1 holds the control character U+0007"},
      {{"10 km", "mi\xC2\x9Bles"}, "usage: operand 2 holds the control character U+009B"},
      {{"10 \xFF km", "m"}, "usage: operand 1 holds a byte that is not UTF-8"},
      {{"10 km\xE2\x80\xAE", "m"}, "usage: the character U+202E in operand 1"},
      // A tab is a blank, as between operands.
      {{"10\tkm\tmiles"}, "conversion: 10 KiloMetre | miles"},
      {{"1\t5 km miles"}, "conversion: 1 5 KiloMetre | miles"},
  });
}

TEST(RequestForms, ANumberIsReadAsWrittenOrRefusedWithItsReading) {
  ExpectEachReading({
      {{"1,5 m", "cm"}, "usage: '1,5' would be read as 15: write 1.5 or 15"},
      {{"1O m", "cm"}, "usage: '1O' would be read as 1: write 1 if that is meant"},
      {{"12a3 m", "cm"}, "usage: '12a3' would be read as 123"},
      {{"1,00 m", "cm"}, "usage: '1,00' would be read as 100: write 1.00 or 100"},
      {{"1.2.3 m", "cm"}, "usage: '1.2.3' would be read as 1.2"},
      {{"2*1.2.3 m", "cm"}, "usage: '1.2.3' in '2*1.2.3' would be read as 1.2"},
      {{"1e m", "cm"}, "usage: '1e' would be read as 1"},
      {{"1?2 m", "cm"}, "usage: '1?2' would be read as 1"},
      {{"cubic feet", "litres"}, "usage: 'cubic' is not a number"},
      // An expression that comes to 0 would be read as its first number.
      {{"5-5 m", "cm"}, "usage: '5-5' comes to 0, which the dialogue would read as 5: a quantity's number is not 0"},
      {{"2*3-6 m", "cm"}, "usage: '2*3-6' comes to 0, which the dialogue would read as 2"},
      {{"1\\2 m", "ft"}, "usage: '1\\2' comes to 0, which the dialogue would read as 1"},
      {{"(1+1)-2 m", "cm"}, "usage: '(1+1)-2' comes to 0, which the dialogue would read as 2"},
      {{"1.5-1.5 m", "cm"}, "usage: '1.5-1.5' comes to 0, which the dialogue would read as 1.5"},
      {{"5 ft 2-2 in", "cm"}, "usage: '2-2' comes to 0, which the dialogue would read as 2"},
      {{"5-5 m", "feet;inches"}, "usage: '5-5' comes to 0"},
      {{"1e-300*1e-300 m", "cm"}, "usage: '1e-300*1e-300' comes to 0, which the dialogue would read as 1e-300"},
      // Nothing else is 0 here: a plain 0, and 0 times a number, stay 0 for
      // the dialogue to refuse, and other results are as written.
      {{"0*5 m", "cm"}, "conversion: 0*5 Metre | CentiMetre"},
      {{"0 m", "cm"}, "conversion: 0 Metre | CentiMetre"},
      {{"5-4 m", "cm"}, "conversion: 5-4 Metre | CentiMetre"},
      {{"1/0 m", "cm"}, "conversion: 1/0 Metre | CentiMetre"},
      // A bracket left unpaired anywhere in the line is the dialogue's to report.
      {{"5-5 m)", "cm"}, "conversion: 5-5 m) | CentiMetre"},
      // Grouping is what the cleaning is for; expressions stay as written.
      {{"1,000 feet", "inches"}, "conversion: 1,000 feet | inches"},
      {{"12,345,678 m", "km"}, "conversion: 12,345,678 Metre | KiloMetre"},
      {{"1_000 feet", "inches"}, "conversion: 1_000 feet | inches"},
      {{"1,000.5 m", "cm"}, "conversion: 1,000.5 Metre | CentiMetre"},
      {{"(2-5) feet", "inches"}, "conversion: (2-5) feet | inches"},
      {{"2^-3 m", "cm"}, "conversion: 2^-3 Metre | CentiMetre"},
      {{"1e-3 m", "mm"}, "conversion: 1e-3 Metre | MilliMetre"},
      {{"1D308 kilometre", "metre"}, "conversion: 1D308 kilometre | metre"},
      // A number with a last word is a quantity without its target.
      {{"10", "km"}, "usage: what to convert to is missing"},
      {{"1,000", "feet"}, "usage: what to convert to is missing"},
      {{"1_000 feet"}, "usage: what to convert to is missing"},
  });
}

}  // namespace
}  // namespace tambrell
