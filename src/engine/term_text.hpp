// Case-blind tests on unit terms. Users type in any case; the rules compare
// the term in capitals (a to z become A to Z, every other byte stays).
#pragma once

#include <cstddef>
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

}  // namespace tambrell::termtext
