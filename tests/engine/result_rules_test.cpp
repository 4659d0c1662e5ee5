// The digits of the RESULT row and the singular or plural of the target.
#include "engine/result_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "engine/target_endings.hpp"

namespace tambrell {
namespace {

// Only the first pieceCount entries are read, so whatever the rest of the array holds cannot
// affect a comparison. Comparing the joined text also leaves open where one piece ends and the
// next begins.
std::string Joined(const AnswerLayout& layout) {
  std::string all;
  for (int i = 0; i < layout.pieceCount; ++i) all += layout.pieces[static_cast<std::size_t>(i)];
  return all;
}

// The first character of `shown` is the sign column: a blank, or the minus of a negative answer. A
// blank at the end of `shown` is part of the expected layout too. `number` has neither commas nor
// group blanks but does keep the minus, so -2344.57777777778 expects "-2344.57777777778".
struct LayoutCase {
  double value;
  std::string_view shown;  // what follows " RESULT: "
  bool exact;
  std::string_view number;  // the absolute answer, without blanks
};

// Takes a pointer range so that tables of different lengths can share it; `end` is one past the
// last case.
void ExpectLayouts(const LayoutCase* begin, const LayoutCase* end, bool currency) {
  for (const LayoutCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << "value " << c->value);
    // The text handed over is that of the magnitude, so a minus in the layout can come only from
    // the value itself.
    const AnswerLayout layout = LayoutAnswer(c->value, currency, NumberToText(std::fabs(c->value)));
    EXPECT_EQ(Joined(layout), c->shown);
    EXPECT_EQ(layout.effectivelyExact, c->exact);
    EXPECT_EQ(layout.shownNumber, c->number);
  }
}

// Answers snapped to a whole number or a half end without a blank, as in " 7.5", while a plain
// short fraction keeps one, as in " 0.25 ". The snap works in both directions: 7.4999999999999
// goes up to 7.5 and 7.5000000000001 comes down to it.
TEST(LayoutAnswer, RecognisesWholeNumbersHalvesAndShortFractions) {
  const LayoutCase cases[] = {
      {25, " 25.", true, "25."},
      {1234, " 1,234.", true, "1234."},
      {2.9999999999999, " 3.", true, "3."},  // .999: up to the next whole number
      {999.9999, " 1,000.", true, "1000."},  // the integer text is rebuilt, so is the mask
      {2.00000123, " 2.", true, "2."},       // .00000: down to the whole number
      {0.0000012, " 0.", true, "0."},
      {5e-13, " 0.", true, "0."},
      {12.0000000000001, " 12.", true, "12."},  // twelve zeros
      {7.5000000000001, " 7.5", true, "7.5"},
      {7.4999999999999, " 7.5", true, "7.5"},
      {0.25, " 0.25 ", true, "0.25"},  // below 1: no mask
      {0.005, " 0.005 ", true, "0.005"},
  };
  ExpectLayouts(std::begin(cases), std::end(cases), false);
}

// The fraction is split into threes from the point, with the remainder last: 57777777778 becomes
// "577 777 777 78". Integer parts of four and seven digits fill their mask, while those of three,
// five and six leave one blank in front, next to the sign column.
TEST(LayoutAnswer, GroupsTheFractionAndSizesTheMaskByTheIntegerDigits) {
  const LayoutCase cases[] = {
      {2344.57777777778, " 2,344.577 777 777 78 ", true, "2344.57777777778"},
      {21162.1644063628, "  21,162.164 406 362 8 ", true, "21162.1644063628"},
      {3.14159265358979, " 3.141 592 653 589 79 ", true, "3.14159265358979"},
      {99.779328, " 99.779 328 ", true, "99.779328"},
      {100.25, "  100.25 ", true, "100.25"},  // a 4-character integer text takes the mask
      {1234.5, " 1,234.5 ", true, "1234.5"},
      {123456.5, "  123,456.5 ", true, "123456.5"},
      {1234567.5, " 1,234,567.5 ", true, "1234567.5"},
  };
  ExpectLayouts(std::begin(cases), std::end(cases), false);
}

// A trailing 99 shrinks to a single 9 and the step repeats, with no carry into the digits before
// it: 0.123999 becomes 0.12399 and then 0.1239, not 0.124. Nines directly behind the point are
// another matter, since they take the answer up to the next whole number.
TEST(LayoutAnswer, TrimsTrailingPairsOfZerosAndNinesWithoutRounding) {
  const LayoutCase cases[] = {
      {0.123999, " 0.123 9 ", true, "0.1239"},
      {5.1009, " 5.100 9 ", true, "5.1009"},       // a lone 9 stops the trim
      {5.1200999, " 5.120 09 ", true, "5.12009"},  // each 99 pair loses one 9
      {5.12000099, " 5.120 000 9 ", true, "5.1200009"},
      {5.123400000001, " 5.123 400 000 001 ", true, "5.123400000001"},
  };
  ExpectLayouts(std::begin(cases), std::end(cases), false);
}

// The exponent stands apart in the shown text but stays attached in the plain number. Size alone
// does not decide the exact flag: 1.5e-15 has a short text and is exact, 0.0123456789012345 fills
// all 15 digits and is not, and 1e100 is not in spite of its short text.
TEST(LayoutAnswer, ShowsTheExponentFormAfterItsGroupedDigits) {
  const LayoutCase cases[] = {
      {1.5e20, " 1.5 D+20", false, "1.5D+20"},
      {1e15, " 1.D+15", true, "1.D+15"},  // a short text below 1D16 is exact
      {1.23456789012346e15, " 1.234 567 890 123 46 D+15", false, "1.23456789012346D+15"},
      {0.0123456789012345, " 1.234 567 890 123 45 D-02", false, "1.23456789012345D-02"},
      {1.5e-15, " 1.5 D-15", true, "1.5D-15"},
      {1e100, " 1.D+100", false, "1.D+100"},
  };
  ExpectLayouts(std::begin(cases), std::end(cases), false);
}

// The magnitude is rounded first and the sign put back afterwards: 2.9999999999999 goes up to 3
// and gives "-3.", where rounding the signed value upwards would give -2. The minus replaces the
// leading blank, so the width stays the same.
TEST(LayoutAnswer, NegativeAnswersAreRoundedByTheirMagnitudeAndKeepTheirSign) {
  const LayoutCase cases[] = {
      {-0.25, "-0.25 ", true, "-0.25"},
      {-2.0000012, "-2.", true, "-2."},
      {-2.9999999999999, "-3.", true, "-3."},
      {-3, "-3.", true, "-3."},
      {-2344.57777777778, "-2,344.577 777 777 78 ", true, "-2344.57777777778"},
      {-1.5e20, "-1.5 D+20", false, "-1.5D+20"},
      {-0.0000012, " 0.", true, "0."},  // shown as zero: no sign
  };
  ExpectLayouts(std::begin(cases), std::end(cases), false);
}

// 0.57777 is 5777.7 ten-thousandths, which rounds to 5778 and shows as 0.577 8. The two tie cases
// are whole multiples of 1/32, which a double holds exactly, so they really test the tie and not a
// representation error.
TEST(LayoutAnswer, MoneyShowsFourPlacesRoundedHalfToEvenInThePlainForm) {
  const LayoutCase cases[] = {
      {12.3456, " 12.345 6 ", true, "12.3456"},
      {0.57777, " 0.577 8 ", true, "0.5778"},
      {5.03125, " 5.031 2 ", true, "5.0312"},  // 312.5 ten-thousandths: to even
      {5.09375, " 5.093 8 ", true, "5.0938"},  // 937.5: to even
      {1234.5, " 1234.5 ", true, "1234.5"},    // no digit mask for money
      {25, " 25.", true, "25."},
      {1.5e20, " 1.5 D+20", false, "1.5D+20"},
  };
  ExpectLayouts(std::begin(cases), std::end(cases), true);
}

// The first word ends at a blank or at "^", so "Metre^2" becomes "Metres^2". An "s" already there
// is not doubled, and an empty suffix removes it. With the fixed flag set the text stays as it is,
// even when the suffix is "s".
TEST(SettleTargetPlural, ChangesOnlyTheFirstWord) {
  struct Case {
    std::string_view text;
    double value;
    std::string_view suffix;
    bool fixed;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Metre", 5, "s", false, "Metres"},
      {"Metre", 0.5, "", false, "Metre"},
      {"Metres", 0.005, "", false, "Metre"},
      {"Metres", 5, "s", false, "Metres"},
      {"KiloMetre PER Hour", 99, "s", false, "KiloMetres PER Hour"},
      {"KiloMetres PER Hour", 0.5, "", false, "KiloMetre PER Hour"},
      {"Metre^2", 5, "s", false, "Metres^2"},
      {"Inches", 12, "", true, "Inches"},
      {"Foot", 0.5, "", true, "Foot"},
      {"Gauss", 0.5, "", true, "Gauss"},
      {"PoundForce PER Feet^2", 21162, "s", true, "PoundForce PER Feet^2"},
      {"Metres", 1, "", true, "Metres"},  // a fixed form keeps its s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(c.value));
    std::string text(c.text);
    SettleTargetPlural(text, c.value, c.suffix, c.fixed);
    EXPECT_EQ(text, c.expected);
  }
}

// The match ignores case and looks only at the beginning, so "KiloHertz" is left alone. On a match
// the whole text is replaced, which drops " PER Second" as well as a plural ending such as the
// last s of "Siemenss".
TEST(ApplyTargetFixUps, TargetsBeginningWithSomeNamesBecomeThatSingleWord) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {"Hertz PER Second", "Hertz"}, {"luxes", "Lux"},           {"OtherCurrencys", "OtherCurrency"},
      {"Siemenss", "Siemens"},       {"KiloHertz", "KiloHertz"}, {"Metres", "Metres"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text(c.text);
    ApplyTargetFixUps(text);
    EXPECT_EQ(text, c.expected);
  }
}

}  // namespace
}  // namespace tambrell
