// The quantity engine: unit specifications, number expressions, results,
// dimensionality and temperatures.
#pragma once

#include <array>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/printed_row.hpp"
#include "engine/cycle_state.hpp"
#include "engine/result_rules.hpp"
#include "engine/term_memo.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// What every engine operation works on.
struct EngineContext {
  Console& console;
  const UnitDatabase& units;
  CycleState& state;
  TermMemo* terms = nullptr;  // where unit terms resolved before are kept; optional
};

// Parses a unit specification with state.specSign, applying every term to
// state.runningValue and state.dimensionBalance and writing the display
// texts. An undefined unit or a bad power ends the request (FailRequest),
// whose message the dialogue shows.
void ParseUnitSpec(EngineContext& context, std::string_view unitsText);

// The answer of a conversion; its rows also name the target text and the
// raw answer text that it leaves in the cycle state.
struct Answer {
  double value = 0;
  AnswerLayout layout;     // the digits of the RESULT row and its claim
  std::string singleText;  // the single-precision form of the or: row
  std::string rawNumber;   // the shortest text of the answer, as the x: row shows it
};

// The answer for state.runningValue in the units of state.LastTargetText,
// whose singular or plural it settles; leaves the answer texts for reuse.
// `answer` is filled anew (its room is kept from one answer to the next).
void ComputeAnswer(CycleState& state, Answer& answer);
// The RESULT, or: and x: rows of an answer, as values.
std::array<PrintedRow, 3> AnswerRows(const Answer& answer, const DialogueMemory& state);
// The same, shown: the target row in its display form and the three rows.
void ShowResult(EngineContext& context, Answer& answer);

// The dimensions of state.dimensionBalance: positive ones, then PER and the
// negative ones.
PrintedRow DimensionalityRow(const RequestWork& state, const UnitDatabase& units);
// Parses `unitsText` with specSign +1, rewrites the typed line in its display
// form and prints its dimensions; returns the row printed.
PrintedRow ShowDimensionality(EngineContext& context, std::string_view unitsText);

// Evaluates the number part of `line` (its text before the first blank),
// rewriting bracketed groups in the line itself. Returns 0, with
// `pairingError` set, when the brackets are not properly paired.
double EvaluateNumber(std::string& line, bool& pairingError);
// The message for brackets that are not properly paired.
std::string_view PairingErrorMessage();

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// A temperature in all four scales, or the message that it lies below
// absolute zero.
struct TemperatureReport {
  std::vector<PrintedRow> rows;
  std::vector<double> values;  // in the order of the rows; empty below absolute zero
  std::vector<TemperatureScale> scales;  // the scale of each value
};

// The scale a quantity line names, if it is a temperature line.
std::optional<TemperatureScale> RecogniseTemperature(std::string_view line);
// The scale a word names, in any case: C, CELSIUS, F, FAHRENHEIT, K, KELVIN,
// R or RANKINE (the list as ScaleWordList writes it for a message).
std::optional<TemperatureScale> ScaleNamed(std::string_view word);
std::string ScaleWordList();
// The scale words, spelled out, that make a quantity line a temperature
// when they end it (CELSIUS, FAHRENHEIT): the words Tab offers for scales.
std::vector<std::string_view> SpelledScaleWords();
// The letter by which the dialogue reads a temperature in `scale`.
char ScaleLetter(TemperatureScale scale);
TemperatureReport ComputeTemperature(std::string_view line, TemperatureScale scale);
// A temperature in another scale, by the one formula of that pair (the
// report's rows go through Celsius). Absolute zero is exact in every scale.
double TemperatureIn(TemperatureScale from, double value, TemperatureScale to);
// Prints the report's rows and returns it.
TemperatureReport ConvertTemperature(Console& console, std::string_view line, TemperatureScale scale);

}  // namespace tambrell
