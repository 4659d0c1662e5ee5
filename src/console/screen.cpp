#include "console/screen.hpp"

#include <algorithm>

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
}

void Screen::HandOverTextArea() {
  if (!scrollListener_) return;
  int last = kLastTextRow;
  while (last > 0 && std::all_of(cells_[last - 1].begin(), cells_[last - 1].end(),
                                 [](const Cell& cell) { return cell.glyph == ' '; })) {
    --last;
  }
  for (int r = 0; r < last; ++r) scrollListener_(cells_[r]);
}

void Screen::ClearScreen() {
  HandOverTextArea();
  const Cell blank{' ', AttributeOf(colour_)};
  for (auto& row : cells_) row.fill(blank);
  row_ = 1;
  column_ = 1;
}

void Screen::ClearTextArea() {
  HandOverTextArea();
  const Cell blank{' ', AttributeOf(colour_)};
  for (int r = 0; r < kLastTextRow; ++r) cells_[r].fill(blank);
  row_ = 1;
  column_ = 1;
}

void Screen::MoveCursor(std::optional<int> row, std::optional<int> column,
                        std::optional<CursorShape> shape) {
  const int lastRow = keyLabelsHidden_ ? kScreenRows : kLastTextRow;
  if (row && (*row < 1 || *row > lastRow)) RaiseFault(FaultKind::ScreenBounds);
  if (column && (*column < 1 || *column > kScreenColumns)) RaiseFault(FaultKind::ScreenBounds);
  if (row) row_ = *row;
  if (column) column_ = *column;
  if (shape) shape_ = *shape;
}

void Screen::ScrollTextArea() {
  if (scrollListener_) scrollListener_(cells_[0]);
  std::move(cells_.begin() + 1, cells_.begin() + kLastTextRow, cells_.begin());
  cells_[kLastTextRow - 1].fill(Cell{' ', AttributeOf(colour_)});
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

void Screen::PutGlyph(std::uint8_t glyph) {
  if (column_ > kScreenColumns) NewLine();
  cells_[row_ - 1][column_ - 1] = Cell{glyph, AttributeOf(colour_)};
  ++column_;
}

void Screen::PrintText(std::string_view cp437, Ending ending) {
  const int room = kPastEndColumn - column_;
  if (column_ != 1 && static_cast<int>(cp437.size()) > room) NewLine();
  for (char c : cp437) PutGlyph(static_cast<std::uint8_t>(c));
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
        column_ = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
      }
      break;
    }
  }
}

std::string Screen::RowText(int row) const {
  std::string text(kScreenColumns, ' ');
  const auto& cells = cells_[row - 1];
  std::transform(cells.begin(), cells.end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.glyph); });
  return text;
}

}  // namespace tambrell
