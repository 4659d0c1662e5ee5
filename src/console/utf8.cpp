/*
 * Turns outside bytes into code points and replaces what a terminal should not be given. InertText
 * walks the text with DecodeStrictUtf8, which moves the position only on success, and asks
 * IsInertCharacter about each decoded character.
 */
#include "console/utf8.hpp"

namespace tambrell {

std::optional<char32_t> DecodeStrictUtf8(std::string_view text, std::size_t& pos) {
  // The caller keeps pos below text.size(); there is no check for an empty rest.
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they are refused here.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (pos + length > text.size()) return std::nullopt;
  // Keeps the lead byte's payload: five bits for length 2, four for 3, three for 4.
  char32_t c = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[pos + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; F4 90 80 80 gives 0x110000,
  // past the last code point.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

bool IsInertCharacter(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool separator = c == 0x2028 || c == 0x2029;
  const bool bidirectional = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return !control && !separator && !bidirectional;
}

std::string InertText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto c = DecodeStrictUtf8(text, pos);
    // A byte that begins no well-formed character may be a control to a
    // terminal that reads another encoding: it goes, one "?" for each.
    if (!c) {
      shown += '?';
      ++pos;
    } else if (!IsInertCharacter(*c)) {
      shown += '?';
    } else {
      shown.append(text.substr(start, pos - start));
    }
  }
  return shown;
}

}  // namespace tambrell
