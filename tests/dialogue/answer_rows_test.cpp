// The rows of an answer for quantities that stretch the presentation: units
// of several terms, negative answers, the ends of the number range.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

struct AnswerCase {
  const char* quantity;
  const char* target;
  std::string echo;  // the quantity row as rewritten
  std::string result;
  std::string single;
  std::string raw;
};

void ExpectAnswerRows(const AnswerCase& c) {
  SCOPED_TRACE(std::string(c.quantity) + " -> " + c.target);
  Dialogue d;
  d.keys().Line(c.quantity).Line(c.target);
  d.Run();
  const int result = d.FindRow(" RESULT:");
  ASSERT_NE(result, 0);
  EXPECT_EQ(d.Row(result - 3), c.echo);
  EXPECT_EQ(d.Rows(result, result + 2), (RowBlock{c.result, c.single, c.raw}));
  EXPECT_EQ(d.FindRow("SYSTEM ERROR"), 0);
}

TEST(AnswerRows, UnitsOfSeveralTermsShowEveryTermWithTheEndingOnTheLastNumerator) {
  const AnswerCase cases[] = {
      {"1 KILOWATT HOUR", "WATT SECOND", "1 KiloWatt Hour",
       " RESULT:  3,600,000. Watt Seconds, (±Absolutely or effectively so);",
       "     or:  3.600 000 E+06  Watt Seconds,  (Single Precision);",
       "      x:  3600000 Watt Seconds,  (RAW answer!)."},
      // 1 ft·lbf is 12 in·lbf.
      {"1 FOOT POUNDFORCE", "INCH POUNDFORCE", "1 Foot PoundForce",
       " RESULT:  12. Inch PoundForce, (±Absolutely or effectively so);",
       "     or:  1.200 000 E+01  Inch PoundForce,  (Single Precision);",
       "      x:  12 Inch PoundForce,  (RAW answer!)."},
      // One term and one PER term come out as before.
      {"62 MILES PER HOUR", "KILO_METRES PER HOUR", "62 Miles PER Hour",
       " RESULT:  99.779 328  KiloMetres PER Hour, (±Absolutely or effectively so);",
       "     or:  9.977 933 E+01  KiloMetres PER Hour,  (Single Precision);",
       "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!)."},
  };
  for (const AnswerCase& c : cases) ExpectAnswerRows(c);
}

TEST(AnswerRows, ANegativePlainAnswerPutsItsSignInTheLeadingBlank) {
  // The number part reads as nothing before its bracket: the echo is singular.
  ExpectAnswerRows({"(2-5) METRE", "METRE", "(2-5) Metre", " RESULT: -3. Metres, (±Absolutely or effectively so);",
                    "     or:  -3.000 000 E+00  Metres,  (Single Precision);",
                    "      x:  -3 Metres,  (RAW answer!)."});
}

// The single-precision layout of `value`, from a float conversion here and
// the C library's digits.
std::string SingleLayout(double value) {
  const float single = static_cast<float>(value);
  if (single == 0) return "0.000 000 E+00";
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(single));
  const std::string text = digits;  // d.dddddde-XX
  return text.substr(0, 5) + " " + text.substr(5, 3) + " E" + text.substr(text.find('e') + 1);
}

TEST(AnswerRows, TheSinglePrecisionRowReducesValuesBelowTheNormalSinglesToTheirSingle) {
  EXPECT_EQ(SingleLayout(1e-40), "9.999 946 E-41");  // worked out by hand as a check of the helper
  ExpectAnswerRows({"1D-40 METRE", "METRE", "1D-40 Metre", " RESULT:  1.D-40  Metre;",
                    "     or:  " + SingleLayout(1e-40) + "  Metre,  (Single Precision);",
                    "      x:  1D-40 Metre,  (RAW answer!)."});
  ExpectAnswerRows({"1D-46 METRE", "METRE", "1D-46 Metre", " RESULT:  1.D-46  Metre;",
                    "     or:  0.000 000 E+00  Metre,  (Single Precision);",
                    "      x:  1D-46 Metre,  (RAW answer!)."});
}

TEST(AnswerRows, TheLargestAnswerShowsAllThreeRowsWithoutAFault) {
  // Its 15-digit text reads back beyond the double range: the or: row is
  // written from the answer itself.
  ExpectAnswerRows({"1.7976931348623157D308 METRE", "METRE", "1.7976931348623157D308 Metres",
                    " RESULT:  1.797 693 134 862 32 D+308  Metres;",
                    "     or:  1.797 693 E+308  Metres,  (Single Precision);",
                    "      x:  1.79769313486232D+308 Metres,  (RAW answer!)."});
}

}  // namespace
}  // namespace tambrell::testing
