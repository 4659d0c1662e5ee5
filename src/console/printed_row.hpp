// A row of output as a value: what the engine answers with, printed on the
// screen by the dialogue and written as a line by the command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace tambrell {

// The pieces of one row, code page 437, in order. On the screen each piece
// is printed on its own (a piece that does not fit in the rest of a row
// starts on the next one), the last with a line end.
struct PrintedRow {
  std::vector<std::string> pieces;

  PrintedRow& Add(std::string_view piece) {
    pieces.emplace_back(piece);
    return *this;
  }
  // All pieces as one text.
  std::string Text() const {
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
  }
};

inline void PrintRow(Console& console, const PrintedRow& row) {
  for (std::size_t i = 0; i + 1 < row.pieces.size(); ++i) console.Print(row.pieces[i]);
  console.PrintLine(row.pieces.empty() ? std::string_view{} : std::string_view(row.pieces.back()));
}

}  // namespace tambrell
