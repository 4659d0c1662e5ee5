// How the operands of a request from the shell divide into what to convert
// (WHAT) and what to convert it to (TO).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace tambrell {

// The operands with every tab made a blank: tabs separate words as blanks do.
std::vector<std::string> WithTabsAsBlanks(std::vector<std::string> operands);

// The words of the operands: each operand is a word, and a single operand
// is split at its blanks.
std::vector<std::string> OperandWords(const std::vector<std::string>& operands);

// The operands joined by blanks, as one line.
std::string JoinedOperands(const std::vector<std::string>& operands);

// Whether a lone word TO stands between two other words.
bool HasLoneTo(const std::vector<std::string>& operands);

struct SplitRequest {
  std::string what;
  std::string to;
};

// WHAT and TO from the operands: at a lone word TO, else two operands are
// the two, else the last word is TO. None for a single word.
std::optional<SplitRequest> SplitOperands(const std::vector<std::string>& operands);

// The scale a word names: C, CELSIUS, F, FAHRENHEIT, K, KELVIN, R or
// RANKINE, in any case.
std::optional<TemperatureScale> ScaleWord(std::string_view word);
inline constexpr std::string_view kScaleWordList = "C, CELSIUS, F, FAHRENHEIT, K, KELVIN, R or RANKINE";

// A temperature written as a number and a scale word, as the dialogue reads
// temperatures: "300 kelvin" becomes "300 K". None when `what` is not two
// words of which the second names a scale.
std::optional<std::string> TemperatureLine(std::string_view what);

}  // namespace tambrell
