#include "app/shell_completion.hpp"

#include <algorithm>
#include <set>

#include "app/command_line.hpp"
#include "app/word_completer.hpp"
#include "console/ascii.hpp"

namespace tambrell {
namespace {

constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
constexpr char AsciiLower(char c) { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

enum class LetterCase { Capitals, Small, AsWritten };

LetterCase CaseOf(std::string_view typed) {
  const bool capitals = std::any_of(typed.begin(), typed.end(), IsCapital);
  const bool small = std::any_of(typed.begin(), typed.end(), IsSmall);
  if (!small) return LetterCase::Capitals;
  return capitals ? LetterCase::AsWritten : LetterCase::Small;
}

// `shown` (a unit name as its record spells it, or a word the tables hold in
// capitals) in the letter case `wanted`.
std::string InCase(std::string_view shown, LetterCase wanted) {
  std::string text(shown);
  const bool heldInCapitals = std::none_of(text.begin(), text.end(), IsSmall);
  const bool lowerAll = wanted == LetterCase::Small || (wanted == LetterCase::AsWritten && heldInCapitals);
  if (wanted == LetterCase::Capitals) {
    text = AsciiUpper(text);
  } else if (lowerAll) {
    // A capitals-only word written as a name keeps its first letter a capital.
    const std::size_t from = wanted == LetterCase::AsWritten ? 1 : 0;
    std::transform(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                   text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), AsciiLower);
  }
  return text;
}

}  // namespace

std::vector<std::string> ShellCompletions(const UnitDatabase& units, std::string_view word) {
  std::vector<std::string> completions;
  if (word.starts_with('-')) {
    for (const std::string_view name : OptionNames()) {
      if (name.starts_with(word)) completions.emplace_back(name);
    }
    return completions;
  }
  // Tab completes nothing before the cursor, so neither does this.
  if (word.empty()) return completions;
  const LetterCase wanted = CaseOf(word);
  std::set<std::string> offered;  // in capitals: one of each, whichever way it was reached
  const LazyWordCompleter words(units);  // the endings point into its tables
  for (const WordEnding& ending : words.Endings(word)) {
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
