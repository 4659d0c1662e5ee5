// The screen as text: plain UTF-8 rows for transcripts, and the whole screen
// with colour escapes for leaving the last screen on a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>

#include "console/screen.hpp"

namespace tambrell {

using ScreenCells = std::array<ScreenRow, kScreenRows>;

ScreenCells CellsOf(const Screen& screen);

// A row's glyphs in UTF-8, without trailing blanks.
std::string RowAsPlainText(const ScreenRow& row);
void AppendRowAsPlainText(std::string& out, const ScreenRow& row);

// The longest text of one row: three bytes for every glyph.
inline constexpr std::size_t kMostRowBytes = kScreenColumns * 3;
// What a writer may touch past the text it writes: it copies whole blocks of
// sixteen bytes.
inline constexpr std::size_t kRowWriteSlack = 16;

// AppendRowAsPlainText for a stream of rows. It keeps the last few rows
// with glyphs beyond ASCII together with their text: such rows (rules,
// frames, prompts) come back again and again, and comparing 80 glyphs costs
// far less than converting them (bench/README.md).
class PlainRowWriter {
 public:
  // Writes the row's text at `out`, which must have room for kMostRowBytes +
  // kRowWriteSlack bytes; returns the end of the text.
  char* Write(char* out, const ScreenRow& row);
  void Append(std::string& out, const ScreenRow& row);

 private:
  struct Remembered {
    RowGlyphs glyphs{};
    std::array<char, kMostRowBytes + kRowWriteSlack> text{};
    std::size_t length = 0;
    std::uint64_t lastUse = 0;  // 0: never used
  };
  std::array<Remembered, 4> remembered_{};
  std::uint64_t uses_ = 0;
};

// The first `rowCount` rows in full with SGR colour escapes (bright
// foregrounds as 90-97; backgrounds are never bright), each row ending with
// a reset and CR LF.
std::string CellsAsColouredText(const ScreenCells& cells, std::size_t rowCount = kScreenRows);

// The rows of a closing screen worth keeping: those above the cursor (the
// banner and the empty line after it), or up to the last row with text if
// that is lower.
int ClosingRowCount(const Screen& screen);

}  // namespace tambrell
