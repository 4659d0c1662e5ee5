/*
 * Splits the operands of a request into what to convert and what to convert it to, and offers the
 * word and list splitting this needs. SplitOperands takes its words from OperandWords, looks for a
 * TO between them, and otherwise falls back on the number of operands and then on the last word.
 * The splitting functions return views into their argument, which must outlive them.
 */
#include "shell/operands.hpp"

#include <algorithm>

#include "console/ascii.hpp"

namespace tambrell {
namespace {

bool IsTo(std::string_view word) { return EqualsUpper(word, "TO"); }

template <typename Word>
std::string Join(const std::vector<Word>& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text.append(i == from ? "" : " ").append(words[i]);
  return text;
}

// Where a lone word TO stands between WHAT and TO, if it does.
std::optional<std::size_t> LoneTo(const std::vector<std::string_view>& words) {
  // The first and last words are passed over, so neither side of a split at TO is without words.
  // With several, the first TO counts.
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    if (IsTo(words[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

std::vector<std::string_view> SemicolonSeparated(std::string_view list) {
  std::vector<std::string_view> parts;
  // `<=` lets an empty part at the end count: "a;" gives "a" and "", and an empty list gives one
  // empty part.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    parts.push_back(Trimmed(list.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> OperandWords(const std::vector<std::string>& operands) {
  // A single operand is taken as a whole request in quotes and split at blanks; several are kept
  // as given, even with blanks inside.
  if (operands.size() == 1) return BlankSeparatedWords(operands.front());
  return {operands.begin(), operands.end()};
}

std::string JoinedOperands(const std::vector<std::string>& operands) { return Join(operands, 0, operands.size()); }

std::optional<SplitRequest> SplitOperands(const std::vector<std::string>& operands) {
  const std::vector<std::string_view> words = OperandWords(operands);
  if (const auto to = LoneTo(words)) {
    return SplitRequest{Join(words, 0, *to), Join(words, *to + 1, words.size()), true};
  }
  // Two operands are already the two sides and are passed on with their blanks untouched.
  if (operands.size() == 2) return SplitRequest{operands[0], operands[1]};
  if (words.size() < 2) return std::nullopt;
  // Without TO the last word is the target: 10 km miles gives "10 km" and "miles".
  return SplitRequest{Join(words, 0, words.size() - 1), std::string(words.back())};
}

}  // namespace tambrell
