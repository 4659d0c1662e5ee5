// The commonest numbers take short roads: a plain decimal of up to 15 digits
// is read without the general reader, the digits of a whole number come from
// the integer itself, and those of other doubles from exact integer
// arithmetic. All must give exactly what the general roads give. The
// references here are the C library's correctly rounded strtod, whole-number
// arithmetic and the exact decimal expansion of a double.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/decimal_digits.hpp"
#include "console/number_text.hpp"

namespace tambrell {
namespace {

// Each text goes through TextToNumber and is compared with the literal the compiler read. The
// table mixes texts of at most 15 digits with ones that look plain at first but must go to the
// general reader, such as "2.5 E2", where reading stops at the blank only if no exponent follows.
TEST(ReadingPlainDecimals, GivesTheNearestDouble) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1.37 ", 1.37},
      {"62 MILES", 62.0},
      {"0.1", 0.1},
      {"-0.0", -0.0},
      {"+2.5", 2.5},
      {"7.", 7.0},
      {".417576", 0.417576},
      {"123456789012345", 123456789012345.0},
      {"0.000000000000001", 1e-15},
      {"9.99999999999999", 9.99999999999999},
      {"1234567890123456", 1234567890123456.0},  // 16 digits: the general reader
      {"1.5 5", 1.55},                           // a blank inside the number
      {"2.5 E2", 250.0},                         // an exponent after a blank
      {"1.2.3", 1.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double value = TextToNumber(c.text);
    EXPECT_EQ(value, c.value);
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so only the sign bit shows whether "-0.0" kept its
    // minus.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
}

TEST(ReadingPlainDecimals, AgreesWithStrtodOnRandomDigits) {
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(20260101);
  for (int n = 0; n < 20000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 15);
    // The point may fall before any digit or after the last. With 3 digits, 0 gives ".123" and 1
    // gives "1.23"; 3 is never reached by the loop below, so the text has no point at all.
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    std::string text = random() % 4 == 0 ? "-" : "";
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    const double expected = std::strtod(text.c_str(), nullptr);
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToNumber(text), expected);
    // A unit after the number must end it without changing the value.
    EXPECT_EQ(TextToNumber(text + " FEET"), expected);
  }
}

// The digits of a whole number rounded half away from zero to `significant`
// digits, worked out on the integer.
DecimalDigits WholeNumberDigits(std::uint64_t whole, int significant) {
  DecimalDigits expected;
  std::string text = std::to_string(whole);
  // The exponent is the power of ten of the first digit: 3 for 1234.
  expected.exponent = static_cast<int>(text.size()) - 1;
  if (static_cast<int>(text.size()) > significant) {
    std::uint64_t unit = 1;
    // One factor of ten for each digit to drop. 1234567890123455 to 15 digits has one too many, so
    // unit is 10, kept is 123456789012345 and the remainder 5 takes it up to ...346.
    for (std::size_t i = static_cast<std::size_t>(significant); i < text.size(); ++i) unit *= 10;
    std::uint64_t kept = whole / unit;
    if (whole % unit >= unit / 2) ++kept;  // the half and above go up
    text = std::to_string(kept);
    // 95 to 1 digit keeps 9, goes up to 10 and is now a digit longer, so the exponent rises from 1
    // to 2. The extra zero goes with the trailing zeros below.
    if (text.size() > static_cast<std::size_t>(significant)) ++expected.exponent;  // 99..9 became 100..0
  }
  while (!text.empty() && text.back() == '0') text.pop_back();
  // copy writes no terminating zero, so count alone says where the digits end.
  expected.count = static_cast<int>(text.copy(expected.digits, DecimalDigits::kMaxDigits));
  return expected;
}

TEST(WholeNumberDigits, AreTheIntegersOwnRoundedHalfAwayFromZero) {
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> wholes = {1, 5, 10, 95, 1000, 999999999999999, 1234567890123455,
                                       (std::uint64_t{1} << 53) - 1};
  // The varying shift spreads the numbers over all sizes instead of crowding them near the top.
  // None exceeds 2^53, so the casts to double below are exact.
  for (int n = 0; n < 5000; ++n) wholes.push_back(random() % (std::uint64_t{1} << (1 + random() % 53)) + 1);
  for (const std::uint64_t whole : wholes) {
    for (const int significant : {1, 3, 7, 15}) {
      SCOPED_TRACE(std::to_string(whole) + " to " + std::to_string(significant) + " digits");
      const DecimalDigits expected = WholeNumberDigits(whole, significant);
      // Rounding works on the magnitude, so both signs must give the same digits and exponent,
      // with the sign reported apart.
      for (const double value : {static_cast<double>(whole), -static_cast<double>(whole)}) {
        const DecimalDigits actual = SignificantDigits(value, significant);
        EXPECT_EQ(actual.negative, value < 0);
        EXPECT_EQ(actual.exponent, expected.exponent);
        ASSERT_EQ(actual.count, expected.count);
        EXPECT_EQ(std::string(actual.digits, static_cast<std::size_t>(actual.count)),
                  std::string(expected.digits, static_cast<std::size_t>(expected.count)));
      }
    }
  }
}

// The digits of any double rounded half away from zero to `significant`
// digits, worked out on its exact decimal expansion (767 digits hold every
// double).
DecimalDigits ExpandedDigits(double value, int significant) {
  // Room for the first digit, the point, 767 further digits and an exponent such as e-308.
  char text[800];
  // fabs keeps a minus out of the text, so the first digit is at index 0 and the point at index 1,
  // as the cutting below expects.
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 767).ptr;
  const std::string_view written(text, static_cast<std::size_t>(end - text));
  const std::size_t e = written.find('e');
  std::string digits = std::string(written.substr(0, 1)) + std::string(written.substr(2, e - 2));
  int exponent = std::stoi(std::string(written.substr(e + 1)));
  // No digit has been rounded yet, so the first dropped one decides alone: 5 or more means the
  // half or above. 0.125 to 2 digits has 12 followed by 5 and becomes 13.
  const bool up = digits[static_cast<std::size_t>(significant)] >= '5';
  digits.resize(static_cast<std::size_t>(significant));
  if (up) {
    int i = significant - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    // Every kept digit was a 9. 996 to 2 digits turns 99 into 00, then 100, then 10, with the
    // exponent one higher; dropping the last zero keeps the length at `significant`.
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  DecimalDigits expected;
  expected.negative = value < 0;
  expected.exponent = exponent;
  expected.count = static_cast<int>(digits.copy(expected.digits, DecimalDigits::kMaxDigits));
  return expected;
}

TEST(SignificantDigits, AreTheExactExpansionRoundedHalfAwayFromZero) {
  std::mt19937_64 random(11);
  std::vector<double> values = {0.5, 0.125, 2.5e-5, 1.0000005, 12345678901234.5, 0.1, 1.0 / 3, 2.0 / 3,
                                9.9999999999999995, 999999.95, 1e300, 1.7976931348623157e308, 2.2250738585072014e-308,
                                6.02214076e23, 1.609344, 0.45359237,
                                1.2345675e18, 12345678901234550.0};  // ties above 2^53
  for (int n = 0; n < 20000; ++n) {
    std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Infinities, NaNs, zeros and denormals are left out, along with the two further values this
    // round would have added.
    if (!std::isfinite(value) || std::fabs(value) < DBL_MIN) continue;
    values.push_back(value);
    // A tiny double can become zero as a single; the loop below skips such values.
    values.push_back(static_cast<double>(static_cast<float>(value)));  // the single-precision row's values
    // A whole number divided by a power of two has a short exact expansion, so true ties turn up,
    // such as 5 / 2 = 2.5 to 1 digit. Random bit patterns would hardly ever give one.
    values.push_back(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 40)));
  }
  for (const double value : values) {
    if (value == 0 || !std::isfinite(value)) continue;
    for (const int significant : {1, 2, 7, 15}) {
      // Hexfloat shows the exact double in a failure message, where a rounded decimal could hide
      // the digit that matters.
      SCOPED_TRACE(testing::Message() << std::hexfloat << value << " to " << significant << " digits");
      const DecimalDigits expected = ExpandedDigits(value, significant);
      const DecimalDigits actual = SignificantDigits(value, significant);
      EXPECT_EQ(actual.negative, expected.negative);
      EXPECT_EQ(actual.exponent, expected.exponent);
      ASSERT_EQ(std::string(actual.digits, static_cast<std::size_t>(actual.count)),
                std::string(expected.digits, static_cast<std::size_t>(expected.count)));
    }
  }
}

// ShortestTextAndValue may hand back, beside the text, the value that reading this text would
// give. The text must match NumberToText for every value; the value is compared with a real
// reading wherever it is present.
TEST(ShortestTextAndValue, ReadsBackAsTheTextItselfReads) {
  std::mt19937_64 random(13);
  std::vector<double> values = {0, -0.0, 1, -2.5, 0.1, 1.0 / 3, 62 * 1.609344, 1e15, 123456789012345678.0, 1e-15,
                                4.2e-7, 1e300, -7.25e-300};
  for (int n = 0; n < 20000; ++n) {
    std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // The bound keeps clear of the largest double, whose 15 digits round up to
    // 1.79769313486232D+308, a number too large to read back.
    if (std::isfinite(value) && std::fabs(value) < 1e300) values.push_back(value);
    // Up to six digits over a power of ten from 10^0 to 10^19: the everyday numbers that the count
    // at the end relies on.
    values.push_back(static_cast<double>(random() % 1000000) / std::pow(10.0, static_cast<double>(random() % 20)));
  }
  int readWithoutText = 0;
  for (const double value : values) {
    const ShortestNumber shortest = ShortestTextAndValue(value);
    SCOPED_TRACE(std::string(shortest.text.view()));
    EXPECT_EQ(shortest.text.view(), NumberToText(value));
    // Without a readBack there is no value to compare, and the text has already been checked.
    if (!shortest.readBack) continue;
    ++readWithoutText;
    const double read = TextToNumber(shortest.text.view());
    EXPECT_EQ(*shortest.readBack, read);
    EXPECT_EQ(std::signbit(*shortest.readBack), std::signbit(read));
  }
  // Without this count the test would still pass if readBack were never set.
  EXPECT_GT(readWithoutText, 10000);  // the everyday numbers take the short road
}

}  // namespace
}  // namespace tambrell
