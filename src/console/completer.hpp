// Word completion for the line editor. The words themselves come from the
// layers above (unit names, spellings, command words).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

class Completer {
 public:
  virtual ~Completer() = default;
  // The words that complete `word` (compared ignoring case), in a stable
  // order, each spelled in full as it should be inserted.
  virtual std::vector<std::string> Candidates(std::string_view word) const = 0;
};

// Completes `word` against `candidates`: the longest common start (ignoring
// case), written in the case the user is typing.
std::string CommonCompletion(std::string_view word, const std::vector<std::string>& candidates);
// A candidate written in the case of the typed word: all capitals, all small
// letters, or as the candidate spells it when the word mixes both.
std::string InTypedCase(std::string_view typed, std::string_view candidate);

}  // namespace tambrell
