/*
 * Finds the help subject of a reply: the first match in kHelpWords wins, each word choosing
 * between exact and case-blind comparison.
 */
#include "app/command_words.hpp"

#include <algorithm>

namespace tambrell {

namespace {

// Computed from the table at compile time, so adding a longer word raises the limit.
constexpr std::size_t kLongestHelpWord = [] {
  std::size_t longest = 0;
  for (const auto& word : kHelpWords) longest = std::max(longest, word.text.size());
  return longest;
}();

}  // namespace

std::optional<HelpSubject> HelpWordSubject(std::string_view reply) {
  if (reply.size() > kLongestHelpWord) return std::nullopt;  // most replies: no word is that long
  for (const auto& word : kHelpWords) {
    if (word.caseBlind ? termtext::EqualsUpper(reply, word.text) : reply == word.text) return word.subject;
  }
  return std::nullopt;
}

}  // namespace tambrell
