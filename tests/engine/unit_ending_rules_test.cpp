// The wording rules of unit terms, each list on its own.
#include "engine/unit_ending_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/target_endings.hpp"

namespace tambrell {
namespace {

// The term is rewritten in place, while the ending to add by number and the ending taken off the
// term come back separately. For "MILES" the S always goes and is returned as the plural ending,
// but the automatic "s" is set for 62 and not for 1.
TEST(NormaliseEnding, TakesOffThePluralEndingByTheFirstRuleThatHolds) {
  struct Case {
    std::string_view term;
    double number;
    std::string_view expectedTerm;
    std::string_view expectedAuto;
    std::string_view expectedPlural;
  };
  // The order of the rules shows in the results. HERTZES and OC are replaced by a whole name in
  // its table spelling, INCHES loses its ES without reporting a plural ending, and CENTURIES gets
  // a small y. GAUSS, STOKES and BUS end in S yet stay whole.
  const Case cases[] = {
      {"MILES", 62, "MILE", "s", "s"},
      {"metres", 5, "metre", "s", "s"},  // the case typed is kept
      {"MILES", 1, "MILE", "", "s"},     // one or less: no automatic ending
      {"HOUR", 62, "HOUR", "s", ""},
      {"HERTZES", 5, "Hertz", "", ""},
      {"luxes", 5, "Lux", "", ""},
      {"OC", 5, "OtherCurrency", "", ""},
      {"ocs", 5, "OtherCurrency", "", ""},
      {"OTHERCURRENCIES", 5, "OtherCurrency", "", ""},
      {"SIEMENS", 5, "Siemens", "", ""},
      {"FORCES", 5, "Force", "", ""},
      {"INCHES", 5, "INCH", "s", ""},
      {"INCHES", 1, "INCH", "s", ""},  // the rule sets the ending whatever the number
      {"CENTURIES", 5, "CENTURy", "", ""},
      {"FT.", 5, "FT", "s", ""},  // the point goes and the later rules still apply
      {"FTS.", 5, "FT", "s", "s"},
      {"GAUSSES", 5, "GAUSS", "s", "es"},
      {"STOKES", 5, "STOKES", "s", ""},
      {"GAUSS", 5, "GAUSS", "s", ""},
      {"BUS", 5, "BUS", "s", ""},
      {"", 5, "", "s", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " with " + std::to_string(c.number));
    std::string term(c.term);
    // The "x" is an ending no rule gives, so a path that forgets to set the automatic ending can't
    // pass as one that clears it.
    std::string autoEnding = "x";
    std::string plural;
    NormaliseEnding(term, c.number, autoEnding, plural);
    EXPECT_EQ(term, c.expectedTerm);
    EXPECT_EQ(autoEnding, c.expectedAuto);
    EXPECT_EQ(plural, c.expectedPlural);
  }
}

// HOUR has no ending to take off, so the old plural "s" has to be cleared and not kept. In the
// table above, MILES with 1 ends with a plural "s" only because one was taken off there.
TEST(NormaliseEnding, ANumberOfOneOrLessClearsAnEndingLeftFromBefore) {
  std::string term = "HOUR";
  std::string autoEnding = "s";
  std::string plural = "s";
  NormaliseEnding(term, 0.5, autoEnding, plural);
  EXPECT_EQ(autoEnding, "");
  EXPECT_EQ(plural, "");
}

TEST(LongPrefixSpelling, SpellsOutEveryShortFormAndKeepsLongOnes) {
  struct Case {
    std::string_view spelling;
    std::string_view expected;
  };
  // Short forms must match as a whole, since some begin with others: "da" is Deca but "d" is Deci,
  // and "pe" is Peta but "p" is Pico. A long name comes back unchanged.
  const Case cases[] = {
      {"e", "Exa"},    {"pe", "Peta"},   {"t", "Tera"},  {"gi", "Giga"},     {"ma", "Mega"},
      {"k", "Kilo"},   {"h", "Hecto"},   {"da", "Deca"}, {"d", "Deci"},      {"c", "Centi"},
      {"mi", "Milli"}, {"u", "Micro"},   {"n", "Nano"},  {"p", "Pico"},      {"f", "Femto"},
      {"a", "Atto"},   {"Kilo", "Kilo"}, {"Exa", "Exa"}, {"Micro", "Micro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spelling);
    EXPECT_EQ(LongPrefixSpelling(c.spelling), c.expected);
  }
}

// An irregular plural replaces the text and clears both endings, as otherwise Foot with 3 would
// end up as "Feets". For regular names a typed ending is copied over the automatic one, so "s" and
// "es" become "es" and "es".
TEST(AdjustSourceEnding, GivesIrregularFormsAndDropsEndingsThatNamesNeverTake) {
  struct Case {
    std::string_view unit;
    double number;
    std::string_view autoIn;
    std::string_view pluralIn;
    bool fixedByTerm;
    std::string_view expectedText;
    std::string_view expectedAuto;
    std::string_view expectedPlural;
  };
  // Century goes by the number alone and becomes Centuries even with both endings empty, whereas
  // BoardFoot with only a typed ending stays singular and just loses it.
  const Case cases[] = {
      {"Foot", 3, "s", "", true, "Feet", "", ""},
      {"Foot", 1, "", "", true, "Foot", "", ""},
      {"CubicFoot", 3, "s", "", false, "CubicFeet", "", ""},
      {"BoardFoot", 3, "", "s", false, "BoardFoot", "", ""},  // still singular: ending dropped
      {"Inch", 3, "s", "", false, "Inches", "", ""},
      {"Inch", 1, "s", "", false, "Inch", "", ""},  // one or less clears the endings first
      {"SquareInch", 3, "", "s", false, "SquareInches", "", ""},
      {"PoundForcePerSquareInch", 3, "s", "s", false, "PoundForcePerSquareInch", "", ""},
      {"UnifiedAtomicMass", 3, "s", "s", false, "UnifiedAtomicMass", "", ""},
      {"Lux", 3, "", "s", false, "Lux", "", ""},
      {"Hertz", 3, "", "s", false, "Hertz", "", ""},
      {"Siemens", 3, "", "s", false, "Siemens", "", ""},
      {"Century", 3, "", "s", false, "Centuries", "", ""},
      {"Century", 3, "", "", false, "Centuries", "", ""},
      {"Century", 1, "", "s", false, "Century", "", ""},
      {"PoundForce", 3, "s", "", false, "PoundForce", "", ""},
      {"Metre", 3, "s", "s", false, "Metre", "s", "s"},
      {"Metre", 3, "s", "es", false, "Metre", "es", "es"},  // the typed ending wins
      {"Gauss", 3, "s", "", true, "Gauss", "", ""},         // a fixed form takes no ending
      {"Metre", 1, "s", "s", false, "Metre", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " with " + std::to_string(c.number));
    // The text is a view, so the function can't edit its characters; it changes the form by
    // pointing the view at another spelling. It starts as the unit's own name, which is what the
    // regular cases must still show.
    std::string_view text = c.unit;
    std::string autoEnding(c.autoIn);
    std::string plural(c.pluralIn);
    AdjustSourceEnding(c.unit, text, c.number, autoEnding, plural, c.fixedByTerm);
    EXPECT_EQ(text, c.expectedText);
    EXPECT_EQ(autoEnding, c.expectedAuto);
    EXPECT_EQ(plural, c.expectedPlural);
  }
}

// This works on the whole target text and goes by the converted value, in both directions: Foot
// with 5 becomes Feet, and Feet with 0.5 becomes Foot. A rewritten form normally sets the fixed
// flag and empties the suffix, so that no "s" is added to it afterwards.
TEST(AdjustTargetText, ChoosesThePluralSuffixAndRewritesIrregularTargets) {
  struct Case {
    std::string_view text;
    double value;
    std::string_view suffixIn;
    bool fixedIn;
    std::string_view expectedText;
    std::string_view expectedSuffix;
    bool expectedFixed;
  };
  // Names are also matched inside longer texts: KiloLux is fixed like Lux, FootCandle becomes
  // FeetCandle, and only the part before PER changes in "Century PER Second". The short forms FT,
  // IN and INS are spelled out on the way.
  const Case cases[] = {
      {"Metre", 5, "", false, "Metre", "s", false},
      {"Metre", 0.5, "s", false, "Metre", "", false},
      {"UnifiedAtomicMass", 5, "", false, "UnifiedAtomicMass", "", true},
      {"KiloLux", 5, "", false, "KiloLux", "", true},
      {"KiloHertz", 5, "", false, "KiloHertz", "", true},
      {"Siemens", 5, "", false, "Siemens", "", true},
      {"Century", 5, "", false, "Centuries", "", true},
      {"Century PER Second", 5, "", false, "Centuries PER Second", "", true},
      {"Inch", 12, "", false, "Inches", "", true},
      {"CubicInch", 12, "", false, "CubicInches", "", true},
      {"PoundsForcePerSquareInch", 5, "", false, "PoundForcePerSquareInch", "", true},
      {"Foot", 5, "", false, "Feet", "", true},
      {"FootCandle", 5, "", false, "FeetCandle", "", true},
      {"Foot PER Second", 5, "", false, "Feet PER Second", "", true},
      {"BoardFoot", 5, "", false, "BoardFeet", "", true},
      {"SquareFoot", 5, "", false, "SquareFeet", "", true},
      {"FT", 5, "", false, "Feet", "", true},
      {"IN", 5, "", false, "Inches", "", true},
      {"INS", 5, "", false, "Inches", "", true},
      {"Feet", 0.5, "", false, "Foot", "", true},
      {"CubicFeet", 0.5, "", false, "CubicFoot", "", true},
      {"BoardFT", 0.5, "", false, "BoardFoot", "", true},
      {"IN", 0.5, "", false, "Inch", "", false},   // rewritten before the irregular list
      {"Metre", 5, "", true, "Metre", "s", true},  // the suffix is chosen; the pass ignores it
      // Just above 1 but 1 in single precision: the suffix stays as it was,
      // unless the form is fixed.
      {"Metre", 1.00000001, "s", false, "Metre", "s", false},
      {"Metre", 1.00000001, "", false, "Metre", "", false},
      {"Metre", 1.00000001, "s", true, "Metre", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(c.value));
    std::string text(c.text);
    std::string suffix(c.suffixIn);
    bool fixed = c.fixedIn;
    // Single precision has steps of about 1.2e-7 just above 1, so 1.00000001 rounds to exactly 1
    // there while it is still above 1 as a double. Such a value is treated neither as plural nor
    // as singular, which is why those rows keep the suffix they came with.
    AdjustTargetText(text, c.value, suffix, fixed);
    EXPECT_EQ(text, c.expectedText);
    EXPECT_EQ(suffix, c.expectedSuffix);
    EXPECT_EQ(fixed, c.expectedFixed);
  }
}

// 1e300 is far above the largest single, about 3.4e38, so the comparison in single precision must
// cope with it. The suffix starts empty, which means the "s" can only come from this call.
TEST(AdjustTargetText, ValuesBeyondTheSingleRangeCountAsAboveOne) {
  std::string text = "Metre";
  std::string suffix;
  bool fixed = false;
  AdjustTargetText(text, 1e300, suffix, fixed);
  EXPECT_EQ(suffix, "s");
}

}  // namespace
}  // namespace tambrell
