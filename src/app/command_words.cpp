#include "app/command_words.hpp"

namespace tambrell {

std::optional<HelpSubject> HelpWordSubject(std::string_view reply) {
  for (const auto& word : kHelpWords) {
    if (word.caseBlind ? termtext::EqualsUpper(reply, word.text) : reply == word.text) return word.subject;
  }
  return std::nullopt;
}

}  // namespace tambrell
