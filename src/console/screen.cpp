/*
 * Keeps the screen's rows in a ring of slots and moves the cursor over them. Text is stored with
 * attribute_, which SetColour derives from the current colour, so later colour changes leave
 * printed cells alone. Automatic row changes go through NewLine, which scrolls only from row 24.
 * Scrolls and clears turn the ring by moving top_, and their counters let ScrolledRow and
 * ClearedRow find rows that have left the text area.
 */
#include "console/screen.hpp"

#include <algorithm>
#include <cstring>

#include "console/control_flow.hpp"

namespace tambrell {
namespace {

constexpr int kZoneWidth = 14;
// From this column on, a zone ending goes to the next row instead.
constexpr int kLastZoneStart = 57;

}  // namespace

Screen::Screen() { ClearScreen(); }

void Screen::SetColour(int foreground, std::optional<int> background) {
  colour_.foreground = static_cast<std::uint8_t>(foreground & 0x1F);
  if (background) colour_.background = static_cast<std::uint8_t>(*background & 0x0F);
  attribute_ = AttributeOf(colour_);
}

void Screen::ClearScreen() {
  ClearTextArea();
  MutableRow(kStatusRow).Fill(Cell{' ', attribute_});
}

void Screen::ClearTextArea() {
  const Cell blank{' ', attribute_};
  // Must come before the fill, which would otherwise wipe the rows being kept. With 96 slots, top_
  // 80 becomes 104 % 96 = 8.
  top_ = (top_ + kLastTextRow) % kRingRows;  // the rows cleared stay readable above the top
  for (int r = 1; r <= kLastTextRow; ++r) MutableRow(r).Fill(blank);
  ++clearCount_;
  scrollCountAtClear_ = scrollCount_;
  row_ = 1;
  column_ = 1;
}

void Screen::MoveCursor(std::optional<int> row, std::optional<int> column,
                        std::optional<CursorShape> shape) {
  const int lastRow = keyLabelsHidden_ ? kScreenRows : kLastTextRow;
  // Both positions are checked before either is stored.
  if (row && (*row < 1 || *row > lastRow)) RaiseFault(FaultKind::ScreenBounds);
  if (column && (*column < 1 || *column > kScreenColumns)) RaiseFault(FaultKind::ScreenBounds);
  if (row) row_ = *row;
  if (column) column_ = *column;
  if (shape) shape_ = *shape;
}

void Screen::ScrollTextArea() {
  top_ = (top_ + 1) % kRingRows;  // the oldest row kept becomes row 24
  MutableRow(kLastTextRow).Fill(Cell{' ', attribute_});
  ++scrollCount_;
}

void Screen::NewLine() {
  column_ = 1;
  if (row_ < kLastTextRow) {
    ++row_;
  } else if (row_ == kLastTextRow) {
    ScrollTextArea();
  }
  // On the status row the cursor stays on its row: row 25 never scrolls.
}

// Writes the glyphs from the cursor on, wrapping past column 80.
void Screen::PutText(std::string_view cp437) {
  const std::uint8_t attribute = attribute_;
  while (!cp437.empty()) {
    // Wrapping waits for the next glyph: text ending in column 80 leaves column_ at 81, so a full
    // row followed by a line end advances one row, not two.
    if (column_ > kScreenColumns) NewLine();
    const auto first = static_cast<std::size_t>(column_ - 1);
    const std::size_t count = std::min(static_cast<std::size_t>(kScreenColumns) - first, cp437.size());
    ScreenRow& row = MutableRow(row_);
    std::memcpy(row.glyphs.data() + first, cp437.data(), count);
    std::memset(row.attributes.data() + first, attribute, count);
    column_ += static_cast<int>(count);
    cp437.remove_prefix(count);
  }
}

void Screen::PrintTextAcrossRows(std::string_view cp437, Ending ending) {
  const int room = kPastEndColumn - column_;
  // At column 71 there is room for 10 glyphs, so 11 start on the next row. From column 1 a move
  // would gain nothing, and PutText wraps the excess.
  if (column_ != 1 && static_cast<int>(cp437.size()) > room) NewLine();
  PutText(cp437);
  FinishText(ending);
}

void Screen::FinishText(Ending ending) {
  switch (ending) {
    case Ending::Stay:
      break;
    case Ending::LineEnd:
      NewLine();
      break;
    case Ending::Zone: {
      if (column_ >= kLastZoneStart) {
        NewLine();
      } else {
        // Zones start at columns 1, 15, 29, 43 and 57: from column 20, (19 / 14 + 1) * 14 + 1 =
        // 29. A cursor already at a zone's start moves a whole zone on.
        column_ = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
      }
      break;
    }
  }
}

std::string Screen::RowText(int row) const {
  const RowGlyphs& glyphs = Row(row).glyphs;
  return std::string(reinterpret_cast<const char*>(glyphs.data()), glyphs.size());
}

}  // namespace tambrell
