#include "terminal/screen_text.hpp"

#include <cstring>

#include "console/cp437.hpp"
#include "terminal/palette.hpp"

namespace tambrell {
namespace {

char32_t GlyphOf(const Cell& cell) { return kCp437ToUnicode[cell.glyph]; }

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
  std::size_t end = row.size();
  while (end > 0 && GlyphOf(row[end - 1]) == U' ') --end;
  // Every glyph takes at most three bytes: make room for all, then cut.
  const std::size_t start = out.size();
  out.resize(start + end * 3);
  char* next = out.data() + start;
  for (std::size_t i = 0; i < end; ++i) {
    const auto& utf8 = kCp437Utf8[row[i].glyph];
    std::memcpy(next, utf8.bytes, sizeof utf8.bytes);
    next += utf8.length;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
}

std::string RowAsPlainText(const ScreenRow& row) {
  std::string text;
  AppendRowAsPlainText(text, row);
  return text;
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
