// Case-blind comparisons of a unit term with upper-case rule words.
//
// The term is never copied or upper-cased as a whole: each comparison folds
// a to z of the term on the fly, so resolving a term allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/ascii.hpp"

namespace tambrell::casefold {

// Only a to z fold; every other byte (digits, $, |, CP437 letters) is itself.
using tambrell::AsciiUpper;

// `word` is upper case in all of these.
using tambrell::EndsWithUpper;
using tambrell::EqualsUpper;
using tambrell::StartsWithUpper;

// FNV-1a of the text in capitals, for hash indexes searched case-blind.
constexpr std::uint32_t UpperHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(AsciiUpper(c))) * 16777619u;
  return hash;
}

// True when the word has no lower-case letter, so that it can ever match.
constexpr bool IsUpperWord(std::string_view word) {
  for (char c : word) {
    if (c >= 'a' && c <= 'z') return false;
  }
  return true;
}

// Calls `visit` with each blank-separated word of `words` until it returns
// true; reports whether one did.
template <typename Visit>
constexpr bool AnyWord(std::string_view words, Visit visit) {
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    if (visit(words.substr(0, blank))) return true;
    if (blank == std::string_view::npos) break;
    words.remove_prefix(blank + 1);
  }
  return false;
}

}  // namespace tambrell::casefold
