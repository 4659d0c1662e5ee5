// How the operands of a request from the shell divide into what to convert
// (WHAT) and what to convert it to (TO).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

// The words of the operands, as views of them: each operand is a word, and
// a single operand is split at its blanks.
std::vector<std::string_view> OperandWords(const std::vector<std::string>& operands);

// The blank-separated words of a text, as views of it.
std::vector<std::string_view> BlankSeparatedWords(std::string_view text);

// The parts of a list of units separated by ";" (feet;inches), each with
// its blanks trimmed; an empty part stays, for the caller to refuse.
std::vector<std::string_view> SemicolonSeparated(std::string_view list);

// `text` without the blanks at either end.
std::string_view Trimmed(std::string_view text);

// The operands joined by blanks, as one line.
std::string JoinedOperands(const std::vector<std::string>& operands);

struct SplitRequest {
  std::string what;
  std::string to;
  bool atLoneTo = false;  // split at a lone word TO between two other words
};

// WHAT and TO from the operands: at a lone word TO, else two operands are
// the two, else the last word is TO. None for a single word.
std::optional<SplitRequest> SplitOperands(const std::vector<std::string>& operands);

}  // namespace tambrell
