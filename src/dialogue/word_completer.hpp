// The words that Tab completes at the prompts: unit names (also behind any
// number of metric prefixes), accepted spellings and command words.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/completer.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

// A word that finishes a typed word: `shown`, as the tables write it, of
// which the first `typedLength` characters are already typed; `command`
// for a command word (HELP, EXIT, ...) rather than a unit word.
struct WordEnding {
  std::string_view shown;
  std::size_t typedLength;
  bool command = false;
};

class WordCompleter final : public Completer {
 public:
  // `spellings`: further accepted spellings, in capitals.
  WordCompleter(const UnitDatabase& units, const std::vector<std::string_view>& spellings);
  std::vector<std::string> Candidates(std::string_view word) const override;
  // The words that finish `word` for a shell, where a completed word gets
  // its blank: unlike Tab at a prompt, a word typed in full is among them,
  // and every "_" is skipped, as the units reader skips it. Same order as
  // Candidates.
  std::vector<WordEnding> Endings(std::string_view word) const;

 private:
  struct Word {
    std::string upper;
    std::string shown;
    bool command = false;
  };
  // Matches the start of `rest` against every word; shortest words first so
  // that cycling reaches the common units early.
  void Collect(std::string_view typedPrefix, std::string_view rest, std::vector<std::string>& out) const;

  std::vector<Word> words_;                // unit names, spellings, command words
  std::vector<std::string> longPrefixes_;  // "KILO", "MEGA", ... in capitals
};

// Builds its word list at the first Tab, so that start-up does not pay for
// a comfort that many runs never use.
class LazyWordCompleter final : public Completer {
 public:
  explicit LazyWordCompleter(const UnitDatabase& units) : units_(units) {}
  std::vector<std::string> Candidates(std::string_view word) const override;
  std::vector<WordEnding> Endings(std::string_view word) const;

 private:
  const WordCompleter& Words() const;

  const UnitDatabase& units_;
  mutable std::unique_ptr<WordCompleter> words_;
};

}  // namespace tambrell
