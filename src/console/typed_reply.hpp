// What a typed reply means before it is read as units: the underscores that
// are only a visual aid, and the replies that end the program. The dialogue
// reads its prompts with these, and the kept history keeps by them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tambrell {

// Every "_" from the second character on is a visual aid and goes.
inline void DropUnderscores(std::string& text) {
  if (text.size() < 2 || text.find('_', 1) == std::string::npos) return;
  text.erase(std::remove(text.begin() + 1, text.end(), '_'), text.end());
}

// The first characters of a line that ends the program at either prompt.
constexpr bool IsExitCharacter(char c) { return c == '\\' || c == '/' || c == '\x1b'; }

// The words that end it at "CONVERT TO?", compared exactly (capitals only)
// once the underscores after the first character are gone.
constexpr bool IsTargetExitWord(std::string_view reply) { return reply == "END" || reply == "EXIT"; }

// Whether the single item of a reply at "CONVERT TO?" ends the program.
inline bool EndsTheProgramAtTarget(std::string_view item) {
  if (item.empty()) return false;
  if (IsExitCharacter(item.front())) return true;
  std::string word(item);
  DropUnderscores(word);
  return IsTargetExitWord(word);
}

// The exchange-rate question is left only by "/" or "\" alone.
constexpr bool LeavesAtRateQuestion(std::string_view reply) { return reply == "/" || reply == "\\"; }

}  // namespace tambrell
