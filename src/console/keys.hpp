// Keys and where they come from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

// One key: a code-page-437 character, or (character 0) a key without a
// character, identified by its scan code.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;

  static constexpr Key Char(std::uint8_t c) { return Key{c, 0}; }
  static constexpr Key Special(std::uint8_t scan) { return Key{0, scan}; }
  constexpr bool IsSpecial() const { return character == 0; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

inline constexpr std::uint8_t kEnterCharacter = 13;
inline constexpr std::uint8_t kEscapeCharacter = 27;
inline constexpr std::uint8_t kBackspaceCharacter = 8;
inline constexpr std::uint8_t kTabCharacter = 9;

// Scan codes of the keys without a character that the program knows.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace scan

// What the program is about to read.
enum class Reading {
  Key,   // one key that answers a question at once
  Line,  // the keys of a line, up to Enter
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key. With `wait`, blocks until one arrives (never spinning);
  // without, returns nullopt when none is waiting. Throws EndOfInputSignal
  // when the input has ended.
  virtual std::optional<Key> Next(bool wait) = 0;

  // Printable ASCII characters (32 to 126) that are already at hand, taken
  // as a whole: the same keys as the next calls of Next would give, for a
  // reader that then takes text in runs instead of key by key. The view
  // lasts until the next call. A source that cannot tell returns none.
  virtual std::string_view TakeTypedRun() { return {}; }

  // The console says what it reads next, for a source that takes whole
  // lines from the user: a single key then comes from the first character of
  // a line, and the rest of that line goes; a source without a keyboard
  // answers a single key with Enter, which takes every question's default.
  // Key sources that see every key as it is pressed need not care.
  virtual void Expect(Reading) {}
};

}  // namespace tambrell
