#include "terminal/shown_rows.hpp"

#include <algorithm>

#include "terminal/screen_text.hpp"

namespace tambrell {
namespace {

bool IsBlank(const RowGlyphs& glyphs) {
  return std::all_of(glyphs.begin(), glyphs.end(), [](std::uint8_t glyph) { return glyph == ' '; });
}

}  // namespace

void ShownRows::Follow(const Screen& screen) {
  frames_.Start(screen);
  Sync(screen);
}

void ShownRows::Sync(const Screen& screen) {
  // A row leaves by a scroll, by a clear or by being written over: either
  // way it lies above the cursor or between texts, so it counts as written.
  // The records still stand for the rows of the previous frame here.
  frames_.Next(screen, [this](int row, const ScreenRow& cells) { RowLeaving(row, cells); });
  if (screen.ClearCount() != clears_) {
    text_.fill(Record{});  // every row is a new one
  } else {
    const std::uint64_t scrolled = screen.ScrollCount() - scrolls_;
    const auto shift = static_cast<std::size_t>(std::min<std::uint64_t>(scrolled, text_.size()));
    std::move(text_.begin() + static_cast<std::ptrdiff_t>(shift), text_.end(), text_.begin());
    std::fill(text_.end() - static_cast<std::ptrdiff_t>(shift), text_.end(), Record{});
  }
  scrolls_ = screen.ScrollCount();
  clears_ = screen.ClearCount();
}

void ShownRows::RowLeaving(int number, const ScreenRow& row) {
  Record fresh;
  Record& record = number == 0 ? fresh : text_[static_cast<std::size_t>(number - 1)];
  if (Due(record, row, true)) {
    left_.push_back(RowAsPlainText(row));
    record = Record{true, row.glyphs};
  }
}

bool ShownRows::Due(const Record& record, const ScreenRow& row, bool reached) {
  if (record.shown) return record.glyphs != row.glyphs;
  return reached || !IsBlank(row.glyphs);
}

std::vector<std::string> ShownRows::TakeUnshown(const Screen& screen) {
  Sync(screen);
  std::vector<std::string> lines = std::move(left_);
  left_.clear();

  // The rows the cursor has reached: those above it, and its own once it
  // stands past column 1. (On the status row it reaches no text row.)
  const int cursorRow = screen.CursorRow();
  const int reached = cursorRow > kLastTextRow ? 0 : cursorRow - (screen.CursorColumn() == 1 ? 1 : 0);
  for (int r = 1; r <= kLastTextRow; ++r) {
    const ScreenRow& row = screen.Row(r);
    Record& record = text_[static_cast<std::size_t>(r - 1)];
    if (!Due(record, row, r <= reached)) continue;
    lines.push_back(RowAsPlainText(row));
    record = Record{true, row.glyphs};
  }

  // A blank status row says nothing; the same hint written again is not new.
  const ScreenRow& status = screen.Row(kStatusRow);
  if (!IsBlank(status.glyphs) && status.glyphs != status_) lines.push_back(RowAsPlainText(status));
  status_ = status.glyphs;

  typingRow_ = std::min(cursorRow, kLastTextRow);
  typingScrolls_ = screen.ScrollCount();
  return lines;
}

void ShownRows::TakeTypedAsShown(const Screen& screen) {
  Sync(screen);
  const auto scrolled = static_cast<std::int64_t>(screen.ScrollCount() - typingScrolls_);
  const int from = static_cast<int>(std::max<std::int64_t>(1, typingRow_ - scrolled));
  const int to = std::min(screen.CursorRow(), kLastTextRow);
  for (int r = from; r <= to; ++r) text_[static_cast<std::size_t>(r - 1)] = Record{true, screen.Row(r).glyphs};
}

}  // namespace tambrell
