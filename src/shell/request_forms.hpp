// How the shell reads its operands: once, through one ordered table of
// forms, into exactly one request of a written kind, or a usage error that
// says how to write it. The dialogue is then given the request's own lines,
// each checked to be read by the dialogue as the kind made of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/engine.hpp"

namespace tambrell {

// A quantity converted to a target: WHAT is typed at CONVERT WHAT? and TO
// at CONVERT TO?.
struct ConversionRequest {
  std::string what;
  std::string to;

  bool operator==(const ConversionRequest&) const = default;
};
// A quantity in mixed units, the units separated by ";" (feet;inches).
struct MixedConversionRequest {
  std::string what;
  std::string units;

  bool operator==(const MixedConversionRequest&) const = default;
};
// A quantity written as groups of a number and units (5 ft 10 in, and the
// marks 5'10"), all of one dimension: their sum. Each group is typed at
// CONVERT WHAT? as a line of its own; TO is one target, or units separated
// by ";".
struct SummedConversionRequest {
  std::vector<std::string> groups;  // as the dialogue is given them
  std::vector<std::string> typed;   // as typed, for what a message quotes
  std::string to;

  bool operator==(const SummedConversionRequest&) const = default;
};
// A plain number and a scale, optionally to another scale. Typed as the
// number and the scale's letter.
struct TemperatureRequest {
  std::string number;  // without its grouping
  TemperatureScale scale = TemperatureScale::Celsius;
  std::optional<TemperatureScale> to;

  std::string Line() const { return number + " " + ScaleLetter(scale); }

  bool operator==(const TemperatureRequest&) const = default;
};
// "?" and units: what the units are made of.
struct DimensionalityRequest {
  std::string line;

  bool operator==(const DimensionalityRequest&) const = default;
};
// A help subject (?3, HELP), printed as plain text.
struct HelpRequest {
  std::string word;

  bool operator==(const HelpRequest&) const = default;
};
// The reminder of the exchange rate in force (?E).
struct ExchangeRateRequest {
  std::string word;

  bool operator==(const ExchangeRateRequest&) const = default;
};
// One word without a blank, which the dialogue answers with its input-error
// rows: a quantity needs its number, a blank and its units.
struct QuantityOnlyRequest {
  std::string line;

  bool operator==(const QuantityOnlyRequest&) const = default;
};
struct UsageRefusal {
  std::string message;

  bool operator==(const UsageRefusal&) const = default;
};

using Request = std::variant<UsageRefusal, ConversionRequest, MixedConversionRequest, SummedConversionRequest,
                             TemperatureRequest, DimensionalityRequest, HelpRequest, ExchangeRateRequest,
                             QuantityOnlyRequest>;

// The request the operands (UTF-8, as given) make.
Request ReadRequest(const std::vector<std::string>& operands);

// The usage error for a command of the dialogue given as TO.
std::string TargetCommandError(std::string_view to);
// The usage error for a command of the dialogue given as WHAT.
std::string QuantityCommandError(std::string_view what);
// The usage error for a line longer than the dialogue's, `what` naming it
// ("operand 2", "the request").
std::string TooLongError(std::string_view what);

}  // namespace tambrell
