// The screen as text: plain UTF-8 rows for transcripts, and the whole screen
// with colour escapes for leaving the last screen on a terminal.
#pragma once

#include <array>
#include <string>

#include "console/screen.hpp"

namespace tambrell {

using ScreenCells = std::array<ScreenRow, kScreenRows>;

ScreenCells CellsOf(const Screen& screen);

// A row's glyphs in UTF-8, without trailing blanks.
std::string RowAsPlainText(const ScreenRow& row);
void AppendRowAsPlainText(std::string& out, const ScreenRow& row);

// Every row in full with SGR colour escapes (bright foregrounds as 90-97;
// backgrounds are never bright), each row ending with a reset and CR LF.
std::string CellsAsColouredText(const ScreenCells& cells);

}  // namespace tambrell
