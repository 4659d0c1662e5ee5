// What the bytes a terminal sends mean: the key sequences, the keypad, and
// the bytes that open strings or UTF-8 characters, as tables for the key
// parser.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/keys.hpp"

namespace tambrell::terminal_keys {

inline constexpr std::uint8_t kEscape = 0x1B;
inline constexpr std::uint8_t kBell = 0x07;
inline constexpr std::uint8_t kDeleteByte = 0x7F;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(scan::kF1 + n - 1); }

// Keys that end in a letter, after Esc [ or Esc O (modifiers are ignored).
struct LetterKey {
  std::uint8_t final;
  std::uint8_t scanCode;
};
inline constexpr LetterKey kLetterKeys[] = {
    {'A', scan::kUp},   {'B', scan::kDown},  {'C', scan::kRight}, {'D', scan::kLeft},
    {'a', scan::kUp},   {'b', scan::kDown},  {'c', scan::kRight}, {'d', scan::kLeft},  // rxvt, modified
    {'H', scan::kHome}, {'F', scan::kEnd},   {'P', FunctionKey(1)}, {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)}, {'S', FunctionKey(4)},
};

// Keys of the form Esc [ number ~ (rxvt ends modified ones in ^, $ or @).
struct NumberedKey {
  int number;
  std::uint8_t scanCode;
};
inline constexpr NumberedKey kNumberedKeys[] = {
    {1, scan::kHome},       {2, scan::kInsert},     {3, scan::kDelete},     {4, scan::kEnd},
    {5, scan::kPageUp},     {6, scan::kPageDown},   {7, scan::kHome},       {8, scan::kEnd},
    {11, FunctionKey(1)},   {12, FunctionKey(2)},   {13, FunctionKey(3)},   {14, FunctionKey(4)},
    {15, FunctionKey(5)},   {17, FunctionKey(6)},   {18, FunctionKey(7)},   {19, FunctionKey(8)},
    {20, FunctionKey(9)},   {21, FunctionKey(10)},  {23, kF11},             {24, kF12},
};
inline constexpr std::string_view kNumberedFinals = "~^$@";

// The application keypad sends Esc O and a letter for keys that type text.
struct KeypadKey {
  std::uint8_t final;
  std::uint8_t character;
};
inline constexpr KeypadKey kKeypadKeys[] = {
    {'M', kEnterCharacter}, {'X', '='}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'},
    {'n', '.'}, {'o', '/'}, {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'},
    {'u', '5'}, {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'},
};

// Esc and one of these opens a string that runs to BEL or Esc '\'.
inline constexpr std::string_view kStringOpeners = "]P_^X";

// Characters typed as Unicode whose code-page-437 byte lies in the control
// range (☺ ♦ § ◘ ... and ⌂) would read as keys with a meaning of their own
// (editing keys, Enter, Esc): no typed glyph may act as a key, so they go.
constexpr bool IsControlRangeGlyph(std::uint8_t glyph) { return glyph < 0x20 || glyph == 0x7F; }

// The bytes that start a UTF-8 character of two, three or four bytes.
struct Utf8Lead {
  std::uint8_t low, high, valueMask;
  int continuationBytes;
  char32_t minimum;  // anything smaller is an overlong form
};
inline constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 0x1F, 1, 0x80}, {0xE0, 0xEF, 0x0F, 2, 0x800}, {0xF0, 0xF4, 0x07, 3, 0x10000}};

constexpr bool IsParameterByte(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
constexpr bool IsIntermediateByte(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
constexpr bool IsFinalByte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

}  // namespace tambrell::terminal_keys
