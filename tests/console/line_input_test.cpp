// Reading lines and items from single keys.
#include <gtest/gtest.h>

#include "console/control_flow.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {


// The reader returns the line untouched: the comma, the quotes and both trailing blanks are still
// there, since splitting and trimming happen only in ReadItem. The echo starts at the cursor and
// uses kEmphasisColour in place of the colour set just before.
TEST(ReadLine, ReturnsTheLineAsTypedAndEchoesIt) {
  ScriptedConsole io;
  io.console.MoveCursor(3, 5);
  io.console.SetColour(15, 1);
  io.keys.Line("62, \"MILES\"  ");
  EXPECT_EQ(io.console.ReadLine(), "62, \"MILES\"  ");
  // Typing starts in column 5, hence four leading blanks. The two blanks typed at the end do not
  // show in the row text, so only the returned string proves that they are kept.
  EXPECT_EQ(RowUtf8(io.console.screen(), 3), "    62, \"MILES\"");
  EXPECT_EQ(io.console.screen().At(3, 5).attribute, AttributeOf(kEmphasisColour));
  EXPECT_EQ(io.console.CursorRow(), 4);
  EXPECT_EQ(io.console.CursorColumn(), 1);
}

// Each case is checked twice against the same text, once as the returned line and once as screen
// row 1, so an edit that changes the line but leaves stale glyphs on the screen fails.
TEST(ReadLine, EditingKeysKeepEchoAndLineEqual) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* line;
  };
  auto text = [](std::string_view s) {
    std::vector<Key> keys;
    for (char c : s) keys.push_back(Key::Char(static_cast<std::uint8_t>(c)));
    return keys;
  };
  auto join = [](std::initializer_list<std::vector<Key>> parts) {
    std::vector<Key> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Cursor keys count from the end of the text: in "5 MTRES" four steps left stop on the T, so the
  // E goes in between M and T. In "5 FEEET" two steps left stop on the last E, which Delete
  // removes.
  const Case cases[] = {
      {"backspace removes the last", join({text("FEETX"), {kBackspaceKey}}), "FEET"},
      {"backspace on an empty line does nothing", join({{kBackspaceKey}, text("A")}), "A"},
      {"insert in the middle", join({text("5 MTRES"), {kLeftKey, kLeftKey, kLeftKey, kLeftKey}, text("E")}), "5 METRES"},
      {"home and end", join({text("METRES"), {kHomeKey}, text("5 "), {kEndKey}, text("!")}), "5 METRES!"},
      {"delete under the cursor", join({text("5 FEEET"), {kLeftKey, kLeftKey, kDeleteKey}}), "5 FEET"},
      {"right stops at the end", join({text("AB"), {kRightKey, kRightKey}, text("C")}), "ABC"},
      {"control characters are never kept", join({text("A"), {Key::Char(7), Key::Char(31)}, text("B")}), "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole io;
    for (Key key : c.keys) io.keys.Press(key);
    io.keys.Enter();
    EXPECT_EQ(io.console.ReadLine(), c.line);
    EXPECT_EQ(RowUtf8(io.console.screen(), 1), c.line);
  }
}

TEST(ReadLine, EditingWorksAcrossTheWrapOfALongLine) {
  ScriptedConsole io;
  io.console.MoveCursor(2, 75);
  io.keys.Type("ABCDEFGHIJ");  // F lands in column 80, G on the next row
  for (int i = 0; i < 5; ++i) io.keys.Press(kLeftKey);
  // Five steps left from behind J stop on F in column 80. Backspace then takes E out of column 79
  // and x fills the gap, so the tail is shifted over the row boundary both ways.
  io.keys.Press(kBackspaceKey).Type("x").Enter();
  EXPECT_EQ(io.console.ReadLine(), "ABCDxFGHIJ");
  EXPECT_EQ(RowUtf8(io.console.screen(), 2), std::string(74, ' ') + "ABCDxF");
  EXPECT_EQ(RowUtf8(io.console.screen(), 3), "GHIJ");
}

// Digits 0 to 9 fill columns 71 to 80 and A starts row 3. The first Backspace removes A, the
// second must step back over the wrap to remove the 9.
TEST(ReadLine, BackspaceAtTheStartOfAWrappedRowRemovesColumn80) {
  ScriptedConsole io;
  io.console.MoveCursor(2, 71);
  io.keys.Type("0123456789A").Press(kBackspaceKey).Press(kBackspaceKey).Enter();
  EXPECT_EQ(io.console.ReadLine(), "012345678");
  EXPECT_EQ(RowUtf8(io.console.screen(), 2), std::string(70, ' ') + "012345678");
  EXPECT_EQ(RowUtf8(io.console.screen(), 3), "");
}

// The line begins on row 24 and ends up on rows 22 and 23, so Home has to find a start that
// scrolling has moved. With B in front it is 101 characters, 80 on one row and 21 on the next.
TEST(ReadLine, ALineThatScrollsTheScreenStaysEditable) {
  ScriptedConsole io;
  io.console.MoveCursor(24, 1);
  io.keys.Type(std::string(100, 'a')).Press(kHomeKey).Type("B").Enter();
  const std::string line = io.console.ReadLine();
  EXPECT_EQ(line, "B" + std::string(100, 'a'));
  EXPECT_EQ(RowUtf8(io.console.screen(), 22), "B" + std::string(79, 'a'));
  EXPECT_EQ(RowUtf8(io.console.screen(), 23), std::string(21, 'a'));
}

// Keys beyond the limit are dropped, yet Enter still ends the line.
TEST(ReadLine, KeepsAtMostTheLongestLine) {
  ScriptedConsole io;
  io.keys.Type(std::string(Console::kMaxLineLength + 50, '7')).Enter();
  EXPECT_EQ(io.console.ReadLine().size(), Console::kMaxLineLength);
}

TEST(ReadLine, HistoryRecallsEarlierLinesOfTheSameKindOfPrompt) {
  ScriptedConsole io;
  // Keys are queued ahead, and each ReadLine takes them up to its own Enter.
  io.keys.Line("first").Line("second");
  io.console.ReadLine(PromptKind::Quantity);
  io.console.ReadLine(PromptKind::Quantity);
  io.keys.Line("other");
  io.console.ReadLine(PromptKind::Target);
  io.keys.Press(kUpKey).Press(kUpKey).Enter();
  // "other" was entered at the target prompt, so two steps up pass "second" and reach "first".
  EXPECT_EQ(io.console.ReadLine(PromptKind::Quantity), "first");
  // History is now first, second, first: two steps back is "second".
  io.keys.Press(kUpKey).Press(kUpKey).Press(kUpKey).Press(kDownKey).Type("!").Enter();
  EXPECT_EQ(io.console.ReadLine(PromptKind::Quantity), "second!");
  // Down from the newest entry brings back the unfinished text that Up replaced.
  io.keys.Type("typed").Press(kUpKey).Press(kDownKey).Enter();
  EXPECT_EQ(io.console.ReadLine(PromptKind::Quantity), "typed");
}

// No Enter is scripted, so Esc alone has to end the read, and the line is the escape character
// itself.
TEST(ReadLine, EscOnAnEmptyLineEndsIt) {
  ScriptedConsole io;
  io.keys.Press(Key::Char(kEscapeCharacter));
  EXPECT_EQ(io.console.ReadLine(), "\x1b");
}

// Quotes are removed and protect a comma, so "a, b" stays one item. An empty line is a valid empty
// item and is not asked again.
TEST(ReadItem, TakesOneTrimmedItem) {
  struct Case {
    const char* typed;
    const char* item;
  };
  const Case cases[] = {
      {"  KILO_METRES  ", "KILO_METRES"},
      {"", ""},
      {"\"a, b\"", "a, b"},
      {"  \"quoted\"  ", "quoted"},
      {"HELP ", "HELP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedConsole io;
    io.keys.Line(c.typed);
    EXPECT_EQ(io.console.ReadItem(""), c.item);
  }
}

// The unquoted comma makes "1,5" two items, so the whole answer is discarded and the prompt is
// printed again.
TEST(ReadItem, MoreThanOneItemAsksAgain) {
  ScriptedConsole io;
  io.keys.Line("1,5").Line("1.5");
  EXPECT_EQ(io.console.ReadItem("Rate="), "1.5");
  EXPECT_EQ(RowsUtf8(io.console.screen(), 1, 3), (RowBlock{
                                                     "Rate=1,5",
                                                     "Redo from start",
                                                     "Rate=1.5",
                                                 }));
}

// Without waiting, an empty script just yields no key. Waiting on it throws, so a test with too
// few keys ends instead of hanging.
TEST(ScriptedKeys, RunningOutWhileWaitingEndsTheInput) {
  ScriptedConsole io;
  EXPECT_FALSE(io.keys.Next(false).has_value());
  EXPECT_THROW(io.console.WaitKey(), EndOfInputSignal);
}

}  // namespace
}  // namespace tambrell::testing
