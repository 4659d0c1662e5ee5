// Code page 437: the character set of every screen cell.
//
// Screen texts are byte strings in code page 437. Fixed texts are written in
// the source as UTF-8 and converted at compile time (Cp437Literal), so that a
// text's length in code is its width on the screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

// The Unicode character that each code-page-437 byte shows.
inline constexpr std::array<char32_t, 256> kCp437ToUnicode = {
    // 0x00 - 0x1F: the glyphs of the control range
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20 - 0x7F
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80 - 0xFF
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// The code-page-437 byte that shows a Unicode character, if any. Plain ASCII
// maps to itself (control characters included: callers decide what they mean).
constexpr std::optional<std::uint8_t> UnicodeToCp437(char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  for (std::size_t i = 1; i < 256; ++i) {
    if ((i < 0x20 || i >= 0x7F) && kCp437ToUnicode[i] == c) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence from `text` starting at `pos`; advances `pos`.
// Malformed bytes decode as U+FFFD, one byte at a time.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) {
    ++pos;
    return U'\uFFFD';
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return U'\uFFFD';
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += static_cast<std::size_t>(length);
  return c;
}

// Appends the UTF-8 form of `c` to `out`.
void AppendUtf8(std::string& out, char32_t c);

// The UTF-8 bytes of each code-page-437 glyph, computed once at compile time.
struct Utf8Glyph {
  char bytes[3];
  std::uint8_t length;
};
inline constexpr std::array<Utf8Glyph, 256> kCp437Utf8 = [] {
  std::array<Utf8Glyph, 256> table{};
  for (std::size_t i = 0; i < 256; ++i) {
    const char32_t c = kCp437ToUnicode[i];
    auto& glyph = table[i];
    if (c < 0x80) {
      glyph = {{static_cast<char>(c), 0, 0}, 1};
    } else if (c < 0x800) {
      glyph = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    } else {
      glyph = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))},
               3};
    }
  }
  return table;
}();
inline void AppendGlyphUtf8(std::string& out, std::uint8_t glyph) {
  const auto& utf8 = kCp437Utf8[glyph];
  out.append(utf8.bytes, utf8.length);
}

// A code-page-437 text in UTF-8: every byte as the glyph it shows.
inline std::string Utf8Of(std::string_view cp437) {
  // Room for the longest glyphs first, so that each is written without a
  // check of the room left.
  std::string out(3 * cp437.size(), '\0');
  char* end = out.data();
  for (const char c : cp437) {
    const Utf8Glyph utf8 = kCp437Utf8[static_cast<std::uint8_t>(c)];
    end[0] = utf8.bytes[0];
    end[1] = utf8.bytes[1];
    end[2] = utf8.bytes[2];
    end += utf8.length;
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

// A fixed text converted to code page 437 at compile time. Construct it from
// a UTF-8 string literal; a character without a code-page-437 glyph is a
// compile-time error.
template <std::size_t N>
struct Cp437Literal {
  std::array<char, N> bytes{};
  std::size_t length = 0;

  consteval Cp437Literal(const char (&utf8)[N]) {  // NOLINT: implicit by design
    std::string_view source(utf8, N - 1);
    std::size_t pos = 0;
    while (pos < source.size()) {
      const char32_t c = DecodeUtf8(source, pos);
      const auto byte = UnicodeToCp437(c);
      if (!byte) throw "character without a code-page-437 glyph";
      bytes[length++] = static_cast<char>(*byte);
    }
  }
  constexpr std::string_view view() const { return {bytes.data(), length}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  constexpr std::size_t size() const { return length; }
};

// Shorthand for a fixed text in an expression: Cp("CONVERT WHAT? ").
template <std::size_t N>
consteval Cp437Literal<N> Cp(const char (&utf8)[N]) {
  return Cp437Literal<N>(utf8);
}

// Converts a code-page-437 text to UTF-8 (for transcripts and the terminal).
std::string Cp437ToUtf8(std::string_view cp437);

// A line as typed, from UTF-8: every character the screen can show, as its
// code-page-437 byte; control characters and what the screen cannot show
// are left out, as a keyboard would never give them.
std::string TypedFromUtf8(std::string_view utf8);

}  // namespace tambrell
