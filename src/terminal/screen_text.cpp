#include "terminal/screen_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "console/cp437.hpp"
#include "terminal/palette.hpp"

namespace tambrell {
namespace {

// The glyphs are tested as a whole: this plain loop over a row is vectorised
// by the compiler, and most rows hold printable ASCII only, which is its own
// UTF-8.
bool IsPrintableAscii(const RowGlyphs& glyphs) {
  std::uint8_t lowest = 0xFF;
  std::uint8_t highest = 0;
  for (const std::uint8_t glyph : glyphs) {
    lowest = std::min(lowest, glyph);
    highest = std::max(highest, glyph);
  }
  return lowest >= 0x20 && highest < 0x7F;
}

// Printable ASCII without its trailing blanks: eight at a time, then one at
// a time.
// Eight glyphs from `at` as one word.
std::uint64_t EightAt(const RowGlyphs& glyphs, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, glyphs.data() + at, sizeof word);
  return word;
}

constexpr std::uint64_t kEightBlanks = 0x2020202020202020;

void AppendAsciiGlyphs(std::string& out, const RowGlyphs& glyphs) {
  std::size_t end = glyphs.size();
  while (end >= 8 && EightAt(glyphs, end - 8) == kEightBlanks) end -= 8;
  if (end >= 8) {
    // The last glyph that is not a blank is the highest byte of the word
    // that differs from a blank (the word is read little-endian).
    const std::uint64_t differs = EightAt(glyphs, end - 8) ^ kEightBlanks;
    if constexpr (std::endian::native == std::endian::little) {
      end -= static_cast<std::size_t>(std::countl_zero(differs)) / 8;
    } else {
      while (glyphs[end - 1] == ' ') --end;
    }
  }
  out.append(reinterpret_cast<const char*>(glyphs.data()), end);
}

// True when all eight glyphs packed in `w` are printable ASCII (0x20 to
// 0x7E), which is its own UTF-8. A glyph of 0x80 or more has its high bit
// set; one below 0x20 sets it when 0x20 is taken away, and 0x7F when 1 is
// added. A borrow or carry between glyphs only ever starts at a glyph that
// fails already.
constexpr bool EightPrintable(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  return ((w | (w - 0x20 * kOnes) | (w + kOnes)) & kHighBits) == 0;
}

// Any glyphs, without the trailing ones that show as blanks. Printable
// ASCII is copied eight glyphs at a time; only the glyphs beyond it are
// looked up.
void AppendGlyphs(std::string& out, const RowGlyphs& glyphs) {
  std::size_t end = glyphs.size();
  while (end >= 8 && EightAt(glyphs, end - 8) == kEightBlanks) end -= 8;
  while (end > 0 && kCp437ToUnicode[glyphs[end - 1]] == U' ') --end;
  // Every glyph takes at most three bytes. Each table entry is stored whole
  // (four bytes, its length byte among them), one store per glyph; the next
  // glyph overwrites the bytes beyond its length.
  static_assert(sizeof(Utf8Glyph) == 4);
  char text[kScreenColumns * 3 + 1];
  char* next = text;
  std::size_t i = 0;
  while (i < end) {
    if (end - i >= 8) {
      std::uint64_t eight;
      std::memcpy(&eight, glyphs.data() + i, sizeof eight);
      if (EightPrintable(eight)) {
        std::memcpy(next, &eight, sizeof eight);
        next += sizeof eight;
        i += sizeof eight;
        continue;
      }
    }
    const Utf8Glyph& utf8 = kCp437Utf8[glyphs[i++]];
    std::memcpy(next, &utf8, sizeof utf8);
    next += utf8.length;
  }
  out.append(text, static_cast<std::size_t>(next - text));
}

std::string SgrFor(std::uint8_t attribute) {
  const int fg = AnsiColour(ForegroundOf(attribute));
  const int bg = AnsiColour(BackgroundOf(attribute));
  std::string sgr = "\x1b[0;";
  sgr += std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8);
  sgr += ';';
  sgr += std::to_string(40 + bg);  // only the three low bits of a background show
  if (BlinksIn(attribute)) sgr += ";5";
  sgr += 'm';
  return sgr;
}

}  // namespace

ScreenCells CellsOf(const Screen& screen) {
  ScreenCells cells;
  for (int row = 1; row <= kScreenRows; ++row) cells[static_cast<std::size_t>(row - 1)] = screen.Row(row);
  return cells;
}

void AppendRowAsPlainText(std::string& out, const ScreenRow& row) {
  const RowGlyphs& glyphs = row.glyphs;
  if (IsPrintableAscii(glyphs)) {
    AppendAsciiGlyphs(out, glyphs);
  } else {
    AppendGlyphs(out, glyphs);
  }
}

std::string RowAsPlainText(const ScreenRow& row) {
  std::string text;
  AppendRowAsPlainText(text, row);
  return text;
}

void PlainRowWriter::Append(std::string& out, const ScreenRow& row) {
  const RowGlyphs& glyphs = row.glyphs;
  if (IsPrintableAscii(glyphs)) {
    AppendAsciiGlyphs(out, glyphs);
    return;
  }
  ++uses_;
  Remembered* oldest = &remembered_.front();
  for (Remembered& remembered : remembered_) {
    // The first eight glyphs tell most rows apart without a full comparison.
    if (remembered.lastUse != 0 && EightAt(remembered.glyphs, 0) == EightAt(glyphs, 0) &&
        remembered.glyphs == glyphs) {
      remembered.lastUse = uses_;
      out += remembered.text;
      return;
    }
    if (remembered.lastUse < oldest->lastUse) oldest = &remembered;
  }
  // Sixteen bytes at a time: compilers copy an array of this size with a
  // string instruction that is slow to start.
  for (std::size_t i = 0; i < glyphs.size(); i += 16) std::memcpy(oldest->glyphs.data() + i, glyphs.data() + i, 16);
  oldest->text.clear();
  AppendGlyphs(oldest->text, glyphs);
  oldest->lastUse = uses_;
  out += oldest->text;
}

std::string CellsAsColouredText(const ScreenCells& cells) {
  std::string text;
  for (const auto& row : cells) {
    int current = -1;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row.attributes[i] != current) {
        current = row.attributes[i];
        text += SgrFor(row.attributes[i]);
      }
      AppendGlyphUtf8(text, row.glyphs[i]);
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace tambrell
