// The exact spellings tried after every rewriting rule: abbreviations,
// symbols and set phrases, each with the name it stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "units/spelling_flags.hpp"
#include "units/spelling_questions.hpp"

namespace tambrell {

enum class EndingChange : std::uint8_t { Unchanged, Empty, S };

// Row marks, combined with |.
inline constexpr std::uint8_t kCurrencyMark = 1;        // sets CurrencyFlag
inline constexpr std::uint8_t kFixedFormMark = 2;       // sets FixedFormFlag
inline constexpr std::uint8_t kLeadingLettersMark = 4;  // matches a term that starts with it

struct SpellingRow {
  std::string_view spelling;  // upper case
  std::string_view name;      // empty: the term stays as typed
  EndingChange ending = EndingChange::Unchanged;
  std::uint8_t marks = 0;
  Question question = Question::None;  // asked instead of naming a unit
};

inline constexpr std::size_t kSpellingRowCount = 217;

// All rows in the order they are tried.
std::span<const SpellingRow> SpellingTable();

// The index of the first row (in table order) that the term matches,
// ignoring case, or -1. Uses a sorted index, not a scan.
int FindSpelling(std::string_view term);

// Sets the term, the ending and the flags as the row says; returns the
// question the row leads to (Question::None for most rows).
Question ApplySpelling(const SpellingRow& row, std::string& term, SpellingFlags& flags);

}  // namespace tambrell
