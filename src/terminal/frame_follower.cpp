#include "terminal/frame_follower.hpp"

#include <algorithm>
#include <cstring>

#include "console/console.hpp"

namespace tambrell {

int FrameFollower::ReplyRow(const Screen& screen) {
  int first = screen.CursorRow();
  if (first > kLastTextRow) return 0;
  while (first > 1 && Wraps(screen.Row(first - 1).glyphs)) --first;
  if (first < 2 || !OnReplyFrom(screen, first)) return 0;
  const RowGlyphs& glyphs = screen.Row(first - 1).glyphs;
  constexpr std::string_view message = Console::kRedoMessage;
  const bool asked = std::memcmp(glyphs.data(), message.data(), message.size()) == 0 && IsBlank(glyphs, message.size());
  return asked ? first : 0;
}

}  // namespace tambrell
