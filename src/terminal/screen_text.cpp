#include "terminal/screen_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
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

// Eight glyphs from `at` as one word.
std::uint64_t EightAt(const RowGlyphs& glyphs, std::size_t at) {
  std::uint64_t word;
  std::memcpy(&word, glyphs.data() + at, sizeof word);
  return word;
}

constexpr std::uint64_t kEightBlanks = 0x2020202020202020;

// Copies `count` bytes from `from` in whole blocks of sixteen: both sides
// have room for the rounded-up count.
char* CopyBlocks(char* out, const void* from, std::size_t count) {
  const auto* bytes = static_cast<const char*>(from);
  for (std::size_t i = 0; i < count; i += kRowWriteSlack) std::memcpy(out + i, bytes + i, kRowWriteSlack);
  return out + count;
}

// The length of a printable ASCII row without its trailing blanks: found
// eight glyphs at a time.
std::size_t AsciiTextLength(const RowGlyphs& glyphs) {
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
  return end;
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

// Any glyphs, without the trailing ones that show as blanks, written at
// `out` (room for kMostRowBytes + 1 bytes). Printable ASCII is copied eight
// glyphs at a time; only the glyphs beyond it are looked up. (These word and
// block copies spare the common row a table look-up per glyph:
// bench/README.md.)
char* WriteGlyphs(char* out, const RowGlyphs& glyphs) {
  std::size_t end = glyphs.size();
  while (end >= 8 && EightAt(glyphs, end - 8) == kEightBlanks) end -= 8;
  while (end > 0 && kCp437ToUnicode[glyphs[end - 1]] == U' ') --end;
  // Each table entry is stored whole (four bytes, its length byte among
  // them), one store per glyph; the next glyph overwrites the bytes beyond
  // its length.
  static_assert(sizeof(Utf8Glyph) == 4);
  char* next = out;
  std::size_t i = 0;
  while (i < end) {
    if (end - i >= 8) {
      const std::uint64_t eight = EightAt(glyphs, i);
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
  return next;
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
  char text[kMostRowBytes + kRowWriteSlack];
  const RowGlyphs& glyphs = row.glyphs;
  const char* end = IsPrintableAscii(glyphs) ? CopyBlocks(text, glyphs.data(), AsciiTextLength(glyphs))
                                             : WriteGlyphs(text, glyphs);
  out.append(text, static_cast<std::size_t>(end - text));
}

std::string RowAsPlainText(const ScreenRow& row) {
  std::string text;
  AppendRowAsPlainText(text, row);
  return text;
}

char* PlainRowWriter::Write(char* out, const ScreenRow& row) {
  const RowGlyphs& glyphs = row.glyphs;
  if (IsPrintableAscii(glyphs)) return CopyBlocks(out, glyphs.data(), AsciiTextLength(glyphs));
  ++uses_;
  Remembered* oldest = &remembered_.front();
  for (Remembered& remembered : remembered_) {
    // The first eight glyphs tell most rows apart without a full comparison.
    if (remembered.lastUse != 0 && EightAt(remembered.glyphs, 0) == EightAt(glyphs, 0) &&
        remembered.glyphs == glyphs) {
      remembered.lastUse = uses_;
      return CopyBlocks(out, remembered.text.data(), remembered.length);
    }
    if (remembered.lastUse < oldest->lastUse) oldest = &remembered;
  }
  oldest->glyphs = glyphs;
  oldest->length = static_cast<std::size_t>(WriteGlyphs(oldest->text.data(), glyphs) - oldest->text.data());
  oldest->lastUse = uses_;
  return CopyBlocks(out, oldest->text.data(), oldest->length);
}

void PlainRowWriter::Append(std::string& out, const ScreenRow& row) {
  char text[kMostRowBytes + kRowWriteSlack];
  out.append(text, static_cast<std::size_t>(Write(text, row) - text));
}

int ClosingRowCount(const Screen& screen) {
  int count = screen.CursorRow() - 1;
  for (int row = kScreenRows; row > count; --row) {
    if (!RowAsPlainText(screen.Row(row)).empty()) return row;
  }
  return count;
}

std::string CellsAsColouredText(const ScreenCells& cells, std::size_t rowCount) {
  std::string text;
  for (const auto& row : std::span(cells).first(std::min(rowCount, cells.size()))) {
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
