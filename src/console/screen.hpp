// The 80 x 25 text screen as a plain value: cells, cursor and current colour.
// It never touches a terminal, so every printing rule is testable directly.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/colour.hpp"

namespace tambrell {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kStatusRow = 25;      // outside the scrolling area
inline constexpr int kLastTextRow = 24;    // rows 1 to 24 scroll
inline constexpr int kPastEndColumn = 81;  // after a character in column 80
// Rows that scrolled off the top stay readable for this many more scrolls.
inline constexpr int kScrolledRowsKept = 72;

struct Cell {
  std::uint8_t glyph = ' ';  // code page 437
  std::uint8_t attribute = AttributeOf(kNormalColour);
  friend bool operator==(const Cell&, const Cell&) = default;
};

using RowGlyphs = std::array<std::uint8_t, kScreenColumns>;
using RowAttributes = std::array<std::uint8_t, kScreenColumns>;

// One row of cells, the glyphs and the attributes each kept together: text
// is printed into a row and read out of it as whole runs of bytes.
struct ScreenRow {
  ScreenRow() { Fill(Cell{}); }
  Cell operator[](std::size_t index) const { return Cell{glyphs[index], attributes[index]}; }
  static constexpr std::size_t size() { return kScreenColumns; }
  void Fill(Cell cell) {
    glyphs.fill(cell.glyph);
    attributes.fill(cell.attribute);
  }
  friend bool operator==(const ScreenRow&, const ScreenRow&) = default;

  RowGlyphs glyphs;          // code page 437
  RowAttributes attributes;
};

enum class Ending {
  LineEnd,  // the cursor goes to column 1 of the next row
  Stay,     // the cursor stays right after the text
  Zone,     // the cursor goes to the next print zone
};

enum class CursorShape { Hidden, Block };

class Screen {
 public:
  Screen();

  void SetColour(int foreground, std::optional<int> background = std::nullopt);
  void SetColour(Colour colour) { SetColour(colour.foreground, colour.background); }
  Colour CurrentColour() const { return colour_; }

  void HideKeyLabels() { keyLabelsHidden_ = true; }
  bool KeyLabelsHidden() const { return keyLabelsHidden_; }

  // All 25 rows (ClearScreen) or rows 1 to 24 (ClearTextArea) become blanks in
  // the current colour; the cursor goes to row 1, column 1.
  void ClearScreen();
  void ClearTextArea();

  // An omitted row or column is left unchanged (a column past the end
  // included). A row or column off the screen raises a ScreenBounds fault,
  // and so does row 25 before HideKeyLabels.
  void MoveCursor(std::optional<int> row, std::optional<int> column = std::nullopt,
                  std::optional<CursorShape> shape = std::nullopt);
  // Puts the cursor anywhere on the screen, past the end of a row included;
  // for the line editor, which returns to positions it has printed at.
  void PlaceCursor(int row, int column) {
    row_ = row;
    column_ = column;
  }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  CursorShape Shape() const { return shape_; }

  void PrintText(std::string_view cp437, Ending ending) {
    // Most texts fit on the cursor's row: they are copied in place, inline,
    // so that the copies of fixed texts have sizes known when compiling and
    // shrink to a few moves (kept for speed: bench/README.md).
    if (const int room = kPastEndColumn - column_; room >= 0 && cp437.size() <= static_cast<std::size_t>(room)) {
      if (!cp437.empty()) {  // an empty view may hold no address at all
        const auto first = static_cast<std::size_t>(column_ - 1);
        ScreenRow& row = MutableRow(row_);
        std::memcpy(row.glyphs.data() + first, cp437.data(), cp437.size());
        std::memset(row.attributes.data() + first, attribute_, cp437.size());
        column_ += static_cast<int>(cp437.size());
      }
      if (ending != Ending::Stay) FinishText(ending);
      return;
    }
    PrintTextAcrossRows(cp437, ending);
  }
  // Prints glyph after glyph as typed echo does, each one like PrintText of
  // that glyph alone with Ending::Stay: the text wraps at the end of a row
  // instead of moving to the next row as a whole.
  void PrintTyped(std::string_view cp437) { PutText(cp437); }

  Cell At(int row, int column) const { return Row(row)[static_cast<std::size_t>(column - 1)]; }
  const ScreenRow& Row(int row) const { return cells_[Slot(row)]; }
  // The glyphs of a row as code page 437, trailing blanks kept.
  std::string RowText(int row) const;

  // Counts every scroll of rows 1 to 24: line editing follows a line whose
  // start moved up by it, and a reader of successive screens the rows that
  // left the top.
  std::uint64_t ScrollCount() const { return scrollCount_; }
  // The row that scroll number `scroll` (counted from 1) took off the top,
  // as it was then; null for a scroll not made yet or more than
  // kScrolledRowsKept scrolls ago.
  // (A scroll before the clear before the last one is not told apart.)
  const ScreenRow* ScrolledRow(std::uint64_t scroll) const {
    if (scroll == 0 || scroll > scrollCount_) return nullptr;
    std::uint64_t back = scrollCount_ - scroll + 1;                  // slots above row 1
    if (scroll <= scrollCountAtClear_) back += kLastTextRow;         // the rows the clear took lie between
    if (back > static_cast<std::uint64_t>(kScrolledRowsKept)) return nullptr;
    return &cells_[(top_ + kRingRows - static_cast<std::size_t>(back)) % kRingRows];
  }
  // Row `row` of the text area as the last clear found it; null once later
  // scrolls have taken its place.
  const ScreenRow* ClearedRow(int row) const {
    const std::uint64_t since = scrollCount_ - scrollCountAtClear_;  // the scrolls after the clear
    if (since > static_cast<std::uint64_t>(kScrolledRowsKept - kLastTextRow)) return nullptr;
    const std::size_t back = kLastTextRow + static_cast<std::size_t>(since) - static_cast<std::size_t>(row - 1);
    return &cells_[(top_ + kRingRows - back) % kRingRows];
  }
  // Counts ClearScreen and ClearTextArea, for a reader that follows rows
  // the way ScrollCount lets it follow scrolls, and the scroll count at the
  // last of them, which tells the rows scrolled off before it from those
  // after.
  std::uint64_t ClearCount() const { return clearCount_; }
  std::uint64_t ScrollCountAtLastClear() const { return scrollCountAtClear_; }

 private:
  // Rows 1 to 24 and the rows scrolled off above them are a ring, so that a
  // scroll moves no cells: row 1 is in slot top_, the rows that left above
  // it in the slots before; a clear moves the whole text area above the top
  // at once. Row 25 keeps the slot after the ring. (Rotating
  // the rows instead copies the whole text area at every scroll.)
  static constexpr std::size_t kRingRows = kLastTextRow + kScrolledRowsKept;
  std::size_t Slot(int row) const {
    const std::size_t slot = top_ + static_cast<std::size_t>(row - 1);  // below 2 x kRingRows
    return row == kStatusRow ? kRingRows : slot - (slot >= kRingRows ? kRingRows : 0);
  }
  ScreenRow& MutableRow(int row) { return cells_[Slot(row)]; }
  void PutText(std::string_view cp437);
  void PrintTextAcrossRows(std::string_view cp437, Ending ending);
  // The cursor's move after a text: to the next row or the next zone.
  void FinishText(Ending ending);
  void NewLine();
  void ScrollTextArea();

  std::array<ScreenRow, kRingRows + 1> cells_{};
  std::size_t top_ = 0;
  int row_ = 1;
  int column_ = 1;
  Colour colour_ = kNormalColour;
  std::uint8_t attribute_ = AttributeOf(kNormalColour);  // of colour_, as stored in cells
  CursorShape shape_ = CursorShape::Block;
  bool keyLabelsHidden_ = false;
  std::uint64_t scrollCount_ = 0;
  std::uint64_t clearCount_ = 0;
  std::uint64_t scrollCountAtClear_ = 0;
};

}  // namespace tambrell
