#include "app/command_words.hpp"

namespace tambrell {

std::optional<HelpSubject> HelpWordSubject(std::string_view reply, std::string_view upper) {
  for (const auto& word : kHelpWords) {
    if ((word.caseBlind ? upper : reply) == word.text) return word.subject;
  }
  return std::nullopt;
}

}  // namespace tambrell
