// Spellings offered for a unit term that names no unit.
#include "units/suggestions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace tambrell
