#include "dialogue/command_words.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "console/typed_reply.hpp"

namespace tambrell {

namespace {

constexpr std::size_t kLongestHelpWord = [] {
  std::size_t longest = 0;
  for (const auto& word : kHelpWords) longest = std::max(longest, word.text.size());
  return longest;
}();

// Whether a reply may be a help word at all, judged by its first character
// (in capitals): most replies are not.
constexpr std::array<bool, 256> kHelpWordStarts = [] {
  std::array<bool, 256> starts{};
  for (const auto& word : kHelpWords) {
    const auto first = static_cast<unsigned char>(word.text.front());
    starts[first] = true;
    if (word.caseBlind && first >= 'A' && first <= 'Z') starts[first - 'A' + 'a'] = true;
  }
  return starts;
}();

}  // namespace

bool IsQuantityCommand(std::string_view line) {
  return line.empty() || line == "=" || line == "'" || IsOneOf(line, kAnswerWords) || IsOneOf(line, kClearWords) ||
         IsExitCharacter(line.front());
}

bool IsTargetCommand(std::string_view line) {
  return line.empty() || line == "=" || line == "'" || IsOneOf(line, kClearWords) ||
         IsOneOf(line, kExchangeRateWords) || HelpWordSubject(line) || EndsTheProgramAtTarget(line);
}

std::optional<HelpSubject> HelpWordSubject(std::string_view reply) {
  // Most replies: no word is that long, or none starts so.
  if (reply.empty() || reply.size() > kLongestHelpWord) return std::nullopt;
  if (!kHelpWordStarts[static_cast<unsigned char>(reply.front())]) return std::nullopt;
  for (const auto& word : kHelpWords) {
    if (word.caseBlind ? termtext::EqualsUpper(reply, word.text) : reply == word.text) return word.subject;
  }
  return std::nullopt;
}

}  // namespace tambrell
