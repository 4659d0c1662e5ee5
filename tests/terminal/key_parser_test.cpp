#include "terminal/key_parser.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace tambrell {
namespace {

using std::chrono::milliseconds;

std::vector<Key> Drain(KeyParser& parser) {
  std::vector<Key> keys;
  while (auto key = parser.Take()) keys.push_back(*key);
  return keys;
}

std::vector<Key> ParseWhole(std::string_view bytes) {
  KeyParser parser;
  parser.Feed(bytes);
  return Drain(parser);
}

std::vector<Key> ParseByteByByte(std::string_view bytes) {
  KeyParser parser;
  std::vector<Key> keys;
  for (char c : bytes) {
    parser.Feed(static_cast<std::uint8_t>(c));
    for (const Key& key : Drain(parser)) keys.push_back(key);
  }
  return keys;
}

std::string Describe(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys) {
    text += key.IsSpecial() ? "S" + std::to_string(key.scanCode) : "C" + std::to_string(key.character);
    text += ' ';
  }
  return text;
}

constexpr Key C(std::uint8_t c) { return Key::Char(c); }
constexpr Key S(std::uint8_t scan) { return Key::Special(scan); }
constexpr Key kEnter = Key::Char(13);
constexpr Key kEsc = Key::Char(27);

struct Case {
  std::string bytes;
  std::vector<Key> keys;
};

// Every case gives the same keys whether its bytes arrive together or one
// at a time (terminal reads may split a sequence anywhere).
void ExpectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    std::string shown;
    for (unsigned char b : c.bytes) shown += b < 0x20 || b >= 0x7F ? "\\x" + std::to_string(b) : std::string(1, static_cast<char>(b));
    SCOPED_TRACE(shown);
    EXPECT_EQ(Describe(ParseWhole(c.bytes)), Describe(c.keys));
    EXPECT_EQ(Describe(ParseByteByByte(c.bytes)), Describe(c.keys));
  }
}

TEST(KeyParser, TextAndControlBytes) {
  ExpectCases({
      {"aZ9 ?", {C('a'), C('Z'), C('9'), C(' '), C('?')}},
      {"\r", {kEnter}},
      {"\n", {kEnter}},
      {"\r\n", {kEnter}},
      {"\r\r", {kEnter, kEnter}},
      {"\n\n", {kEnter, kEnter}},
      {"\n\r", {kEnter, kEnter}},
      {"a\r\nb", {C('a'), kEnter, C('b')}},
      {"\x7f", {C(8)}},
      {"\b", {C(8)}},
      {"\t", {C(9)}},
      {"\x01\x04\x1c\x1f", {C(1), C(4), C(28), C(31)}},
      {std::string("\0a", 2), {C('a')}},
  });
}

TEST(KeyParser, CursorAndEditingKeys) {
  ExpectCases({
      {"\x1b[A", {S(72)}},   {"\x1b[B", {S(80)}},   {"\x1b[C", {S(77)}},   {"\x1b[D", {S(75)}},
      {"\x1bOA", {S(72)}},   {"\x1bOD", {S(75)}},   {"\x1b[H", {S(71)}},   {"\x1b[F", {S(79)}},
      {"\x1bOH", {S(71)}},   {"\x1bOF", {S(79)}},   {"\x1b[1~", {S(71)}},  {"\x1b[4~", {S(79)}},
      {"\x1b[7~", {S(71)}},  {"\x1b[8~", {S(79)}},  {"\x1b[2~", {S(82)}},  {"\x1b[3~", {S(83)}},
      {"\x1b[5~", {S(73)}},  {"\x1b[6~", {S(81)}},
  });
}

TEST(KeyParser, FunctionKeys) {
  ExpectCases({
      {"\x1bOP", {S(59)}},    {"\x1bOQ", {S(60)}},    {"\x1bOR", {S(61)}},    {"\x1bOS", {S(62)}},
      {"\x1b[11~", {S(59)}},  {"\x1b[12~", {S(60)}},  {"\x1b[13~", {S(61)}},  {"\x1b[14~", {S(62)}},
      {"\x1b[15~", {S(63)}},  {"\x1b[17~", {S(64)}},  {"\x1b[18~", {S(65)}},  {"\x1b[19~", {S(66)}},
      {"\x1b[20~", {S(67)}},  {"\x1b[21~", {S(68)}},  {"\x1b[23~", {S(133)}}, {"\x1b[24~", {S(134)}},
      {"\x1b[[A", {S(59)}},   {"\x1b[[E", {S(63)}},  // the Linux console's F1 and F5
  });
}

TEST(KeyParser, ModifiersGiveTheUnmodifiedKey) {
  ExpectCases({
      {"\x1b[1;5A", {S(72)}},   // Ctrl-Up
      {"\x1b[1;2D", {S(75)}},   // Shift-Left
      {"\x1b[1;3H", {S(71)}},   // Alt-Home
      {"\x1b[1;2P", {S(59)}},   // Shift-F1
      {"\x1b[3;5~", {S(83)}},   // Ctrl-Delete
      {"\x1b[24;2~", {S(134)}}, // Shift-F12
      {"\x1b[5^", {S(73)}},     // rxvt Ctrl-PageUp
      {"\x1b[a", {S(72)}},      // rxvt Shift-Up
      {"\x1b\x1b[A", {S(72)}},  // Alt-Up sent as Esc and the plain sequence
  });
}

TEST(KeyParser, ApplicationKeypadTypesItsCharacters) {
  ExpectCases({
      {"\x1bOM", {kEnter}},
      {"\x1bOp\x1bOy", {C('0'), C('9')}},
      {"\x1bOk\x1bOm\x1bOn", {C('+'), C('-'), C('.')}},
  });
}

TEST(KeyParser, UnknownAndForeignSequencesAreSwallowedWhole) {
  ExpectCases({
      {"\x1b[99~x", {C('x')}},
      {"\x1b[200~12 m\x1b[201~", {C('1'), C('2'), C(' '), C('m')}},  // bracketed paste
      {"\x1b[24;80Rx", {C('x')}},                // a cursor position report, not F3
      {"\x1b[?1;2cx", {C('x')}},                 // device attributes
      {"\x1b[<0;10;5Mx", {C('x')}},              // a mouse report
      {"\x1b[Zx", {C('x')}},                     // Shift-Tab
      {"\x1b[1 qx", {C('x')}},                   // with an intermediate byte
      {"\x1b]11;rgb:0000/0000/0000\x07x", {C('x')}},  // OSC ended by BEL
      {"\x1b]0;title\x1b\\x", {C('x')}},              // OSC ended by ST
      {"\x1bPq#0;2;0;0;0\x1b\\x", {C('x')}},          // DCS
      {"\x1bxy", {C('y')}},                      // Alt-x
      {"\x1b[" + std::string(40, '1') + "~x", {C('x')}},  // overlong parameters
      {"\x1b[[Zx", {C('x')}},
  });
}

TEST(KeyParser, BrokenSequencesDropTheirBytesButKeepTheKeyThatBrokeThem) {
  ExpectCases({
      {"\x1b[1\rx", {kEnter, C('x')}},
      {"\x1b[\x1b[A", {S(72)}},       // a new Esc restarts the sequence
      {"\x1bO\x7f", {C(8)}},
      {"\x1b]abc\x1b[A", {S(72)}},    // a string cut short by a new sequence
  });
}

TEST(KeyParser, EscFollowedByAKeyThatCannotContinueIsTwoKeys) {
  ExpectCases({
      {"\x1b\r", {kEsc, kEnter}},
      {"\x1b\x7f", {kEsc, C(8)}},
      {"\x1b\xc2\xa2", {kEsc, C(155)}},
      {"\x1b\x1b\x1b[A", {kEsc, S(72)}},
  });
}

TEST(KeyParser, Utf8MapsToCodePage437OrIsDropped) {
  ExpectCases({
      {"\xc2\xa2", {C(155)}},              // ¢
      {"\xc3\xa9", {C(130)}},              // é
      {"\xc2\xbd", {C(171)}},              // ½
      {"\xe2\x94\x80", {C(196)}},          // ─
      {"\xc2\xb1\xc2\xb0", {C(241), C(248)}},  // ± °
      {"\xc2\xa0", {C(255)}},              // no-break space
      {"\xe2\x98\xba", {}},                // ☺: its byte would read as Ctrl-A
      {"\xc2\xa7", {}},                    // §: its byte would read as Ctrl-U
      {"\xe2\x8c\x82", {}},                // ⌂: its byte would read as Delete
      {"\xe2\x82\xac", {}},                // € has no glyph
      {"\xe6\x97\xa5\xf0\x9f\x98\x80", {}},  // CJK and emoji
      // Glyphs whose byte is an editing key (◘ ○ ◙ ♪ ←) must not act as one.
      {"\xe2\x97\x98\xe2\x97\x8b\xe2\x97\x99\xe2\x99\xaa\xe2\x86\x90", {}},
  });
}

TEST(KeyParser, MalformedUtf8IsDroppedWithoutEatingWhatFollows) {
  ExpectCases({
      {"\xff" "a", {C('a')}},
      {"\x80" "a", {C('a')}},              // a stray continuation byte
      {"\xc3" "a", {C('a')}},              // a character cut short
      {"\xe2\x94" "a", {C('a')}},
      {"\xc0\xaf" "a", {C('a')}},          // overlong
      {"\xe0\x80\xaf" "a", {C('a')}},      // overlong
      {"\xed\xa0\x80" "a", {C('a')}},      // a surrogate
      {"\xf4\x90\x80\x80" "a", {C('a')}},  // beyond U+10FFFF
      {"\xc3\r", {kEnter}},
      {"\xc3\x1b[A", {S(72)}},
  });
}

TEST(KeyParser, LoneEscWaitsForTheTimeout) {
  KeyParser parser;
  parser.Feed("\x1b");
  EXPECT_TRUE(parser.AwaitingSequence());
  EXPECT_FALSE(parser.HasKey());
  parser.Idle(milliseconds(24));
  EXPECT_FALSE(parser.HasKey());
  parser.Idle(KeyParser::kEscapeTimeout);
  EXPECT_EQ(Describe(Drain(parser)), Describe({kEsc}));
  EXPECT_FALSE(parser.AwaitingSequence());
}

TEST(KeyParser, SequenceCompletedBeforeTheTimeoutIsOneKey) {
  KeyParser parser;
  parser.Feed("\x1b");
  parser.Idle(milliseconds(10));
  parser.Feed("[");
  parser.Idle(milliseconds(10));
  parser.Feed("B");
  EXPECT_EQ(Describe(Drain(parser)), Describe({S(80)}));
}

TEST(KeyParser, TwoEscsThatTimeOutAreTwoKeys) {
  KeyParser parser;
  parser.Feed("\x1b\x1b");
  parser.Idle(milliseconds(30));
  EXPECT_EQ(Describe(Drain(parser)), Describe({kEsc, kEsc}));
}

TEST(KeyParser, UnfinishedSequenceIsDroppedAtTheTimeout) {
  KeyParser parser;
  parser.Feed("\x1b[1;5");
  parser.Idle(milliseconds(30));
  EXPECT_FALSE(parser.HasKey());
  EXPECT_FALSE(parser.AwaitingSequence());
  parser.Feed("A");
  EXPECT_EQ(Describe(Drain(parser)), Describe({C('A')}));
}

TEST(KeyParser, FinishSettlesAnEscAtOnce) {
  KeyParser parser;
  parser.Feed("a\x1b");
  parser.Finish();
  EXPECT_EQ(Describe(Drain(parser)), Describe({C('a'), kEsc}));
}

TEST(KeyParser, IdleWithoutAPendingSequenceChangesNothing) {
  KeyParser parser;
  parser.Feed("\xc3");  // half a character: no timeout applies to text
  parser.Idle(milliseconds(1000));
  parser.Feed("\xa9");
  EXPECT_EQ(Describe(Drain(parser)), Describe({C(130)}));
}

// No final byte after Esc [ may surface as a character, whatever the
// parameters: only special keys (or nothing) come out.
TEST(KeyParser, NoCsiSequenceLeaksCharacters) {
  const std::string parameterSets[] = {"", "1", "1;5", "2", "24;80", "?25", ">1;2", "200", "9999999"};
  for (const auto& parameters : parameterSets) {
    for (int final = 0x40; final <= 0x7E; ++final) {
      const auto keys = ParseWhole("\x1b[" + parameters + static_cast<char>(final));
      SCOPED_TRACE(parameters + static_cast<char>(final));
      ASSERT_LE(keys.size(), 1u);
      if (!keys.empty()) {
        EXPECT_TRUE(keys[0].IsSpecial());
      }
    }
  }
}

// Random bytes never crash the parser, and what comes out is always a real
// key: a non-zero character, or a scan code the program knows.
TEST(KeyParser, RandomBytesGiveOnlyWellFormedKeys) {
  const std::uint8_t known[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 75,
                                77, 79, 80, 81, 82, 83, 133, 134};
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> pick(0, 9);
  KeyParser parser;
  std::size_t fed = 0;
  std::size_t produced = 0;
  for (int i = 0; i < 200000; ++i) {
    // Bias towards the bytes that drive the state machine.
    const int choice = pick(random);
    const std::uint8_t b = choice == 0 ? 0x1B : choice == 1 ? '[' : static_cast<std::uint8_t>(byte(random));
    parser.Feed(b);
    ++fed;
    if (i % 97 == 0) parser.Idle(milliseconds(30));
    while (auto key = parser.Take()) {
      ++produced;
      if (key->IsSpecial()) {
        ASSERT_NE(std::find(std::begin(known), std::end(known), key->scanCode), std::end(known));
      }
    }
  }
  parser.Finish();
  while (parser.Take()) ++produced;
  EXPECT_FALSE(parser.AwaitingSequence());
  EXPECT_LE(produced, fed + 1);
}

}  // namespace
}  // namespace tambrell
