// Case conversion as the dialogue compares words: a to z only.
#pragma once

#include <string>
#include <string_view>

namespace tambrell {

constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
constexpr bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Case-blind tests against a word written in capitals; the text is folded
// on the fly and never copied.
constexpr bool EqualsUpper(std::string_view text, std::string_view upperWord) {
  if (text.size() != upperWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upperWord[i]) return false;
  }
  return true;
}
constexpr bool StartsWithUpper(std::string_view text, std::string_view upperWord) {
  return text.size() >= upperWord.size() && EqualsUpper(text.substr(0, upperWord.size()), upperWord);
}
constexpr bool EndsWithUpper(std::string_view text, std::string_view upperWord) {
  return text.size() >= upperWord.size() && EqualsUpper(text.substr(text.size() - upperWord.size()), upperWord);
}

}  // namespace tambrell
