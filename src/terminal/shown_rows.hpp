// Which rows of the screen model the user has seen, for showing the screen
// as a stream of lines: each row once, and again whenever it is rewritten.
//
// A row counts as written once it holds text, or once the cursor has moved
// past it (so the blank rows between texts are kept as empty lines, while
// the untouched rows below the cursor are not). Rows are followed through
// scrolls and clears from one wait to the next; a row that leaves the screen
// before it was shown is shown all the same, in the order it left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.hpp"
#include "terminal/frame_follower.hpp"

namespace tambrell {

class ShownRows {
 public:
  // Takes `screen` as it stands as the start, to follow it from.
  void Follow(const Screen& screen);

  // The rows written and not yet shown, as UTF-8 without trailing blanks,
  // top to bottom (the status row last); they count as shown from now on.
  std::vector<std::string> TakeUnshown(const Screen& screen);

  // The user's own typing has been echoed into the rows from where the
  // cursor stood at the last TakeUnshown down to the cursor's row: the
  // terminal has shown that text already, so those rows count as shown.
  void TakeTypedAsShown(const Screen& screen);

 private:
  struct Record {
    bool shown = false;
    RowGlyphs glyphs{};  // as last shown
  };

  // Brings the records in line with the scrolls and clears since last time.
  void Sync(const Screen& screen);
  // Row `number` of the previous frame has left the screen.
  void RowLeaving(int number, const ScreenRow& row);
  static bool Due(const Record& record, const ScreenRow& row, bool reached);

  FrameFollower frames_;
  std::array<Record, kLastTextRow> text_{};  // by row of the text area
  RowGlyphs status_{};                       // the status row as last shown
  std::uint64_t scrolls_ = 0;
  std::uint64_t clears_ = 0;
  std::vector<std::string> left_;  // rows that left the screen unshown

  // Where the cursor stood at the last TakeUnshown, and the scroll count then.
  int typingRow_ = 1;
  std::uint64_t typingScrolls_ = 0;
};

}  // namespace tambrell
