// Text that a key source hands over in runs (KeySource::TakeTypedRun) must
// end up exactly as if it had been typed key by key: the same line, the same
// echo, wrapping and scrolling included, and the same cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {

std::vector<Key> Typed(std::string_view text) {
  std::vector<Key> keys;
  for (const char c : text) keys.push_back(Key::Char(static_cast<std::uint8_t>(c)));
  return keys;
}

std::vector<Key> Join(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Reading {
  std::vector<std::string> lines;
  std::string screen;
  int row = 0;
  int column = 0;
};

// Reads `lineCount` lines from `keys`, starting at the given cursor.
Reading Read(KeySource& keys, int lineCount, int row, int column) {
  NullPresenter presenter;
  Console console(keys, presenter);
  console.MoveCursor(row, column);
  Reading reading;
  for (int i = 0; i < lineCount; ++i) reading.lines.push_back(console.ReadLine());
  reading.screen = ScreenUtf8(console.screen());
  reading.row = console.CursorRow();
  reading.column = console.CursorColumn();
  return reading;
}

TEST(TypedRuns, GiveTheLineEchoAndCursorOfTypingKeyByKey) {
  const std::vector<Key> enter{Key::Char(kEnterCharacter)};
  struct Case {
    const char* name;
    int row;
    int column;
    int lines;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"a short line", 3, 5, 1, Join({Typed("62 MILES PER HOUR"), enter})},
      {"wrapping past column 80", 2, 75, 1, Join({Typed("ABCDEFGHIJ"), enter})},
      {"starting past the end of a row", 2, 80, 1, Join({Typed("XY"), Typed("Z"), enter})},
      {"scrolling off the last row", 24, 1, 1, Join({Typed(std::string(170, 'a')), enter})},
      {"more than the longest line", 1, 1, 1,
       Join({Typed(std::string(Console::kMaxLineLength - 3, '7')), Typed("123456"), enter})},
      {"editing in the middle", 1, 1, 1,
       Join({Typed("5 MTRES"), {kLeftKey, kLeftKey, kLeftKey, kLeftKey}, Typed("E"), {kEndKey}, Typed("!"), enter})},
      {"backspace between runs", 1, 1, 1, Join({Typed("FEETX"), {kBackspaceKey}, Typed(" PER HOUR"), enter})},
      {"a recalled line typed on", 1, 1, 2,
       Join({Typed("first"), enter, {kUpKey}, Typed(" and more"), enter})},
      {"tab without a completer", 1, 1, 1, Join({Typed("AB"), {kTabKey}, Typed("CD"), {kTabKey, kTabKey}, enter})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedKeys oneByOne;
    ScriptedKeys inRuns;
    inRuns.OfferTypedRuns();
    for (const Key key : c.keys) {
      oneByOne.Press(key);
      inRuns.Press(key);
    }
    const Reading expected = Read(oneByOne, c.lines, c.row, c.column);
    const Reading actual = Read(inRuns, c.lines, c.row, c.column);
    EXPECT_GT(inRuns.RunsTaken(), 0);
    EXPECT_EQ(actual.lines, expected.lines);
    EXPECT_EQ(actual.screen, expected.screen);
    EXPECT_EQ(actual.row, expected.row);
    EXPECT_EQ(actual.column, expected.column);
  }
}

TEST(TypedRuns, AreNotTakenWhileTheCaretIsInsideTheLine) {
  // After two Lefts the rest of the keys are typed into the middle; a run
  // appended at the end instead would give "ABCDXY".
  ScriptedKeys keys;
  keys.OfferTypedRuns().Type("ABCD").Press(kLeftKey).Press(kLeftKey).Type("XY").Enter();
  NullPresenter presenter;
  Console console(keys, presenter);
  EXPECT_EQ(console.ReadLine(), "ABXYCD");
}

}  // namespace
}  // namespace tambrell::testing
