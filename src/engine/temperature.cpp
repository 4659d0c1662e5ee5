// Temperatures: the scales differ by offsets, not only by factors, so they
// stay outside the unit model. A temperature line is shown at once in all
// four scales, or answered with a fixed message when it lies below absolute
// zero.
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "console/ascii.hpp"
#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "engine/engine.hpp"

namespace tambrell {
namespace {

constexpr double kCelsiusOffset = 273.15;
constexpr double kDegreeRatio = 1.8;
constexpr double kFahrenheitOffset = 32;

constexpr std::string_view kSignedMask = "+################,.####";
constexpr std::string_view kPlainMask = "################,.####";

// ---------------------------------------------------------------------------
// The scale words, in capitals, each with the ending by which the dialogue
// reads a quantity line as a temperature in that scale (compared without
// regard to case and with nothing trimmed; the endings exclude one another).
// KELVIN and RANKINE name their scales on the command line only: at the
// line's end the dialogue takes them for units.

struct ScaleWordRow {
  std::string_view word;
  TemperatureScale scale;
  std::string_view lineEnding;  // empty: the dialogue reads no temperature by it
};

constexpr ScaleWordRow kScaleWords[] = {
    {"C", TemperatureScale::Celsius, " C"},
    {"CELSIUS", TemperatureScale::Celsius, "CELSIUS"},
    {"F", TemperatureScale::Fahrenheit, " F"},
    {"FAHRENHEIT", TemperatureScale::Fahrenheit, "FAHRENHEIT"},
    {"K", TemperatureScale::Kelvin, " K"},
    {"KELVIN", TemperatureScale::Kelvin, ""},
    {"R", TemperatureScale::Rankine, " R"},
    {"RANKINE", TemperatureScale::Rankine, ""},
};

// ---------------------------------------------------------------------------
// Conversion.

struct Temperatures {
  double kelvin = 0;
  double celsius = 0;
  double fahrenheit = 0;
  double rankine = 0;
};

// The working value that holds `scale`.
constexpr double Temperatures::*FieldOf(TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Kelvin: return &Temperatures::kelvin;
    case TemperatureScale::Celsius: return &Temperatures::celsius;
    case TemperatureScale::Fahrenheit: return &Temperatures::fahrenheit;
    case TemperatureScale::Rankine: return &Temperatures::rankine;
  }
  return &Temperatures::kelvin;
}

// The sums and products below can leave the double range for a huge input.
double Finite(double value) {
  if (!std::isfinite(value)) RaiseFault(FaultKind::Overflow);
  return value;
}

// The other three scales from the one typed, each value computed from the
// ones before it, in the order the lines are printed.
Temperatures Derive(TemperatureScale scale, double value) {
  Temperatures t;
  t.*FieldOf(scale) = value;
  switch (scale) {
    case TemperatureScale::Kelvin:
      t.celsius = Finite(value - kCelsiusOffset);
      t.fahrenheit = Finite(t.celsius * kDegreeRatio + kFahrenheitOffset);
      t.rankine = Finite(value * kDegreeRatio);
      break;
    case TemperatureScale::Celsius:
      t.fahrenheit = Finite(value * kDegreeRatio + kFahrenheitOffset);
      t.kelvin = Finite(value + kCelsiusOffset);
      t.rankine = Finite(t.kelvin * kDegreeRatio);
      break;
    case TemperatureScale::Fahrenheit:
      t.celsius = Finite((value - kFahrenheitOffset) / kDegreeRatio);
      t.kelvin = Finite(t.celsius + kCelsiusOffset);
      t.rankine = Finite(t.kelvin * kDegreeRatio);
      break;
    case TemperatureScale::Rankine:
      t.celsius = Finite(value / kDegreeRatio - kCelsiusOffset);
      t.fahrenheit = Finite(t.celsius * kDegreeRatio + kFahrenheitOffset);
      t.kelvin = Finite(t.celsius + kCelsiusOffset);
      break;
  }
  return t;
}

// Absolute zero in every scale, exact (the Fahrenheit value is a constant of
// its own, not computed from the others).
constexpr Temperatures kAbsoluteZero{0, -273.15, -459.67, 0};

// One scale from another in a single step, so that the value in the scale
// asked for carries no rounding of a detour through Celsius.
enum class PairStep { Shift, TimesThenShift, ShiftThenDivide };

struct ScalePair {
  TemperatureScale from;
  TemperatureScale to;
  PairStep step;
  double offset;
};

constexpr double kRankineAtFreezing = 491.67;
constexpr double kFahrenheitAtAbsoluteZero = -459.67;

constexpr ScalePair kScalePairs[] = {
    {TemperatureScale::Kelvin, TemperatureScale::Celsius, PairStep::Shift, -kCelsiusOffset},
    {TemperatureScale::Kelvin, TemperatureScale::Fahrenheit, PairStep::TimesThenShift, kFahrenheitAtAbsoluteZero},
    {TemperatureScale::Kelvin, TemperatureScale::Rankine, PairStep::TimesThenShift, 0},
    {TemperatureScale::Celsius, TemperatureScale::Kelvin, PairStep::Shift, kCelsiusOffset},
    {TemperatureScale::Celsius, TemperatureScale::Fahrenheit, PairStep::TimesThenShift, kFahrenheitOffset},
    {TemperatureScale::Celsius, TemperatureScale::Rankine, PairStep::TimesThenShift, kRankineAtFreezing},
    {TemperatureScale::Fahrenheit, TemperatureScale::Celsius, PairStep::ShiftThenDivide, -kFahrenheitOffset},
    {TemperatureScale::Fahrenheit, TemperatureScale::Kelvin, PairStep::ShiftThenDivide, -kFahrenheitAtAbsoluteZero},
    {TemperatureScale::Fahrenheit, TemperatureScale::Rankine, PairStep::Shift, -kFahrenheitAtAbsoluteZero},
    {TemperatureScale::Rankine, TemperatureScale::Kelvin, PairStep::ShiftThenDivide, 0},
    {TemperatureScale::Rankine, TemperatureScale::Celsius, PairStep::ShiftThenDivide, -kRankineAtFreezing},
    {TemperatureScale::Rankine, TemperatureScale::Fahrenheit, PairStep::Shift, kFahrenheitAtAbsoluteZero},
};

constexpr auto kEqualsPrefix = Cp("                 =");
constexpr auto kBlankPrefix = Cp("                  ");

constexpr auto kCelsiusLabel = Cp(" °C, (degree(s) CELSIUS),");
constexpr auto kFahrenheitLabel = Cp(" °F, (degree(s) FAHRENHEIT),");
constexpr auto kKelvinLabel = Cp(" KELVIN(s),");
constexpr auto kKelvinLastLabel = Cp(" KELVIN(s).");
constexpr auto kRankineLabel = Cp(" RANKINE(s).");

struct DerivedLine {
  TemperatureScale scale;
  std::string_view label;
  std::string_view prefix = kEqualsPrefix;
};

struct ScaleLayout {
  TemperatureScale scale;
  std::string_view headlineLabel;
  std::array<DerivedLine, 3> derived;
};

constexpr auto kKelvinHeadline = Cp("  KELVIN(s):");
constexpr auto kCelsiusHeadline = Cp(" °C, (degree(s) CELSIUS):");
constexpr auto kFahrenheitHeadline = Cp(" °F, (degree(s) FAHRENHEIT):");
constexpr auto kRankineHeadline = Cp("  RANKINE(s):");

constexpr ScaleLayout kLayouts[] = {
    {TemperatureScale::Kelvin,
     kKelvinHeadline,
     {{{TemperatureScale::Celsius, kCelsiusLabel},
       {TemperatureScale::Fahrenheit, kFahrenheitLabel},
       {TemperatureScale::Rankine, kRankineLabel, kBlankPrefix}}}},
    {TemperatureScale::Celsius,
     kCelsiusHeadline,
     {{{TemperatureScale::Fahrenheit, kFahrenheitLabel},
       {TemperatureScale::Kelvin, kKelvinLabel},
       {TemperatureScale::Rankine, kRankineLabel}}}},
    {TemperatureScale::Fahrenheit,
     kFahrenheitHeadline,
     {{{TemperatureScale::Celsius, kCelsiusLabel},
       {TemperatureScale::Kelvin, kKelvinLabel},
       {TemperatureScale::Rankine, kRankineLabel}}}},
    {TemperatureScale::Rankine,
     kRankineHeadline,
     {{{TemperatureScale::Celsius, kCelsiusLabel},
       {TemperatureScale::Fahrenheit, kFahrenheitLabel},
       {TemperatureScale::Kelvin, kKelvinLastLabel}}}},
};

const ScaleLayout& LayoutOf(TemperatureScale scale) {
  for (const ScaleLayout& layout : kLayouts) {
    if (layout.scale == scale) return layout;
  }
  return kLayouts[0];
}

// Celsius and Fahrenheit always show their sign; Kelvin and Rankine drop it
// for an exact zero, as the headline does for any scale.
std::string_view MaskFor(TemperatureScale scale, double value) {
  const bool absolute = scale == TemperatureScale::Kelvin || scale == TemperatureScale::Rankine;
  return absolute && value == 0 ? kPlainMask : kSignedMask;
}

constexpr auto kBelowLine1 = Cp("BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),");
constexpr auto kBelowLine2 = Cp("                  (                -459.67 °F, exactly),");
constexpr auto kBelowLine3 = Cp("                  (                 0       Kelvin).");
constexpr auto kBelowLine4 = Cp("                  (                 0       Rankine).");
constexpr std::string_view kBelowAbsoluteZero[] = {kBelowLine1, kBelowLine2, kBelowLine3,
                                                   kBelowLine4};


constexpr auto kHeadlinePrefix = Cp("A TEMPERATURE of  ");
constexpr auto kApproximateMark = Cp("±");
constexpr auto kAbsoluteZeroRemark = Cp("                                THIS IS ABSOLUTE `0'");

}  // namespace

std::optional<TemperatureScale> RecogniseTemperature(std::string_view line) {
  for (const ScaleWordRow& row : kScaleWords) {
    if (!row.lineEnding.empty() && EndsWithUpper(line, row.lineEnding)) return row.scale;
  }
  return std::nullopt;
}

std::optional<TemperatureScale> ScaleNamed(std::string_view word) {
  for (const ScaleWordRow& row : kScaleWords) {
    if (EqualsUpper(word, row.word)) return row.scale;
  }
  return std::nullopt;
}

std::vector<std::string_view> SpelledScaleWords() {
  std::vector<std::string_view> words;
  for (const ScaleWordRow& row : kScaleWords) {
    if (row.word.size() > 1 && row.lineEnding == row.word) words.push_back(row.word);
  }
  return words;
}

char ScaleLetter(TemperatureScale scale) {
  for (const ScaleWordRow& row : kScaleWords) {
    if (row.scale == scale && row.word.size() == 1) return row.word.front();
  }
  return '?';
}

std::string ScaleWordList() {
  std::string list;
  for (std::size_t i = 0; i < std::size(kScaleWords); ++i) {
    list += i == 0 ? "" : i + 1 == std::size(kScaleWords) ? " or " : ", ";
    list += kScaleWords[i].word;
  }
  return list;
}

TemperatureReport ComputeTemperature(std::string_view line, TemperatureScale scale) {
  TemperatureReport report;
  // Only the leading number is read: an expression is not evaluated here.
  const double value = TextToNumber(line);
  const double absoluteZero = kAbsoluteZero.*FieldOf(scale);
  if (value < absoluteZero) {
    for (const std::string_view text : kBelowAbsoluteZero) report.rows.emplace_back().Add(text);
    return report;
  }
  // Exactly absolute zero prints exact values, without the approximation
  // mark, and a closing remark.
  const bool atAbsoluteZero = value == absoluteZero;

  const ScaleLayout& layout = LayoutOf(scale);
  report.rows.emplace_back()
      .Add(kHeadlinePrefix)
      .Add(FormatMask(value == 0 ? kPlainMask : kSignedMask, value))
      .Add(layout.headlineLabel);
  report.values.push_back(value);
  report.scales.push_back(scale);

  const Temperatures derived = atAbsoluteZero ? kAbsoluteZero : Derive(scale, value);
  for (const DerivedLine& entry : layout.derived) {
    const double shown = derived.*FieldOf(entry.scale);
    PrintedRow& row = report.rows.emplace_back();
    row.Add(entry.prefix).Add(FormatMask(MaskFor(entry.scale, shown), shown));
    if (!atAbsoluteZero) row.Add(kApproximateMark);
    row.Add(entry.label);
    report.values.push_back(shown);
    report.scales.push_back(entry.scale);
  }
  if (atAbsoluteZero) report.rows.emplace_back().Add(kAbsoluteZeroRemark);
  return report;
}

double TemperatureIn(TemperatureScale from, double value, TemperatureScale to) {
  if (value == kAbsoluteZero.*FieldOf(from)) return kAbsoluteZero.*FieldOf(to);
  for (const ScalePair& pair : kScalePairs) {
    if (pair.from != from || pair.to != to) continue;
    switch (pair.step) {
      case PairStep::Shift: return value + pair.offset;
      case PairStep::TimesThenShift: return std::fma(value, kDegreeRatio, pair.offset);
      case PairStep::ShiftThenDivide: return (value + pair.offset) / kDegreeRatio;
    }
  }
  return value;
}

TemperatureReport ConvertTemperature(Console& console, std::string_view line, TemperatureScale scale) {
  TemperatureReport report = ComputeTemperature(line, scale);
  for (const PrintedRow& row : report.rows) PrintRow(console, row);
  return report;
}

}  // namespace tambrell
