// The command words of the two prompts, as tables.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "console/typed_reply.hpp"  // the exit characters and words, which the kept history reads by too
#include "engine/term_text.hpp"
#include "help/help.hpp"

namespace tambrell {

// Help words: the digit forms are compared exactly, the HELP forms after
// converting the reply to capitals.
struct HelpWord {
  std::string_view text;
  bool caseBlind;
  HelpSubject subject;
};
inline constexpr std::array<HelpWord, 16> kHelpWords{{
    {"?1", false, HelpSubject::Description},     {"? 1", false, HelpSubject::Description},
    {"?", false, HelpSubject::ValidUnits},       {"?2", false, HelpSubject::ValidUnits},
    {"? 2", false, HelpSubject::ValidUnits},     {"HELP", true, HelpSubject::ValidUnits},
    {"HELP2", true, HelpSubject::ValidUnits},    {"HELP 2", true, HelpSubject::ValidUnits},
    {"?3", false, HelpSubject::MetricPrefixes},  {"? 3", false, HelpSubject::MetricPrefixes},
    {"?4", false, HelpSubject::Illustrations},   {"? 4", false, HelpSubject::Illustrations},
    {"?5", false, HelpSubject::SiDefinitions},   {"? 5", false, HelpSubject::SiDefinitions},
    {"?6", false, HelpSubject::Disclaimer},      {"? 6", false, HelpSubject::Disclaimer},
}};

inline constexpr std::array<std::string_view, 6> kAnswerWords{"X", "R", "A", "ANS", "ANSWER", "RESULT"};
inline constexpr std::array<std::string_view, 3> kClearWords{"CL", "CS", "CLS"};
inline constexpr std::array<std::string_view, 2> kExchangeRateWords{"?E", "? E"};

// The help subject a reply asks for, if any.
std::optional<HelpSubject> HelpWordSubject(std::string_view reply);

// Whether a line is one of the dialogue's own commands at "CONVERT WHAT?"
// (a reuse word, "'", "=", a clear word, an exit character, or nothing),
// or at "CONVERT TO?" ("'", "=", a clear word, an exit character or word,
// a help word, the exchange-rate word): meaningful only in a dialogue.
bool IsQuantityCommand(std::string_view line);
bool IsTargetCommand(std::string_view line);

// Whether the reply converted to capitals is one of the words (written in
// capitals). The letters are compared one by one: no upper-case copy of the
// reply is made.
template <std::size_t N>
constexpr bool IsOneOf(std::string_view reply, const std::array<std::string_view, N>& words) {
  for (auto word : words) {
    if (termtext::EqualsUpper(reply, word)) return true;
  }
  return false;
}

}  // namespace tambrell
