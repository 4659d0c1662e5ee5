// Spellings offered for a unit term that names no unit.
#include "units/suggestions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/usual_symbols.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

using Words = std::vector<std::string>;

TEST(EditDistance, CountsInsertionsDeletionsAndSubstitutionsIgnoringCase) {
  EXPECT_EQ(CaseBlindEditDistance("", ""), 0u);
  EXPECT_EQ(CaseBlindEditDistance("", "abc"), 3u);
  EXPECT_EQ(CaseBlindEditDistance("metre", "METRE"), 0u);
  EXPECT_EQ(CaseBlindEditDistance("SECNOD", "Second"), 2u);  // a swap is two substitutions
  EXPECT_EQ(CaseBlindEditDistance("FOOOT", "FRFOOT"), 2u);   // one inserted, one changed
  EXPECT_EQ(CaseBlindEditDistance("kitten", "sitting"), 3u);
}

// Distances worked out by hand against the records and the spelling table;
// the allowance is (length + 1) / 3 edits.
TEST(Suggestions, NearestFirstThenInTableOrderUnitsBeforeSpellings) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  struct Case {
    const char* term;
    Words expected;
  };
  const Case cases[] = {
      {"SECNOD", {"Second"}},               // Section is 3 away, one too many
      {"METRR", {"Metre", "METER"}},        // both 1 away: the unit name first
      {"FOOOT", {"Foot", "FRFOOT"}},        // 1 and 2 away
      {"fOOoT", {"Foot", "FRFOOT"}},        // the case typed does not matter
      {"CENTSX", {"CENTS", "Cent", "Cental"}},  // a spelling 1 away before units 2 away; CENTUS is fourth
      {"UKGALX", {"UKGAL", "UkGill", "USGAL"}},
      // CubicFoot is also a spelling; it is offered once, as the unit spells it.
      {"CUBICFOOTT", {"CubicFoot", "CUBICFT"}},
      {"HOURZ", {"Hour"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestSpellings(units, c.term), c.expected) << c.term;
  }
}

TEST(Suggestions, NothingWhenEvenTheNearestIsTooFar) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  for (const char* term : {"", "X", "QQQ", "ZZZZZZ", "KILOGRAMM"}) {
    EXPECT_EQ(SuggestSpellings(units, term), Words{}) << term;
  }
}

TEST(Suggestions, StopsAtTheCountAsked) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  EXPECT_EQ(SuggestSpellings(units, "CENTSX", 1), Words{"CENTS"});
  EXPECT_EQ(SuggestSpellings(units, "CENTSX", 0), Words{});
  EXPECT_EQ(SuggestSpellings(units, "CENTSX", 4), (Words{"CENTS", "Cent", "Cental", "CENTUS"}));
}

// A term as the parser reports it: what the prefixes left of it, and the
// whole term as typed. Distances by hand, as above; a prefixed name is
// allowed the slips of what its prefix leaves of the typed term.
TEST(Suggestions, TheWholeTermIsWeighedAgainstPrefixedNamesAndUsualSymbols) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  struct Case {
    const char* left;
    const char* typed;
    Words expected;
  };
  const Case cases[] = {
      // KiloMetre is 1 from the whole term, as Metre and METER are from the
      // rest: the whole term's candidate first.
      {"metr", "kilometr", {"KiloMetre", "Metre", "METER"}},
      {"metr", "centimetr", {"CentiMetre", "Metre", "METER"}},
      // The atto and nano prefixes took "An": only the whole term is near.
      {"gstrm", "Angstrm", {"Angstrom"}},
      // KiloMile is 3 from "kilomxyz", within the 3 of eight letters but not
      // the 1 of the four after Kilo.
      {"mxyz", "kilomxyz", {}},
      // Nothing read as a prefix: as before.
      {"metrr", "metrr", {"Metre", "METER"}},
      {"SECNOD", "", {"Second"}},
      // A usual symbol gets the program's spelling alone, whatever the
      // prefixes left of it.
      {"", "hp", {"HorsePower"}},
      {"", "s", {"Second"}},
      {"mph", "mph", {"Mile PER Hour"}},
      {"m/h", "km/h", {"KiloMetre PER Hour"}},
      {"wh", "kwh", {"KilowattHour"}},
      {"", "pf", {"PicoFarad"}},  // pF, in another case
      // No term at all.
      {"", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestionsFor(units, c.left, c.typed), c.expected) << c.typed << " leaving " << c.left;
  }
  EXPECT_EQ(SuggestionsFor(units, "metr", "kilometr", 1), Words{"KiloMetre"});
  EXPECT_EQ(SuggestionsFor(units, "", "hp", 0), Words{});
}

TEST(SymbolTable, TheSymbolAsTypedWinsThenTheFewestCaseChanges) {
  using Spellings = std::vector<std::string>;
  EXPECT_EQ(SpellingsForSymbol("s"), Spellings{"Second"});
  EXPECT_EQ(SpellingsForSymbol("S"), Spellings{"Siemens"});
  EXPECT_EQ(SpellingsForSymbol("mW"), Spellings{"MilliWatt"});
  EXPECT_EQ(SpellingsForSymbol("MW"), Spellings{"MegaWatt"});
  EXPECT_EQ(SpellingsForSymbol("mw"), Spellings{"MilliWatt"});  // the fewest letters in another case
  EXPECT_EQ(SpellingsForSymbol("pa"), Spellings{"Pascal"});
  EXPECT_EQ(SpellingsForSymbol("PA"), Spellings{"PetaAmpere"});  // as typed, an SI symbol
  EXPECT_EQ(SpellingsForSymbol("KM/H"), Spellings{"KiloMetre PER Hour"});
  // Capitals that are no symbol as typed tell nothing by their case: every
  // symbol they may be, the fewest letters in another case first, so that
  // the milligram is offered beside the megagram.
  EXPECT_EQ(SpellingsForSymbol("MG"), (Spellings{"MegaGram", "MilliGram"}));
  EXPECT_EQ(SpellingsForSymbol("MM"), (Spellings{"MegaMetre", "MilliMetre"}));
  EXPECT_EQ(SpellingsForSymbol("CC"), (Spellings{"CentiCoulomb", "CubicCentiMetre"}));
  for (const char* unknown : {"", "metre", "km/", "mphh"}) {
    EXPECT_EQ(SpellingsForSymbol(unknown), Spellings{}) << unknown;
  }
}

}  // namespace
}  // namespace tambrell
