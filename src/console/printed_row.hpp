// A row of output as a value: what the engine answers with, printed on the
// screen by the dialogue and written as a line by the command line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace tambrell {

// The pieces of one row, code page 437, in order. On the screen each piece
// is printed on its own (a piece that does not fit in the rest of a row
// starts on the next one), the last with a line end.
class PrintedRow {
 public:
  PrintedRow& Add(std::string_view piece) {
    if (ends_.empty()) {
      // A row is about a screen row wide, of a few pieces: its room at once,
      // not grown piece by piece.
      text_.reserve(kScreenColumns);
      ends_.reserve(kPiecesReserved);
    }
    text_.append(piece);
    ends_.push_back(text_.size());
    return *this;
  }
  // Empties the row, keeping its room for the next one.
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  // All pieces as one text.
  const std::string& Text() const { return text_; }
  std::size_t PieceCount() const { return ends_.size(); }
  std::string_view Piece(std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }

 private:
  static constexpr std::size_t kPiecesReserved = 8;

  std::string text_;
  std::vector<std::size_t> ends_;  // where each piece ends in text_
};

inline void PrintRow(Console& console, const PrintedRow& row) {
  const std::size_t count = row.PieceCount();
  for (std::size_t i = 0; i + 1 < count; ++i) console.Print(row.Piece(i));
  console.PrintLine(count == 0 ? std::string_view{} : row.Piece(count - 1));
}

}  // namespace tambrell
