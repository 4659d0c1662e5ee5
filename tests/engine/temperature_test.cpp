// Temperature lines: recognition by their ending, and the four-scale
// printout with its absolute-zero and below-absolute-zero forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/control_flow.hpp"
#include "engine/engine.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell {
namespace {

using testing::RowUtf8;
using testing::ScriptedConsole;
using Rows = std::vector<std::string>;

// A value right-aligned in the width of the signed mask (23) or of the plain
// mask (22).
std::string Signed(std::string_view value) {
  // "+100.0000" has 9 characters and gets 14 blanks. A value longer than 23 characters would wrap
  // the unsigned subtraction round to a huge count, and building the string would throw.
  return std::string(23 - value.size(), ' ') + std::string(value);
}
std::string Plain(std::string_view value) {
  // This field is one cell narrower than the signed one, so whatever follows an unsigned zero
  // stands one column further left than on the signed lines.
  return std::string(22 - value.size(), ' ') + std::string(value);
}

// The heading, the equals sign with its indent and the indent without one are all 18 characters
// wide, so the number fields below start in the same column.
const std::string kHead = "A TEMPERATURE of  ";
const std::string kEq = std::string(17, ' ') + "=";
const std::string kNoEq = std::string(18, ' ');
const std::string kRemark = std::string(32, ' ') + "THIS IS ABSOLUTE `0'";

// The input's own line ends in a colon, the lines after it in commas and the last in a full stop.
// The Kelvin and Rankine headings also start with two blanks where their later lines have one.
const std::string kCelsiusHead = " °C, (degree(s) CELSIUS):";
const std::string kFahrenheitHead = " °F, (degree(s) FAHRENHEIT):";
const std::string kKelvinHead = "  KELVIN(s):";
const std::string kRankineHead = "  RANKINE(s):";
const std::string kCelsius = " °C, (degree(s) CELSIUS),";
const std::string kFahrenheit = " °F, (degree(s) FAHRENHEIT),";
const std::string kKelvin = " KELVIN(s),";
// Kelvin closes the printout only when the input is in Rankine, since a scale is not repeated
// below its own heading. Otherwise Rankine is last.
const std::string kKelvinLast = " KELVIN(s).";
const std::string kRankine = " RANKINE(s).";

// These four rows are the same for every input scale, and the value that was typed does not appear
// in them.
const Rows kBelowAbsoluteZero = {
    "BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),",
    "                  (                -459.67 °F, exactly),",
    "                  (                 0       Kelvin).",
    "                  (                 0       Rankine).",
};

// Recognises and converts `line` as the main loop does, and returns the rows
// printed.
Rows Convert(ScriptedConsole& sc, std::string_view line) {
  // Reading starts at the cursor's present row, not at the top, so a second conversion on the same
  // console returns only its own rows. This relies on the screen not scrolling in between.
  const int first = sc.console.CursorRow();
  const auto scale = RecogniseTemperature(line);
  if (!scale) {
    // The failure is recorded without ending the test, and the empty result keeps the empty
    // optional from being dereferenced below.
    ADD_FAILURE() << "not recognised: " << line;
    return {};
  }
  ConvertTemperature(sc.console, line, *scale);
  EXPECT_EQ(sc.console.CursorColumn(), 1) << "every line is ended";
  Rows rows;
  // The cursor's row itself is left out: every line has been ended, so the cursor already stands
  // on the row after the last one printed.
  for (int row = first; row < sc.console.CursorRow(); ++row) {
    rows.push_back(RowUtf8(sc.console.screen(), row));
  }
  return rows;
}

struct Case {
  const char* line;
  Rows rows;
};

void ExpectConversions(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new console for each case starts it on an unused screen, so one case's rows cannot be
    // mistaken for another's.
    ScriptedConsole sc;
    EXPECT_EQ(Convert(sc, c.line), c.rows);
  }
}

TEST(ConvertTemperature, ShowsTheValueInAllFourScalesWithTheApproximationMark) {
  // Converted values carry the ± mark and the typed value does not. -40 F is where two scales
  // meet: (-40 - 32) / 1.8 = -40. Adding 273.15 gives 233.15 kelvins, and -40 + 459.67 gives
  // 419.67 rankines.
  ExpectConversions({
      {"100 C",
       {kHead + Signed("+100.0000") + kCelsiusHead, kEq + Signed("+212.0000") + "±" + kFahrenheit,
        kEq + Signed("+373.1500") + "±" + kKelvin, kEq + Signed("+671.6700") + "±" + kRankine}},
      {"1000 C",
       {kHead + Signed("+1,000.0000") + kCelsiusHead,
        kEq + Signed("+1,832.0000") + "±" + kFahrenheit,
        kEq + Signed("+1,273.1500") + "±" + kKelvin,
        kEq + Signed("+2,291.6700") + "±" + kRankine}},
      {"-40 F",
       {kHead + Signed("-40.0000") + kFahrenheitHead, kEq + Signed("-40.0000") + "±" + kCelsius,
        kEq + Signed("+233.1500") + "±" + kKelvin, kEq + Signed("+419.6700") + "±" + kRankine}},
      // The Rankine line of a Kelvin input has no equals sign.
      {"373.15 K",
       {kHead + Signed("+373.1500") + kKelvinHead, kEq + Signed("+100.0000") + "±" + kCelsius,
        kEq + Signed("+212.0000") + "±" + kFahrenheit,
        kNoEq + Signed("+671.6700") + "±" + kRankine}},
      {"671.67 R",
       {kHead + Signed("+671.6700") + kRankineHead, kEq + Signed("+100.0000") + "±" + kCelsius,
        kEq + Signed("+212.0000") + "±" + kFahrenheit,
        kEq + Signed("+373.1500") + "±" + kKelvinLast}},
  });
}

TEST(ConvertTemperature, ZeroDropsTheSignExceptOnCelsiusAndFahrenheitLines) {
  // A typed zero is printed in the plain mask, but a Celsius zero reached by conversion, as from
  // 273.15 K, keeps its plus sign and the wider field.
  ExpectConversions({
      {"0 C",
       {kHead + Plain("0.0000") + kCelsiusHead, kEq + Signed("+32.0000") + "±" + kFahrenheit,
        kEq + Signed("+273.1500") + "±" + kKelvin, kEq + Signed("+491.6700") + "±" + kRankine}},
      {"273.15 K",
       {kHead + Signed("+273.1500") + kKelvinHead, kEq + Signed("+0.0000") + "±" + kCelsius,
        kEq + Signed("+32.0000") + "±" + kFahrenheit,
        kNoEq + Signed("+491.6700") + "±" + kRankine}},
  });
}

TEST(ConvertTemperature, OnlyTheLeadingNumberIsRead) {
  // Reading stops at the asterisk, so "2*50 F" is 2 F and not 100 F: (2 - 32) / 1.8 = -16.6667. A
  // line with no leading number, such as "? C", counts as zero.
  ExpectConversions({
      {"2*50 F",
       {kHead + Signed("+2.0000") + kFahrenheitHead, kEq + Signed("-16.6667") + "±" + kCelsius,
        kEq + Signed("+256.4833") + "±" + kKelvin, kEq + Signed("+461.6700") + "±" + kRankine}},
      {"? C",
       {kHead + Plain("0.0000") + kCelsiusHead, kEq + Signed("+32.0000") + "±" + kFahrenheit,
        kEq + Signed("+273.1500") + "±" + kKelvin, kEq + Signed("+491.6700") + "±" + kRankine}},
  });
}

TEST(ConvertTemperature, AbsoluteZeroShowsExactValuesAndTheRemark) {
  // Reaching absolute zero from any scale drops the ± mark from every line and adds the remark as
  // a fifth row. Zero on the Kelvin and Rankine lines uses the plain mask.
  ExpectConversions({
      {"0 K",
       {kHead + Plain("0.0000") + kKelvinHead, kEq + Signed("-273.1500") + kCelsius,
        kEq + Signed("-459.6700") + kFahrenheit, kNoEq + Plain("0.0000") + kRankine, kRemark}},
      {"-273.15 C",
       {kHead + Signed("-273.1500") + kCelsiusHead, kEq + Signed("-459.6700") + kFahrenheit,
        kEq + Plain("0.0000") + kKelvin, kEq + Plain("0.0000") + kRankine, kRemark}},
      {"-459.67 F",
       {kHead + Signed("-459.6700") + kFahrenheitHead, kEq + Signed("-273.1500") + kCelsius,
        kEq + Plain("0.0000") + kKelvin, kEq + Plain("0.0000") + kRankine, kRemark}},
      {"0 R",
       {kHead + Plain("0.0000") + kRankineHead, kEq + Signed("-273.1500") + kCelsius,
        kEq + Signed("-459.6700") + kFahrenheit, kEq + Plain("0.0000") + kKelvinLast, kRemark}},
  });
}

TEST(ConvertTemperature, BelowAbsoluteZeroPrintsOnlyTheMessage) {
  // The inputs include values just 0.01 below the limit, at -273.16 C and -0.01 R, so the
  // comparison cannot allow for rounding that coarsely. The block replaces the heading and the
  // conversions altogether.
  ExpectConversions({
      {"-273.16 C", kBelowAbsoluteZero},
      {"-1 K", kBelowAbsoluteZero},
      {"-0.01 R", kBelowAbsoluteZero},
      {"-500 F", kBelowAbsoluteZero},
  });
}

TEST(ConvertTemperature, NothingCarriesOverFromAnAbsoluteZeroConversion) {
  ScriptedConsole sc;
  Convert(sc, "0 K");
  // The same console is used again on purpose. If the exact form outlived the first line, the ±
  // marks would be absent here or the remark would follow.
  EXPECT_EQ(Convert(sc, "100 C"),
            (Rows{kHead + Signed("+100.0000") + kCelsiusHead,
                  kEq + Signed("+212.0000") + "±" + kFahrenheit,
                  kEq + Signed("+373.1500") + "±" + kKelvin,
                  kEq + Signed("+671.6700") + "±" + kRankine}));
}

TEST(ConvertTemperature, AResultBeyondTheDoubleRangeIsAnOverflow) {
  ScriptedConsole sc;
  try {
    // The input itself still fits in a double, but 1.8 × 1D308 is beyond the largest one, about
    // 1.797D308. The fault must therefore come from the Fahrenheit step, not from reading the
    // number.
    ConvertTemperature(sc.console, "1D308 C", TemperatureScale::Celsius);
    ADD_FAILURE() << "no fault raised";
  } catch (const FaultSignal& fault) {
    EXPECT_EQ(fault.kind, FaultKind::Overflow);
  }
}

TEST(RecogniseTemperature, ReadsTheScaleFromTheLineEndingInAnyCase) {
  struct RecognitionCase {
    const char* line;
    std::optional<TemperatureScale> scale;
  };
  // A single letter needs a blank before it, so "100C" and a lone "C" are refused, while the words
  // Celsius and Fahrenheit may follow other letters directly. Kelvin and Rankine are known by
  // their letter alone. The number is not checked, as "? C" shows.
  const RecognitionCase cases[] = {
      {"100 C", TemperatureScale::Celsius},
      {"100 c", TemperatureScale::Celsius},
      {"100 CELSIUS", TemperatureScale::Celsius},
      {"100 celsius", TemperatureScale::Celsius},
      {"100 DEGREESCELSIUS", TemperatureScale::Celsius},  // no blank needed before the word
      {"? C", TemperatureScale::Celsius},
      {"100 K", TemperatureScale::Kelvin},
      {"100 k", TemperatureScale::Kelvin},
      {"100 F", TemperatureScale::Fahrenheit},
      {"100 Fahrenheit", TemperatureScale::Fahrenheit},
      {"100 R", TemperatureScale::Rankine},
      {"100 r", TemperatureScale::Rankine},
      {"100 KELVIN", std::nullopt},
      {"100 RANKINE", std::nullopt},
      {"100 C ", std::nullopt},  // nothing is trimmed
      {"100C", std::nullopt},
      {"100 CC", std::nullopt},
      {"100 METRES", std::nullopt},
      {"C", std::nullopt},
      {"", std::nullopt},
  };
  for (const RecognitionCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RecogniseTemperature(c.line), c.scale);
  }
}

}  // namespace
}  // namespace tambrell

namespace tambrell {
namespace {

// Each pair by its own formula, worked out by hand: K = C + 273.15,
// F = 1.8 C + 32, R = 1.8 K; absolute zero is exact in every scale.
TEST(TemperatureIn, GivesEachPairByItsOwnFormula) {
  using enum TemperatureScale;
  // The 1e-10 rows catch a detour through Celsius: doubles near 273.15 are about 5.7e-14 apart, so
  // adding and removing that offset would leave only some three correct digits of 5.6e-11.
  const struct {
    TemperatureScale from;
    double value;
    TemperatureScale to;
    double expected;
  } cases[] = {
      {Kelvin, 300, Celsius, 26.85},       {Kelvin, 300, Fahrenheit, 80.33},   {Kelvin, 300, Rankine, 540},
      {Celsius, 100, Kelvin, 373.15},      {Celsius, 100, Fahrenheit, 212},    {Celsius, 100, Rankine, 671.67},
      {Fahrenheit, 98.6, Celsius, 37},     {Fahrenheit, 98.6, Kelvin, 310.15}, {Fahrenheit, 98.6, Rankine, 558.27},
      {Rankine, 1, Kelvin, 1 / 1.8},       {Rankine, 1, Celsius, -490.67 / 1.8}, {Rankine, 1, Fahrenheit, -458.67},
      {Kelvin, 0, Fahrenheit, -459.67},    {Rankine, 0, Celsius, -273.15},     {Fahrenheit, -459.67, Kelvin, 0},
      {Celsius, -273.15, Rankine, 0},      {Rankine, 1e-10, Kelvin, 1e-10 / 1.8}, {Kelvin, 1e-10, Rankine, 1.8e-10},
      {Celsius, 37, Celsius, 37},
  };
  for (const auto& c : cases) {
    const double got = TemperatureIn(c.from, c.value, c.to);
    // Every one of the 15 significant digits the shell writes.
    char gotText[32];
    // Fifteen significant digits with sign, point and exponent need at most 22 characters, so 32
    // leaves room for the terminator.
    char expectedText[32];
    std::snprintf(gotText, sizeof gotText, "%.15g", got);
    std::snprintf(expectedText, sizeof expectedText, "%.15g", c.expected);
    EXPECT_STREQ(gotText, expectedText) << static_cast<int>(c.from) << " " << c.value << " -> " << static_cast<int>(c.to);
    // Absolute zero has to be exactly 0, with no residue left from the offsets, because the
    // printout takes a different form there. The text comparison above is stricter still, since it
    // tells "-0" from "0".
    if (c.expected == 0) {
      EXPECT_EQ(got, 0);
    }
  }
}

}  // namespace
}  // namespace tambrell
