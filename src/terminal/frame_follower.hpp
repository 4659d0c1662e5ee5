// Follows the screen model from one presented frame to the next and finds
// the rows of the text area that left it in between: the screen keeps no
// record of them, only its counts of scrolls and clears.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "console/screen.hpp"

namespace tambrell {

class FrameFollower {
 public:
  // Takes `screen` as the first frame: nothing before it has left.
  void Start(const Screen& screen) { Keep(screen); }

  // Hands `left` the rows that have left by the frame `screen`, top to
  // bottom (the number each had in the frame before, 0 for a row written
  // since, and its cells), then takes `screen` as the frame:
  // - the rows scrolled off the top, as they were when they left;
  // - after a clear, the rows up to the last one with text, as the frame
  //   before showed them.
  // A question asked again (the console's redo message on the row above the
  // reply being typed) may be written over in place once it is answered, so what was
  // answered stays on record: the rows above the message's row and the
  // message are handed over at once, and the row of the reply once the
  // reading moves on from it. A row
  // handed over early is not handed over again when it leaves, unless it
  // changes first.
  template <typename Left>
  void Next(const Screen& screen, Left&& left) {
    const bool cleared = screen.ClearCount() != clears_;
    // The scrolls before the (last) clear took rows of the frame before;
    // those after it, rows written since.
    const std::uint64_t scrolled = screen.ScrollCount() - scrolls_;
    const std::uint64_t before = cleared ? screen.ScrollCountAtLastClear() - scrolls_ : scrolled;
    const int shift = static_cast<int>(std::min<std::uint64_t>(before, kLastTextRow));
    int given = given_;
    for (std::uint64_t k = 1; k <= before; ++k) {
      const ScreenRow* framed = k <= kLastTextRow ? &rows_[static_cast<std::size_t>(k - 1)] : nullptr;
      const ScreenRow* row = screen.ScrolledRow(scrolls_ + k);
      if (row == nullptr) row = framed;
      if (row == nullptr) continue;  // too long ago to be read
      const int number = framed != nullptr ? static_cast<int>(k) : 0;
      if (number != 0 && number <= given) {
        if (row->glyphs == framed->glyphs) continue;  // handed over already
        given = number - 1;                           // changed since: due again
      }
      left(number, *row);
    }
    int last = cleared ? LastRowWithText() : 0;
    if (replyRow_ > 0 && (cleared || MovedOnFromReply(screen, shift))) {
      last = std::max(last, replyRow_);
      replyRow_ = 0;
    }
    for (int r = std::max(shift, given) + 1; r <= last; ++r) left(r, rows_[Index(r)]);
    if (cleared) {
      for (std::uint64_t k = before + 1; k <= scrolled; ++k) {
        if (const ScreenRow* row = screen.ScrolledRow(scrolls_ + k)) left(0, *row);
      }
      given_ = 0;
    } else {
      given_ = std::max(0, std::max({given, last, shift}) - shift);
      replyRow_ = std::max(0, replyRow_ - shift);
      for (int r = 1; r <= given_; ++r) {
        if (screen.Row(r).glyphs != rows_[Index(r + shift)].glyphs) {
          given_ = r - 1;  // changed since: due again
          break;
        }
      }
    }
    Keep(screen);
    if (AskedAgain(screen)) {
      for (int r = given_ + 1; r < cursorRow_; ++r) left(r, rows_[Index(r)]);
      given_ = std::max(given_, cursorRow_ - 1);
      replyRow_ = cursorRow_;
    }
  }

  // How many rows at the top of the frame were handed over already, in the
  // form they have now.
  int GivenRows() const { return given_; }

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }
  void Keep(const Screen& screen) {
    for (int r = 1; r <= kLastTextRow; ++r) rows_[Index(r)] = screen.Row(r);
    cursorRow_ = screen.CursorRow();
    scrolls_ = screen.ScrollCount();
    clears_ = screen.ClearCount();
  }
  static bool IsBlank(const RowGlyphs& glyphs, std::size_t from) {
    return std::all_of(glyphs.begin() + static_cast<std::ptrdiff_t>(from), glyphs.end(),
                       [](std::uint8_t glyph) { return glyph == ' '; });
  }
  int LastRowWithText() const {
    int last = kLastTextRow;
    while (last > 0 && IsBlank(rows_[Index(last)].glyphs, 0)) --last;
    return last;
  }
  // Whether the reply of a question asked again was entered by `screen`:
  // while it is typed, only its own row changes and the cursor stays on it
  // (Enter takes it to the next row).
  bool MovedOnFromReply(const Screen& screen, int shift) const {
    if (shift > 0 || screen.CursorRow() != replyRow_) return true;
    for (int r = 1; r < replyRow_; ++r) {
      if (screen.Row(r).glyphs != rows_[Index(r)].glyphs) return true;
    }
    return false;
  }
  // The row above the reply at the cursor holds the redo message alone.
  static bool AskedAgain(const Screen& screen);

  std::array<ScreenRow, kLastTextRow> rows_{};  // the text area of the previous frame
  int cursorRow_ = 1;
  std::uint64_t scrolls_ = 0;
  std::uint64_t clears_ = 0;
  int given_ = 0;
  int replyRow_ = 0;  // the row of a reply to a question asked again, or 0
};

}  // namespace tambrell
