#include "shell/shell_completion.hpp"

#include <algorithm>
#include <set>

#include "shell/command_line.hpp"
#include "dialogue/word_completer.hpp"
#include "console/ascii.hpp"
#include "console/utf8.hpp"

namespace tambrell {
namespace {

// ";" between the units of a mixed target, "/" between two units (PER).
constexpr std::string_view kUnitSeparators = ";/";

constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

enum class LetterCase { Capitals, Small, AsWritten };

LetterCase CaseOf(std::string_view typed) {
  const bool capitals = std::any_of(typed.begin(), typed.end(), IsCapital);
  const bool small = std::any_of(typed.begin(), typed.end(), IsSmall);
  if (!small) return LetterCase::Capitals;
  return capitals ? LetterCase::AsWritten : LetterCase::Small;
}

void LowerFrom(std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) text[i] = AsciiLower(text[i]);
}

// `shown` (a unit name as its record spells it, or a word the tables hold in
// capitals) in the letter case `wanted`.
std::string InCase(std::string_view shown, LetterCase wanted) {
  std::string text(shown);
  switch (wanted) {
    case LetterCase::Capitals: return AsciiUpper(text);
    case LetterCase::Small: LowerFrom(text, 0); break;
    case LetterCase::AsWritten:
      // A word held only in capitals is written as a name: one capital first.
      if (std::none_of(text.begin(), text.end(), IsSmall)) LowerFrom(text, 1);
      break;
  }
  return text;
}

}  // namespace

std::vector<std::string> ShellCompletions(const UnitDatabase& units, std::string_view word) {
  std::vector<std::string> completions;
  // Each candidate repeats the word as typed: a word that is not well-formed
  // text free of control characters is offered nothing.
  if (InertText(word) != word) return completions;
  if (word.starts_with('-')) {
    for (const std::string_view name : OptionNames()) {
      if (name.starts_with(word)) completions.emplace_back(name);
    }
    return completions;
  }
  // In a mixed target (feet;inches) and around a slash (km/h) the unit
  // being typed is the part after the last separator; what stands before
  // it is kept as typed, and no command word can follow a separator.
  const std::size_t separator = word.find_last_of(kUnitSeparators);
  const bool afterSeparator = separator != std::string_view::npos;
  const std::string_view unit = afterSeparator ? word.substr(separator + 1) : word;
  // Tab completes nothing before the cursor, so neither does this.
  if (unit.empty()) return completions;
  const LetterCase wanted = CaseOf(unit);
  std::set<std::string> offered;  // in capitals: one of each, whichever way it was reached
  const LazyWordCompleter words(units);  // the endings point into its tables
  for (const WordEnding& ending : words.Endings(unit)) {
    if (afterSeparator && ending.command) continue;
    std::string completion = std::string(word) + InCase(ending.shown, wanted).substr(ending.typedLength);
    if (offered.insert(AsciiUpper(completion)).second) completions.push_back(std::move(completion));
  }
  return completions;
}

int PrintCompletions(std::string_view word, std::FILE* out) {
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  for (const std::string& completion : ShellCompletions(units, word)) {
    std::fwrite(completion.data(), 1, completion.size(), out);
    std::fputc('\n', out);
  }
  return 0;
}

}  // namespace tambrell
