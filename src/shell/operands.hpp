// How the operands of a request from the shell divide into what to convert
// (WHAT) and what to convert it to (TO).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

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

}  // namespace tambrell
