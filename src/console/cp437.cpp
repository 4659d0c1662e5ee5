/*
 * Converts run-time text between code page 437 and UTF-8 with the header's tables and decoder.
 * Towards UTF-8 every byte yields a glyph; typed text is filtered instead, so malformed bytes,
 * which decode to U+FFFD, simply vanish.
 */
#include "console/cp437.hpp"

namespace tambrell {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // For é (U+00E9) the lead byte is 0xC0 | 3 = 0xC3 and the next 0x80 | 0x29 = 0xA9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char byte : cp437) AppendGlyphUtf8(out, static_cast<std::uint8_t>(byte));
  return out;
}

std::string TypedFromUtf8(std::string_view utf8) {
  std::string typed;
  typed.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Printable ASCII is the same byte in both: a run of it in one piece.
    const std::size_t plain = pos;
    while (pos < utf8.size() && utf8[pos] >= 0x20 && utf8[pos] < 0x7F) ++pos;
    typed.append(utf8.substr(plain, pos - plain));
    // DecodeUtf8 reads the byte at pos unchecked, so stop when the run reached the end.
    if (pos == utf8.size()) break;
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c >= 0x20 && c < 0x7F) {
      typed.push_back(static_cast<char>(c));
    } else if (const auto byte = UnicodeToCp437(c); byte && *byte >= 0x80) {
      // The 0x80 bound also drops glyphs of the low range: ♥ maps to 0x03, which would read as a
      // control character.
      typed.push_back(static_cast<char>(*byte));
    }
  }
  return typed;
}

}  // namespace tambrell
