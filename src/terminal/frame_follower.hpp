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
  // reply being typed) may be written over in place once it is answered, so
  // what was answered stays on record: the rows down to the message's row
  // are handed over at once, and the rows of the reply (more than one when
  // it wraps) as the last frame showed them, once the reading moves on from
  // it. A row handed over early is not handed over again when it leaves,
  // unless it changes first.
  template <typename Left>
  void Next(const Screen& screen, Left&& left) {
    const bool cleared = screen.ClearCount() != clears_;
    // The scrolls before the (last) clear took rows of the frame before;
    // those after it, rows written since.
    const std::uint64_t scrolled = screen.ScrollCount() - scrolls_;
    const std::uint64_t before = cleared ? screen.ScrollCountAtLastClear() - scrolls_ : scrolled;
    const int shift = static_cast<int>(std::min<std::uint64_t>(before, kLastTextRow));
    int given = given_;
    // Row `number` of the frame before leaves as `row`, unless it was handed
    // over already and is unchanged.
    const auto leave = [&](int number, const ScreenRow& row) {
      if (number != 0 && number <= given) {
        if (row.glyphs == kept_[Index(number)]) return;
        given = number - 1;  // changed since: due again
      }
      left(number, row);
    };
    for (std::uint64_t k = 1; k <= before; ++k) {
      if (const ScreenRow* row = screen.ScrolledRow(scrolls_ + k)) leave(k <= kLastTextRow ? static_cast<int>(k) : 0, *row);
    }
    if (cleared) {
      int last = kLastTextRow;
      while (last > 0 && (screen.ClearedRow(last) == nullptr || IsBlank(screen.ClearedRow(last)->glyphs, 0))) --last;
      for (int r = 1; r <= last; ++r) leave(r + shift <= kLastTextRow ? r + shift : 0, *screen.ClearedRow(r));
      for (std::uint64_t k = before + 1; k <= scrolled; ++k) {
        if (const ScreenRow* row = screen.ScrolledRow(scrolls_ + k)) left(0, *row);
      }
      given_ = 0;
      replyRow_ = replyEnd_ = 0;
    } else {
      if (replyRow_ > 0 && StillOnReply(screen, shift)) {
        replyRow_ -= shift;
        replyEnd_ = screen.CursorRow();
      } else if (replyRow_ > 0) {
        for (int r = std::max(shift, given) + 1; r <= replyEnd_; ++r) {
          ScreenRow row;
          row.glyphs = kept_[Index(r)];
          left(r, row);
        }
        given = std::max(given, replyEnd_);
        replyRow_ = replyEnd_ = 0;
      }
      given_ = std::max(0, std::max(given, shift) - shift);
      for (int r = 1; r <= given_; ++r) {
        if (screen.Row(r).glyphs != kept_[Index(r + shift)]) {
          given_ = r - 1;  // changed since: due again
          break;
        }
      }
    }
    if (replyRow_ == 0) {
      if (const int first = ReplyRow(screen); first != 0) {
        for (int r = given_ + 1; r < first; ++r) left(r, screen.Row(r));
        given_ = std::max(given_, first - 1);
        replyRow_ = first;
        replyEnd_ = screen.CursorRow();
      }
    }
    Keep(screen);
  }

  // How many rows at the top of the frame were handed over already, in the
  // form they have now.
  int GivenRows() const { return given_; }

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row - 1); }
  // The counts of the frame, and the rows the next frame is compared with
  // where rows were handed over early or a reply is followed.
  void Keep(const Screen& screen) {
    const int rows = std::max(given_, replyEnd_);
    for (int r = 1; r <= rows; ++r) kept_[Index(r)] = screen.Row(r).glyphs;
    scrolls_ = screen.ScrollCount();
    clears_ = screen.ClearCount();
  }
  static bool IsBlank(const RowGlyphs& glyphs, std::size_t from) {
    return std::all_of(glyphs.begin() + static_cast<std::ptrdiff_t>(from), glyphs.end(),
                       [](std::uint8_t glyph) { return glyph == ' '; });
  }
  // Whether `screen` is still at the reply followed, `shift` rows higher
  // than in the frame before: while it is typed, only its own rows change,
  // and the cursor stays on them (see OnReplyFrom). Its first row never
  // scrolls off meanwhile: the longest line the console reads is shorter.
  bool StillOnReply(const Screen& screen, int shift) const {
    const int first = replyRow_ - shift;
    if (first < 1 || !OnReplyFrom(screen, first)) return false;
    for (int r = 1; r < first; ++r) {
      if (screen.Row(r).glyphs != kept_[Index(r + shift)]) return false;
    }
    return true;
  }
  // Whether the cursor is on a reply that starts on row `first`: on that
  // row, or on a row the reply wrapped to from a full row above, past its
  // first column (Enter leaves the cursor at the start of the row below).
  static bool OnReplyFrom(const Screen& screen, int first) {
    const int cursor = screen.CursorRow();
    if (cursor < first || cursor > kLastTextRow) return false;
    if (cursor > first && screen.CursorColumn() == 1) return false;
    for (int r = first; r < cursor; ++r) {
      if (!Wraps(screen.Row(r).glyphs)) return false;
    }
    return true;
  }
  // Whether a row could be one a reply wrapped from: a reply fills such a
  // row to the last column, but the last cell may hold a typed space (a word
  // that ends on the row's next to last column).
  static bool Wraps(const RowGlyphs& glyphs) {
    return glyphs[kScreenColumns - 1] != ' ' || glyphs[kScreenColumns - 2] != ' ';
  }
  // The first row of a reply to a question asked again that the cursor is
  // on (the row below the redo message alone), or 0.
  static int ReplyRow(const Screen& screen);

  std::array<RowGlyphs, kLastTextRow> kept_{};  // rows of the frame before, see Keep
  std::uint64_t scrolls_ = 0;
  std::uint64_t clears_ = 0;
  int given_ = 0;
  // The rows of a reply to a question asked again in the frame before, from
  // its first (0 for none) down to the cursor's.
  int replyRow_ = 0;
  int replyEnd_ = 0;
};

}  // namespace tambrell
