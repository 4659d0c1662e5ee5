// Our colour numbers follow the PC text palette (0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 to 15 the bright
// versions). ANSI terminals number the same colours differently (red is 1,
// blue 4), so every colour sent to a terminal passes through this table.
#pragma once

#include <array>

namespace tambrell {

inline constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The ANSI number (0 to 15) of one of our colours (0 to 15).
constexpr int AnsiColour(unsigned pc) {
  return kPcToAnsi[pc & 7u] + static_cast<int>(pc & 8u);
}

static_assert(AnsiColour(1) == 4 && AnsiColour(4) == 1 && AnsiColour(14) == 11);

}  // namespace tambrell
