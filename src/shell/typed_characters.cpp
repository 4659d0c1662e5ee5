#include "shell/typed_characters.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "console/utf8.hpp"

namespace tambrell {
namespace {

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Characters that change how the text around them is shown (direction
// marks, joiners, variation selectors, specials) are named only by number.
bool ShowsItself(char32_t c) {
  return !(c >= 0x2000 && c <= 0x206F) && !(c >= 0xFE00 && c <= 0xFE0F) && !(c >= 0xFFF0 && c <= 0xFFFF) &&
         c < 0xE0000;
}

std::variant<std::string, CharacterRefusal> InputCharacters(std::string_view utf8, std::string_view name,
                                                            bool onlyTyped) {
  // Most requests are printable ASCII throughout, which is typed as it stands.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) return std::string(utf8);
  std::string typed;
  typed.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    const std::optional<char32_t> decoded = DecodeStrictUtf8(utf8, pos);
    if (!decoded) return CharacterRefusal{std::string(name) + " holds a byte that is not UTF-8"};
    const char32_t c = *decoded;
    if (c == '\t') {
      typed.push_back(' ');
    } else if (c >= 0x20 && c < 0x7F) {
      typed.push_back(static_cast<char>(c));
    } else if (IsControl(c)) {
      return CharacterRefusal{std::string(name) + " holds the control character " + CodePoint(c) +
                              ", which a request cannot hold"};
    } else if (!onlyTyped && ShowsItself(c) && IsInertCharacter(c)) {
      typed.append(utf8.substr(start, pos - start));
    } else {
      // The units, numbers and signs of the dialogue are all written in
      // ASCII; a character outside it would be dropped or taken for an
      // unknown unit.
      const std::string shown = ShowsItself(c) && IsInertCharacter(c)
                                    ? "'" + std::string(utf8.substr(start, pos - start)) + "' (" + CodePoint(c) + ")"
                                    : "the character " + CodePoint(c);
      return CharacterRefusal{shown + " in " + std::string(name) +
                              " is not a character of the dialogue: write units by their names and numbers with "
                              "ASCII digits and signs (m^3, micro_metres, 20 C F)"};
    }
  }
  return typed;
}

}  // namespace

std::variant<std::string, CharacterRefusal> OperandCharacters(std::string_view utf8, std::string_view name) {
  return InputCharacters(utf8, name, false);
}

std::variant<std::string, CharacterRefusal> TypedCharacters(std::string_view utf8, std::string_view name) {
  return InputCharacters(utf8, name, true);
}

}  // namespace tambrell
