// Case-blind tests on unit terms. Users type in any case; the rules compare
// the term in capitals (a to z become A to Z, every other byte stays).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/ascii.hpp"

namespace tambrell::termtext {

constexpr char Upper(char c) { return AsciiUpper(c); }
using tambrell::EndsWithUpper;
using tambrell::EqualsUpper;
using tambrell::StartsWithUpper;

// Replaces the whole of `text`. Assigning a literal directly trips a false
// -Wrestrict warning of GCC 12 in optimised builds.
inline void SetText(std::string& text, std::string_view value) {
  text.clear();
  text.append(value);
}

// How a rule tests a term.
enum class Test {
  Exact,      // the whole term is the word
  Prefix,     // the term begins with the word
  Suffix,     // the term ends with the word
  NotSuffix,  // the term does not end with the word
  Always,
};

constexpr bool Holds(Test test, std::string_view text, std::string_view upperWord) {
  switch (test) {
    case Test::Exact:
      return EqualsUpper(text, upperWord);
    case Test::Prefix:
      return StartsWithUpper(text, upperWord);
    case Test::Suffix:
      return EndsWithUpper(text, upperWord);
    case Test::NotSuffix:
      return !EndsWithUpper(text, upperWord);
    case Test::Always:
      return true;
  }
  return false;
}

// For the first and the last letter of a term (in capitals), the rules of a
// table whose test could hold, one bit per rule (at most 32 rules). A pass
// over the table then tests only the rules in both sets; the others cannot
// hold, so the outcome is that of testing every rule in order.
// Kept for speed: without it a conversion costs 3,000 more instructions
// (37.2 M instead of 31.2 M for 2,000 conversions), which takes the
// throughput below ten times that of `units`.
class RuleLetters {
 public:
  constexpr void Add(std::size_t rule, Test test, std::string_view upperWord) {
    const std::uint32_t bit = std::uint32_t{1} << rule;
    const bool first = !upperWord.empty() && (test == Test::Exact || test == Test::Prefix);
    const bool last = !upperWord.empty() && (test == Test::Exact || test == Test::Suffix);
    for (std::size_t c = 0; c < 256; ++c) {
      if (!first || c == static_cast<unsigned char>(upperWord.front())) byFirst_[c] |= bit;
      if (!last || c == static_cast<unsigned char>(upperWord.back())) byLast_[c] |= bit;
    }
  }

  constexpr std::uint32_t Candidates(std::string_view text) const {
    if (text.empty()) return ~std::uint32_t{0};  // rare: every rule is tested
    return byFirst_[static_cast<unsigned char>(Upper(text.front()))] &
           byLast_[static_cast<unsigned char>(Upper(text.back()))];
  }

 private:
  std::array<std::uint32_t, 256> byFirst_{};
  std::array<std::uint32_t, 256> byLast_{};
};

// The first of `candidates` from rule `from` on (32 when none is left), so
// that a pass steps from candidate to candidate.
constexpr std::size_t NextCandidate(std::uint32_t candidates, std::size_t from) {
  const std::uint32_t ahead = from < 32 ? candidates & (~std::uint32_t{0} << from) : 0;
  return ahead == 0 ? 32 : static_cast<std::size_t>(std::countr_zero(ahead));
}

}  // namespace tambrell::termtext
