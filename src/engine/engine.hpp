// The quantity engine: unit specifications, number expressions, results,
// dimensionality and temperatures.
#pragma once

#include <string>
#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "engine/cycle_state.hpp"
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

// Parses a unit specification with state.SpecSign, applying every term to
// state.runningValue and state.DimensionBalance and writing the display
// texts. On an undefined unit or a bad power it prints the message and
// ends the request (EndRequest).
void ParseUnitSpec(EngineContext& context, std::string_view unitsText);

// Presents state.runningValue in the units of state.LastTargetText: the
// RESULT, "or:" and "x:" rows, and the answer texts for reuse.
void ShowResult(EngineContext& context);

// Parses `unitsText` with SpecSign +1 and prints its dimensions.
void ShowDimensionality(EngineContext& context, std::string_view unitsText);

// Evaluates the number part of `line` (its text before the first blank),
// rewriting bracketed groups in the line itself. Returns 0 after printing the
// bracket-pairing message.
double EvaluateNumber(Console& console, std::string& line);

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// The scale a quantity line names, if it is a temperature line.
std::optional<TemperatureScale> RecogniseTemperature(std::string_view line);
// Prints the line's temperature in all four scales (or the below-absolute-zero
// message).
void ConvertTemperature(Console& console, std::string_view line, TemperatureScale scale);

}  // namespace tambrell
