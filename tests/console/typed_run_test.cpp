// Text that a key source hands over in runs (KeySource::TakeTypedRun) must
// end up exactly as if it had been typed key by key: the same line, the same
// echo, wrapping and scrolling included, and the same cursor.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/control_flow.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {

constexpr Key kLeft = Key::Special(scan::kLeft);
constexpr Key kEnd = Key::Special(scan::kEnd);
constexpr Key kUp = Key::Special(scan::kUp);
constexpr Key kBackspace = Key::Char(kBackspaceCharacter);
constexpr Key kTab = Key::Char(kTabCharacter);

// The keys of a script, with every stretch of printable ASCII also offered
// as one run, the way the pipe source offers the bytes it has read.
class RunKeys final : public KeySource {
 public:
  explicit RunKeys(const std::vector<Key>& keys) : keys_(keys.begin(), keys.end()) {}

  std::optional<Key> Next(bool wait) override {
    if (keys_.empty()) {
      if (wait) throw EndOfInputSignal{};
      return std::nullopt;
    }
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }

  std::string_view TakeTypedRun() override {
    run_.clear();
    while (!keys_.empty() && keys_.front().character >= 32 && keys_.front().character < 127) {
      run_ += static_cast<char>(keys_.front().character);
      keys_.pop_front();
    }
    if (!run_.empty()) ++runsTaken;
    return run_;
  }

  int runsTaken = 0;

 private:
  std::deque<Key> keys_;
  std::string run_;
};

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
       Join({Typed("5 MTRES"), {kLeft, kLeft, kLeft, kLeft}, Typed("E"), {kEnd}, Typed("!"), enter})},
      {"backspace between runs", 1, 1, 1, Join({Typed("FEETX"), {kBackspace}, Typed(" PER HOUR"), enter})},
      {"a recalled line typed on", 1, 1, 2,
       Join({Typed("first"), enter, {kUp}, Typed(" and more"), enter})},
      {"tab without a completer", 1, 1, 1, Join({Typed("AB"), {kTab}, Typed("CD"), {kTab, kTab}, enter})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedKeys oneByOne;
    for (const Key key : c.keys) oneByOne.Press(key);
    RunKeys inRuns(c.keys);
    const Reading expected = Read(oneByOne, c.lines, c.row, c.column);
    const Reading actual = Read(inRuns, c.lines, c.row, c.column);
    EXPECT_GT(inRuns.runsTaken, 0);
    EXPECT_EQ(actual.lines, expected.lines);
    EXPECT_EQ(actual.screen, expected.screen);
    EXPECT_EQ(actual.row, expected.row);
    EXPECT_EQ(actual.column, expected.column);
  }
}

TEST(TypedRuns, AreNotTakenWhileTheCaretIsInsideTheLine) {
  // After two Lefts the rest of the keys are typed into the middle; a run
  // appended at the end instead would give "ABCDXY".
  RunKeys keys(Join({Typed("ABCD"), {kLeft, kLeft}, Typed("XY"), {Key::Char(kEnterCharacter)}}));
  NullPresenter presenter;
  Console console(keys, presenter);
  EXPECT_EQ(console.ReadLine(), "ABXYCD");
}

}  // namespace
}  // namespace tambrell::testing
