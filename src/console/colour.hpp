// Colours of the 16-colour text palette, named once by role.
#pragma once

#include <cstdint>

namespace tambrell {

// Foreground 0 to 31 (16 to 31: the colour 16 lower, blinking) and
// background 0 to 15 (only its three low bits show).
struct Colour {
  std::uint8_t foreground;
  std::uint8_t background;
};

inline constexpr Colour kNormalColour{14, 1};        // yellow on blue
inline constexpr Colour kEmphasisColour{15, 1};      // bright white on blue
inline constexpr Colour kStatusColour{1, 11};        // blue on cyan, row 25
inline constexpr Colour kDefaultValueColour{7, 1};   // grey on blue
inline constexpr Colour kBlinkYellowColour{30, 1};   // blinking yellow on blue
inline constexpr Colour kBlinkWhiteColour{31, 1};    // blinking bright white on blue

inline constexpr std::uint8_t kNormalForeground = 14;
inline constexpr std::uint8_t kEmphasisForeground = 15;

// A cell attribute: foreground in the low nibble, background in bits 4 to 6,
// blink in bit 7.
constexpr std::uint8_t AttributeOf(Colour colour) {
  const unsigned fg = colour.foreground & 0x0F;
  const unsigned blink = (colour.foreground & 0x10) ? 0x80 : 0;
  const unsigned bg = (colour.background & 0x07) << 4;
  return static_cast<std::uint8_t>(fg | bg | blink);
}
constexpr unsigned ForegroundOf(std::uint8_t attribute) { return attribute & 0x0F; }
constexpr unsigned BackgroundOf(std::uint8_t attribute) { return (attribute >> 4) & 0x07; }
constexpr bool BlinksIn(std::uint8_t attribute) { return (attribute & 0x80) != 0; }

}  // namespace tambrell
