#include "terminal/frame_follower.hpp"

#include <algorithm>
#include <cstring>

#include "console/console.hpp"

namespace tambrell {

bool FrameFollower::AskedAgain(const Screen& screen) {
  int above = std::min(screen.CursorRow(), kScreenRows) - 1;
  if (above > kLastTextRow) return false;
  // A reply that wraps fills the rows it continues from to the last column.
  while (above >= 1 && screen.Row(above).glyphs.back() != ' ') --above;
  if (above < 1) return false;
  const RowGlyphs& glyphs = screen.Row(above).glyphs;
  constexpr std::string_view message = Console::kRedoMessage;
  return std::memcmp(glyphs.data(), message.data(), message.size()) == 0 && IsBlank(glyphs, message.size());
}

}  // namespace tambrell
