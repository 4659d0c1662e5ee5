#include "terminal/screen_text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "console/cp437.hpp"
#include "terminal/palette.hpp"

namespace tambrell {
namespace {

// The glyphs are gathered first and tested as a whole: these plain loops
// over a row are vectorised by the compiler, and most rows hold printable
// ASCII only, which is its own UTF-8.
RowGlyphs GlyphsOf(const ScreenRow& row) {
  RowGlyphs glyphs;
  for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i] = row[i].glyph;
  return glyphs;
}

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
void AppendAsciiGlyphs(std::string& out, const RowGlyphs& glyphs) {
  constexpr std::string_view kEightBlanks = "        ";
  std::size_t end = glyphs.size();
  while (end >= 8 && std::memcmp(&glyphs[end - 8], kEightBlanks.data(), 8) == 0) end -= 8;
  while (end > 0 && glyphs[end - 1] == ' ') --end;
  out.append(reinterpret_cast<const char*>(glyphs.data()), end);
}

// Any glyphs, without the trailing ones that show as blanks.
void AppendGlyphs(std::string& out, const RowGlyphs& glyphs) {
  std::size_t end = glyphs.size();
  while (end > 0 && kCp437ToUnicode[glyphs[end - 1]] == U' ') --end;
  // Every glyph takes at most three bytes: make room for all, then cut.
  // Each table entry is stored whole (four bytes, its length byte among
  // them), one store per glyph; the next glyph or the cut overwrites the
  // bytes beyond its length.
  static_assert(sizeof(Utf8Glyph) == 4);
  const std::size_t start = out.size();
  out.resize(start + end * 3 + 1);
  char* next = out.data() + start;
  for (std::size_t i = 0; i < end; ++i) {
    const Utf8Glyph& utf8 = kCp437Utf8[glyphs[i]];
    std::memcpy(next, &utf8, sizeof utf8);
    next += utf8.length;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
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
  const RowGlyphs glyphs = GlyphsOf(row);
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
  const RowGlyphs glyphs = GlyphsOf(row);
  if (IsPrintableAscii(glyphs)) {
    AppendAsciiGlyphs(out, glyphs);
    return;
  }
  ++uses_;
  Remembered* oldest = &remembered_.front();
  for (Remembered& remembered : remembered_) {
    if (remembered.lastUse != 0 && remembered.glyphs == glyphs) {
      remembered.lastUse = uses_;
      out += remembered.text;
      return;
    }
    if (remembered.lastUse < oldest->lastUse) oldest = &remembered;
  }
  oldest->glyphs = glyphs;
  oldest->text.clear();
  AppendGlyphs(oldest->text, glyphs);
  oldest->lastUse = uses_;
  out += oldest->text;
}

std::string CellsAsColouredText(const ScreenCells& cells) {
  std::string text;
  for (const auto& row : cells) {
    int current = -1;
    for (const auto& cell : row) {
      if (cell.attribute != current) {
        current = cell.attribute;
        text += SgrFor(cell.attribute);
      }
      AppendGlyphUtf8(text, cell.glyph);
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace tambrell
