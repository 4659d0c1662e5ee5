// Long and odd typing through the whole program: lines far past the longest
// line kept, lines that wrap and scroll the screen, keys held down, and
// Backspace where there is nothing (or only a wrapped row) to erase. None
// of it may break the program: every key wait finds the cursor on the
// screen and a hint row at the bottom, and the next request still converts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {


constexpr std::size_t kLongest = Console::kMaxLineLength;
constexpr const char* kRateStatusRow =
    "  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘";

// A key held down: the terminal repeats it.
void Hold(ScriptedKeys& keys, Key key, std::size_t times) {
  for (std::size_t i = 0; i < times; ++i) keys.Press(key);
}

std::string Repeated(std::string_view text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

bool IsHintRow(const std::string& row) {
  return row == kFirstUseHint || row == kQuantityHint || row == kTargetHint || row == kRateStatusRow;
}

struct Case {
  const char* what;
  std::string rateReply;  // typed at the exchange-rate question (Backspace as "\b")
  // The odd typing at "CONVERT WHAT?" and beyond. It may leave a line
  // unfinished: the request below is then typed into that same line.
  std::function<void(ScriptedKeys&)> type;
};

TEST(LongInput, NothingTypedBreaksTheScreenOrTheNextConversion) {
  const Case cases[] = {
      {"a 3000-character unit name", "", [](ScriptedKeys& k) { k.Line("5 " + std::string(2998, 'M')); }},
      {"3000 digits without a blank", "", [](ScriptedKeys& k) { k.Line(std::string(3000, '7')); }},
      {"3000 blanks", "", [](ScriptedKeys& k) { k.Line(std::string(3000, ' ')); }},
      {"a unit list running over twenty rows", "",
       [](ScriptedKeys& k) { k.Line("5 " + Repeated("METRE PER ", 300)); }},
      {"a quantity padded out to the longest line", "",
       [](ScriptedKeys& k) {
         k.Line("62 MILES PER HOUR" + std::string(3000, ' ')).Line("KILO_METRES PER HOUR");
       }},
      {"Backspace held at column 1", "", [](ScriptedKeys& k) { Hold(k, kBackspaceKey, 5000); }},
      {"Left, Home and Delete held at column 1", "",
       [](ScriptedKeys& k) {
         Hold(k, kLeftKey, 3000);
         Hold(k, kDeleteKey, 3000);
         Hold(k, kHomeKey, 100);
       }},
      {"3000 characters typed, then as many Backspaces", "",
       [](ScriptedKeys& k) {
         k.Type(std::string(3000, 'x'));
         Hold(k, kBackspaceKey, 3000);
       }},
      {"Backspace at the start of a wrapped row", "",
       [](ScriptedKeys& k) {
         k.Type(std::string(81, 'x'));
         Hold(k, kBackspaceKey, 2);
         k.Type("yy");
         Hold(k, kBackspaceKey, 81);
       }},
      {"editing inside a full line", "",
       [](ScriptedKeys& k) {
         k.Type(std::string(3000, 'x'));
         Hold(k, kLeftKey, 800);
         k.Type("ignored, the line is full");
         Hold(k, kDeleteKey, 10);
         k.Type("zz");
         Hold(k, kRightKey, 3000);
         Hold(k, kHomeKey, 2);
         Hold(k, kEndKey, 2);
         Hold(k, kBackspaceKey, kLongest);
       }},
      {"Up and Down held over a recalled longest line", "",
       [](ScriptedKeys& k) {
         k.Line(std::string(3000, '7'));
         Hold(k, kUpKey, 50);
         Hold(k, kDownKey, 50);
         k.Press(kUpKey);
         Hold(k, kBackspaceKey, kLongest);
       }},
      {"Tab held after a word", "",
       [](ScriptedKeys& k) {
         k.Type("KILO_ME");
         Hold(k, kTabKey, 3000);
         Hold(k, kBackspaceKey, 100);
       }},
      {"a 3000-character target, its fault notice dismissed", "",
       [](ScriptedKeys& k) { k.Line("5 METRES").Line(std::string(3000, 'K')).Type(" "); }},
      {"Backspace held at column 1 of the target", "",
       [](ScriptedKeys& k) {
         k.Line("5 METRES");
         Hold(k, kBackspaceKey, 3000);
         k.Type(std::string(81, 'x'));
         Hold(k, kBackspaceKey, 2);
         k.Type("y");
         Hold(k, kBackspaceKey, 80);
         k.Line("KILO_METRES");
       }},
      {"a target padded out to the longest line", "",
       [](ScriptedKeys& k) { k.Line("5 METRES").Line("KILO_METRES" + std::string(3000, ' ')); }},
      {"Backspace held at the start of the rate reply", std::string(3000, '\b') + "1.5", {}},
      // The reply starts at column 59: its 23rd character opens a new row.
      {"Backspace at the start of a wrapped rate reply", std::string(23, ' ') + "\b\b1.5", {}},
      {"a 3000-character rate reply", std::string(3000, 'x'), {}},
      {"a rate padded out to the longest line", "1.5" + std::string(3000, ' '), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialogue d(c.rateReply);
    if (c.type) c.type(d.keys());
    d.keys().Line("62 MILES PER HOUR").Line("KILO_METRES PER HOUR");
    d.Run();
    for (std::size_t i = 0; i < d.frames().size(); ++i) {
      const Screen& frame = d.frames()[i];
      ASSERT_GE(frame.CursorRow(), 1) << "at key wait " << i;
      ASSERT_LE(frame.CursorRow(), kScreenRows) << "at key wait " << i;
      ASSERT_GE(frame.CursorColumn(), 1) << "at key wait " << i;
      ASSERT_LE(frame.CursorColumn(), kScreenColumns + 1) << "at key wait " << i;
      ASSERT_TRUE(IsHintRow(RowUtf8(frame, kScreenRows))) << "at key wait " << i << ":\n" << ScreenUtf8(frame);
    }
    const int result = d.FindRow(" RESULT:");
    ASSERT_NE(result, 0) << ScreenUtf8(d.screen());
    EXPECT_NE(d.Row(result).find("99.779 328"), std::string::npos) << ScreenUtf8(d.screen());
  }
}

}  // namespace
}  // namespace tambrell::testing
