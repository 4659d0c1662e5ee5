// The four number conversions. Expected texts come from the documented
// examples and edge cases and from values worked out by hand from the rules; the exact decimal expansions and
// nearest doubles quoted were checked with Python's decimal module and
// float().
#include "console/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/control_flow.hpp"
#include "console/decimal_digits.hpp"

namespace tambrell {
namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// `head`, then `count` times `c`, then `tail` (spelt out: GCC 12 gives a false
// -Wrestrict for "literal" + std::string at -O3).
std::string Spell(std::string_view head, int count, char c, std::string_view tail = {}) {
  std::string text(head);
  text.append(static_cast<std::size_t>(count), c);
  text.append(tail);
  return text;
}

// ---------------------------------------------------------------- digits

TEST(DecimalDigits, RoundsHalfAwayFromZeroOnTheExactExpansion) {
  struct Case {
    double value;
    int significant;
    const char* digits;
    int exponent;
  };
  const Case cases[] = {
      {1000000000000005.0, 15, "100000000000001", 15},  // exact tie: away (to-even keeps ...00)
      {1000000000000025.0, 15, "100000000000003", 15},  // exact tie: away (to-even gives ...02)
      {999999999999999.5, 15, "1", 15},                 // carry into a new digit
      {2.5, 1, "3", 0},
      {-2.5, 1, "3", 0},  // magnitude rounded, sign kept apart
      // Exactly 2.32762829599804499380866...: 17 digits read ...80450, the
      // exact 16th digit is 4, so it rounds down.
      {2.327628295998045, 15, "232762829599804", 0},
      {0.1, 15, "1", -1},
      {123.456, 15, "123456", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const DecimalDigits d = SignificantDigits(c.value, c.significant);
    EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
    EXPECT_EQ(d.negative, c.value < 0);
  }
}

TEST(DecimalDigits, RoundToDecimalsCarriesAndVanishes) {
  DecimalDigits d = SignificantDigits(0.00015, 15);
  RoundToDecimals(d, 4);
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "2");
  EXPECT_EQ(d.exponent, -4);

  d = SignificantDigits(0.5, 15);  // all digits below the last place, first is 5
  RoundToDecimals(d, 0);
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "1");
  EXPECT_EQ(d.exponent, 0);

  d = SignificantDigits(-0.004, 15);
  RoundToDecimals(d, 2);
  EXPECT_TRUE(d.IsZero());
  EXPECT_FALSE(d.negative);

  d = SignificantDigits(-1e-300, 15);
  RoundToDecimals(d, 4);
  EXPECT_TRUE(d.IsZero());
}

// ------------------------------------------------------------ NumberToText

struct DoubleCase {
  double value;
  const char* text;
};

TEST(NumberToText, DoubleExamples) {
  const DoubleCase cases[] = {
      {0.0, " 0"},
      {-0.0, " 0"},
      {1.5, " 1.5"},
      {-0.25, "-.25"},
      {1.0 / 3.0, " .333333333333333"},
      {2.0 / 3.0, " .666666666666667"},
      {1e14, " 100000000000000"},
      {1e15, " 1D+15"},
      {1.5e-15, " 1.5D-15"},
      {1e-15, " .000000000000001"},
      {6.02e23, " 6.02D+23"},
      {5.0, " 5"},
      {-3.0, "-3"},
      {123456789012345.0, " 123456789012345"},  // a 15-digit integer
      {1234567890123456.0, " 1.23456789012346D+15"},
      {1e300, " 1D+300"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

TEST(NumberToText, DoubleFixedOrExponentAndRounding) {
  const DoubleCase cases[] = {
      {100.0, " 100"},
      {0.1, " .1"},
      {0.1 + 0.2, " .3"},  // 0.30000000000000004 has 17 digits
      {123.456, " 123.456"},
      {-1e-5, "-.00001"},
      {1.0 / 7.0, " .142857142857143"},
      {1.5e-14, " .000000000000015"},  // D = 15, e = -15: fixed
      {1e-16, " 1D-16"},               // |e| = 16
      {1.5e14, " 150000000000000"},    // n + e = 15
      {1.5e15, " 1.5D+15"},            // n + e = 16
      {12345.678901234567, " 12345.6789012346"},
      {999999999999999.5, " 1D+15"},               // tie, away, carry
      {1000000000000005.0, " 1.00000000000001D+15"},  // exact tie, away
      {1000000000000025.0, " 1.00000000000003D+15"},  // exact tie, away (to even: ...02)
      {2.327628295998045, " 2.32762829599804"},      // just below the tie
      {-6.02e-23, "-6.02D-23"},
      {1e-300, " 1D-300"},
      {1e100, " 1D+100"},
      {1e99, " 1D+99"},
      {1e-5, " .00001"},
      {DBL_MAX, " 1.79769313486232D+308"},
      {4.9406564584124654e-324, " 4.94065645841247D-324"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

TEST(NumberToText, Single) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, " 0"},
      {1.5f, " 1.5"},
      {-2.5f, "-2.5"},
      {0.1f, " .1"},  // exactly 0.100000001490116...
      {1.0f / 3.0f, " .3333333"},
      {1234567.0f, " 1234567"},
      {1e7f, " 1E+07"},
      {16777205.0f, " 1.677721E+07"},  // exact tie at the 8th digit: away
      {1e-7f, " .0000001"},
      {1.5e-7f, " 1.5E-07"},
      {3e38f, " 3E+38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

// -------------------------------------------------------------- FormatMask

struct MaskCase {
  const char* mask;
  double value;
  std::string text;
};

void CheckMasks(const std::vector<MaskCase>& cases) {
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " with " + std::to_string(c.value));
    EXPECT_EQ(FormatMask(c.mask, c.value), c.text);
  }
}

TEST(FormatMask, ExamplesAndEdgeCases) {
  CheckMasks({
      {"#.#####", 1.344, "1.34400"},
      {"#.#####", 0.5, "0.50000"},
      {"#.#####", 12.5, "%12.50000"},
      {"#.#####", 9.999996, "%10.00000"},
      {"#.#####", 10.0, "%10.00000"},
      {"################,.####", 1234567.891, Blanks(8) + "1,234,567.8910"},
      {"################,.####", 0.0, Blanks(16) + "0.0000"},
      {"+################,.####", 21.5, Blanks(15) + "+21.5000"},
      {"+################,.####", -40.0, Blanks(15) + "-40.0000"},
      {"+################,.####", 0.0, Blanks(16) + "+0.0000"},
      // Four digits and a separator need five positions: the overflow form.
      {"###,.", 1234.6, "%1,235."},
      {"###,.", 999.6, "%1,000."},
      {"#####,.", 2344.0, " 2,344."},
      {"#######,.", 21162.0, "  21,162."},
  });
}

TEST(FormatMask, HalvesAreDecidedOnTheFifteenDigitsShown) {
  CheckMasks({
      // 2.000005 is exactly 2.00000499999999983...; its 15 digits end in 5.
      {"#.#####", 2.000005, "2.00001"},
      {"#.####", 0.00015, "0.0002"},
      {"#.##", 0.125, "0.13"},
      {"#.##", -0.125, "-.13"},
      {"#.##############", 2.327628295998045, "2.32762829599804"},
      {"################,.####", 999999.99995, Blanks(8) + "1,000,000.0000"},
      {"#,.", 0.5, " 1."},
      {"#,.", 0.4, " 0."},
  });
}

TEST(FormatMask, SignsAndZero) {
  CheckMasks({
      {"#.##", -0.001, "0.00"},  // a negative rounding to zero has no "-"
      {"+#.##", -0.001, "+0.00"},
      {"+#.##", 0.5, "+0.50"},
      {"+#.##", -0.5, "-0.50"},
      {"#.#####", -0.5, "-.50000"},  // "-" takes the only position
      {"##.##", -0.5, "-0.50"},
      {"#.#####", -1.5, "%-1.50000"},
      {"+################,.####", -1234567.891, Blanks(8) + "-1,234,567.8910"},
      {"#####,.", -2344.0, "-2,344."},
      {"#####,.", -0.0, "     0."},
      {".##", 0.5, ".50"},  // no position for the "0"
      {".##", -0.5, "%-.50"},
  });
}

TEST(FormatMask, OverflowGrowsUpToFourPositionsThenExponent) {
  CheckMasks({
      {"#.#####", 12345.6, "%12345.60000"},   // 4 extra positions
      {"#.#####", 123456.7, "%1.234567D+05"},  // 5 extra: exponent form
      {"#,.", 1234.0, "%1,234."},
      {"#,.", 123456.0, "%1.23456D+05"},
      {"#,.", -123456.0, "%-1.23456D+05"},
      {"################,.####", 12345678901234.0, "%12,345,678,901,234.0000"},
      // 15 digits shown, the 16th place written as 0.
      {"################,.####", 1234567890123456.7, "%1,234,567,890,123,460.0000"},
      {"################,.####", 123456789012345678.0, "%1.23456789012346D+17"},
      {"################,.####", 1.5e20, "%1.5D+20"},
      {"+################,.####", 1e300, "%1D+300"},
  });
}

TEST(FormatMask, RunsOfHashWithCommaPoint) {
  // The result rows build n "#" followed by ",." for each number.
  CheckMasks({
      {"#,.", 5.0, " 5."},
      {"##,.", 123.0, "123."},
      {"###,.", 1234.0, "%1,234."},
      {"####,.", 1234.0, "1,234."},
      {"#####,.", 123456.0, "%123,456."},
      {"######,.", 123456.0, "123,456."},
      {"#######,.", 123456.0, " 123,456."},
      {"##########,.", 1234567.0, "  1,234,567."},
  });
}

TEST(FormatMask, OutputHasTheMaskWidthUnlessMarked) {
  const char* masks[] = {"#.#####", "################,.####", "+################,.####",
                         "#,.",     "###,.",                  "#####,.",
                         "#######,.", "+#.##",                ".##"};
  std::vector<double> values = {0.0, 0.5, -0.5, 1.0, -1.0, 9.99999, 0.000049, 123.456};
  for (double m = 1e-6; m < 1e22; m *= 7.3) {
    values.push_back(m);
    values.push_back(-m * 1.01);
  }
  for (const char* mask : masks) {
    for (const double value : values) {
      SCOPED_TRACE(std::string(mask) + " with " + std::to_string(value));
      const std::string text = FormatMask(mask, value);
      ASSERT_FALSE(text.empty());
      if (text.front() != '%') {
        EXPECT_EQ(text.size(), std::strlen(mask));
      }
      EXPECT_EQ(text.find('%', 1), std::string::npos);
    }
  }
}

// -------------------------------------------------------- FormatScientific

TEST(FormatScientific, ExamplesZeroCarryAndRange) {
  const DoubleCase cases[] = {
      {1234.5, "1.234 500 E+03  "},
      {0.000621371, "6.213 710 E-04  "},
      {-2.5, "-2.500 000 E+00  "},
      {6.02e23, "6.020 000 E+23  "},
      {0.00001234567, "1.234 567 E-05  "},
      {9.9999996, "1.000 000 E+01  "},  // carry into a new digit
      {0.0, "0.000 000 E+00  "},
      {-0.0, "0.000 000 E+00  "},
      // The nearest single is 1.000000476837...: its 7 digits are 1.000000.
      {1.00000051, "1.000 000 E+00  "},
      {1e39, "1.000 000 E+39  "},  // beyond the single range: from the double
      {1e300, "1.000 000 E+300  "},
      {-1e-300, "0.000 000 E+00  "},  // its single is zero, which shows no sign
      {16777205.0, "1.677 721 E+07  "},  // exact tie at the 8th digit: away
      {0.1, "1.000 000 E-01  "},
      {1.0, "1.000 000 E+00  "},
      {123456789.0, "1.234 568 E+08  "},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatScientific(c.value), c.text);
  }
}

// The single-precision layout of `value`, worked out by the C library from
// the value converted to a float here.
std::string SingleLayoutByTheLibrary(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(static_cast<float>(value)));
  const std::string text = digits;  // d.dddddde-XX
  const std::size_t e = text.find('e');
  std::string exponent = text.substr(e + 1);  // -41
  if (exponent.size() == 2) exponent.insert(1, "0");
  return text.substr(0, 5) + " " + text.substr(5, 3) + " E" + exponent + "  ";
}

TEST(FormatScientific, ValuesBelowTheNormalSinglesAreReducedToTheirSingle) {
  for (const double value : {1e-40, 3.3e-39, 1.17e-38, 2.5e-44}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(FormatScientific(value), SingleLayoutByTheLibrary(value));
  }
  EXPECT_EQ(FormatScientific(1e-40), "9.999 946 E-41  ");
  EXPECT_EQ(FormatScientific(1e-46), "0.000 000 E+00  ");  // rounds to zero as a single
}

// ------------------------------------------------------------ TextToNumber

struct ReadCase {
  const char* text;
  double value;
};

void CheckReads(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const double value = TextToNumber(c.text);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
}

TEST(TextToNumber, Examples) {
  CheckReads({
      {"  12.5 METRES", 12.5},
      {"3D2 FT", 300.0},
      {".5", 0.5},
      {"METRES", 0.0},
      {"-1.5E-3", -0.0015},
      {"1 2 3", 123.0},
      {"1 000", 1000.0},
      {"- 2.5", -2.5},
      {"&H1F", 31.0},
      {"1,5", 1.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {".", 0.0},
      {"+5", 5.0},
      {"1D308", 1e308},
      {"1d3", 1000.0},
      {"1E3", 1000.0},
  });
}

TEST(TextToNumber, Forms) {
  CheckReads({
      {"", 0.0},
      {"   ", 0.0},
      {"-", 0.0},
      {"+-5", 0.0},
      {"E5", 0.0},
      {"\t\n 7", 7.0},
      {"\r7", 0.0},  // a carriage return is not skipped before the number
      {"1\r\n2", 12.0},
      {"1.2.3", 1.2},
      {"5 DEG", 5.0},  // "D" without exponent digits ends the number
      {"2 E 3", 2000.0},
      {"1e-2x", 0.01},
      {"007", 7.0},
      {"0.000", 0.0},
      {"-0", -0.0},
      {"1.", 1.0},
      {"&h1f", 31.0},
      {"&HFFFF", 65535.0},
      {"&H", 0.0},
      {"&HG", 0.0},
      {"&O17", 15.0},
      {"&o17", 15.0},
      {"&17", 15.0},
      {"&18", 1.0},  // 8 is not an octal digit
      {"  &H 1 F", 31.0},
      {"&H7FFFFFFF", 2147483647.0},
  });
}

TEST(TextToNumber, ReadsTheNearestDouble) {
  CheckReads({
      {"0.1", 0.1},
      {"0.3048000000000000000000000000000000000001", 0.3048},
      {"1.609344000000000000000000000000000000000", 1.609344},
      {"2.718281828459045235360287471352662497757", std::numbers::e},
      {"3.141592653589793238462643383279502884197", std::numbers::pi},
      {"6.022140760000000000000000000000000000000E23", 6.02214076e23},
      {"1.602176634000000000000000000000000000000D-19", 1.602176634e-19},
      // Around the midpoint between 1 and 1 + 2^-52,
      // 1.00000000000000011102230246251565404236316680908203125:
      {"1.000000000000000111022302462515654042364", 0x1.0000000000001p+0},
      {"1.000000000000000111022302462515654042363", 1.0},
      // 2^53 + 1 is a tie (to even: 2^53); a trace above it rounds up.
      {"9007199254740993", 0x1p53},
      {"9007199254740993.000000000000000000001", 0x1.0000000000001p+53},
      {"1.7976931348623158D308", DBL_MAX},
      {"1e-310", 1e-310},  // a denormal is not a fault
      {"3e-324", 0x1p-1074},
      {"1e-324", 0.0},  // below the denormals
      {"-1e-400", -0.0},
      {"0e999999999999", 0.0},
      {"0.001e310", 1e307},
      {"1e-99999999999999", 0.0},
  });
}

TEST(TextToNumber, LongTexts) {
  EXPECT_EQ(TextToNumber(Spell("1", 300, '0')), 1e300);
  EXPECT_EQ(TextToNumber(Spell(".", 300, '0', "1")), 1e-301);
  EXPECT_EQ(TextToNumber(Spell("", 500, ' ', "42")), 42.0);
}

TEST(TextToNumber, TooLargeIsAnOverflowFault) {
  const std::string too_large[] = {
      "1D309", "1.8e308", "-1.8e308", "1000e306", "1e99999999999999",
      Spell("1", 400, '0'), Spell("&H1", 300, '0'),
  };
  for (const std::string& text : too_large) {
    SCOPED_TRACE(text.substr(0, 20));
    try {
      TextToNumber(text);
      ADD_FAILURE() << "no fault";
    } catch (const FaultSignal& fault) {
      EXPECT_EQ(fault.kind, FaultKind::Overflow);
    }
  }
}

// -------------------------------------------------------------- properties

// A spread of values: every decade of the double range with a few mantissas,
// negatives, and random bit patterns (denormals excluded: their own spacing
// is coarser than 15 digits).
std::vector<double> SpreadOfValues() {
  std::vector<double> values;
  const double mantissas[] = {1.0, 1.5, 2.0 / 3.0, 3.14159265358979, 9.99999999999999, 7.0};
  for (int e = -307; e <= 307; ++e) {
    for (const double m : mantissas) {
      const double v = m * std::pow(10.0, e);
      values.push_back(v);
      values.push_back(-v);
    }
  }
  std::mt19937_64 random(20240611);
  while (values.size() < 20000) {
    const std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isnormal(v)) values.push_back(v);
  }
  return values;
}

TEST(NumberTextProperties, TextToNumberOfNumberToTextAgreesToFifteenDigits) {
  for (const double x : SpreadOfValues()) {
    const std::string text = NumberToText(x);
    const double y = TextToNumber(text);
    // Rounding to 15 digits moves x by at most 5e-15 of itself, reading adds
    // at most half an ulp.
    ASSERT_LE(std::fabs(y - x), 5.2e-15 * std::fabs(x)) << text << " from " << x;
    // And the 15 digits survive the round trip.
    ASSERT_EQ(NumberToText(y), text) << x;
  }
}

TEST(NumberTextProperties, SingleTextReadsBackToTheSingle) {
  for (const double x : SpreadOfValues()) {
    const float f = static_cast<float>(x);
    if (!std::isnormal(f)) continue;
    const std::string text = NumberToText(f);
    // 7 digits do not always identify a single (that takes 9), but they
    // agree to 7 digits.
    const double y = TextToNumber(text);
    ASSERT_LE(std::fabs(y - f), 5.01e-7 * std::fabs(f)) << text;
  }
}

}  // namespace
}  // namespace tambrell
