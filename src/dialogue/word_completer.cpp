/*
 * Finds the words that can finish a partly typed one, for Tab at a prompt and for a shell. The
 * constructor gathers one list without duplicates, and both searches match against it in capitals,
 * first the whole word and then what is left behind each leading metric prefix. LazyWordCompleter
 * puts off building that list until the first request and then passes requests on.
 */
#include "dialogue/word_completer.hpp"

#include <algorithm>
#include <array>

#include "console/ascii.hpp"
#include "engine/engine.hpp"
#include "units/spelling_table.hpp"

namespace tambrell {
namespace {

// Words of the dialogue that are no unit; the scale words come from the
// engine's table.
constexpr std::array<std::string_view, 8> kCommandWords{"PER", "HELP", "EXIT", "END", "CLS", "ANSWER", "RESULT", "HELP2"};

}  // namespace

WordCompleter::WordCompleter(const UnitDatabase& units, const std::vector<std::string_view>& spellings) {
  auto add = [this](std::string_view shown, bool command) {
    std::string upper = AsciiUpper(shown);
    // The first entry of a spelling wins and keeps its shown form and command flag, so the order
    // of the loops below sets the precedence: unit names come before command words.
    const bool known = std::any_of(words_.begin(), words_.end(), [&](const Word& w) { return w.upper == upper; });
    if (!known) words_.push_back(Word{std::move(upper), std::string(shown), command});
  };
  for (const auto& unit : units.units) add(unit.name, false);
  for (auto spelling : spellings) add(spelling, false);
  for (auto command : kCommandWords) add(command, true);
  for (auto scale : SpelledScaleWords()) add(scale, false);
  // Stable, so words of equal length keep the order in which they were added.
  std::stable_sort(words_.begin(), words_.end(),
                   [](const Word& a, const Word& b) { return a.upper.size() < b.upper.size(); });
  for (const auto& prefix : units.prefixes) {
    // Candidates and Endings move forward by the size of the prefix found, so an empty entry here
    // would keep them from ending.
    if (prefix.length >= 3) longPrefixes_.emplace_back(prefix.upperSpelling);
  }
}

void WordCompleter::Collect(std::string_view typedPrefix, std::string_view rest,
                            std::vector<std::string>& out) const {
  const std::string upperRest = AsciiUpper(rest);
  for (const auto& word : words_) {
    // Strictly longer, so a word typed in full is not offered again. An empty rest matches every
    // word.
    if (word.upper.size() > upperRest.size() && StartsWith(word.upper, upperRest)) {
      out.push_back(std::string(typedPrefix) + word.shown);
    }
  }
}

std::vector<std::string> WordCompleter::Candidates(std::string_view word) const {
  std::vector<std::string> out;
  Collect({}, word, out);
  // Metric prefixes in front of a unit, each optionally followed by "_".
  std::size_t start = 0;
  // For "KILO_ME" the first pass strips KILO and the "_", then collects words that begin with ME
  // and puts "KILO_" before them as typed.
  while (true) {
    const std::string upper = AsciiUpper(word.substr(start));
    const auto prefix = std::find_if(longPrefixes_.begin(), longPrefixes_.end(),
                                     [&](const std::string& p) { return StartsWith(upper, p); });
    if (prefix == longPrefixes_.end()) break;
    start += prefix->size();
    if (start < word.size() && word[start] == '_') ++start;
    // Without this stop, a bare prefix would offer the whole list behind it.
    if (start >= word.size()) break;
    Collect(word.substr(0, start), word.substr(start), out);
  }
  return out;
}

std::vector<WordEnding> WordCompleter::Endings(std::string_view word) const {
  std::string letters = AsciiUpper(word);
  std::erase(letters, '_');
  std::vector<WordEnding> out;
  // The whole word, then what follows each metric prefix in front of it.
  std::string_view rest = letters;
  while (!rest.empty()) {
    for (const auto& candidate : words_) {
      // The length counts only the part behind the prefixes, without "_": "KILO_ME" gives 2 for a
      // word found by ME. The shown view points into words_, so it must not outlive this
      // completer.
      if (StartsWith(candidate.upper, rest)) out.push_back(WordEnding{candidate.shown, rest.size(), candidate.command});
    }
    const auto prefix = std::find_if(longPrefixes_.begin(), longPrefixes_.end(),
                                     [&](const std::string& p) { return StartsWith(rest, p); });
    if (prefix == longPrefixes_.end()) break;
    rest.remove_prefix(prefix->size());
  }
  return out;
}

// The list is never rebuilt, so the units must be loaded before the first call. The views in
// spellings are needed only during construction, as the words are copied.
const WordCompleter& LazyWordCompleter::Words() const {
  if (!words_) {
    std::vector<std::string_view> spellings;
    for (const auto& row : SpellingTable()) spellings.push_back(row.spelling);
    words_ = std::make_unique<WordCompleter>(units_, spellings);
  }
  return *words_;
}

std::vector<std::string> LazyWordCompleter::Candidates(std::string_view word) const {
  return Words().Candidates(word);
}

std::vector<WordEnding> LazyWordCompleter::Endings(std::string_view word) const { return Words().Endings(word); }

}  // namespace tambrell
