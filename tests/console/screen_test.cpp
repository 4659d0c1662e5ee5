// Printing rules of the screen model.
#include <gtest/gtest.h>

#include "console/control_flow.hpp"
#include "console/screen.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {

// The parentheses choose the constructor that takes a count and a character; braces would be read
// as a list of characters. n must not be negative, since the cast would turn it into a huge count.
std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

struct Position {
  int row;
  int column;
};

TEST(ScreenPrinting, EndingsLeaveTheCursorWhereTheRulesSay) {
  struct Case {
    const char* name;
    int startColumn;
    std::string text;
    Ending ending;
    Position expected;
  };
  // Each case starts on row 5, far from the scrolling rows. Zones start 14 columns apart at 1, 15,
  // 29, 43 and 57: five characters from column 45 end at 50, so the next start is 57. In the
  // fitting case, 30 characters from column 60 would reach 89, so all of them go to row 6 and the
  // cursor ends at 31.
  const Case cases[] = {
      {"stay", 1, "abc", Ending::Stay, {5, 4}},
      {"line end", 10, "abc", Ending::LineEnd, {6, 1}},
      {"80 characters and a line end advance one row", 1, Repeat('x', 80), Ending::LineEnd, {6, 1}},
      {"80 characters stay past the end", 1, Repeat('x', 80), Ending::Stay, {5, 81}},
      {"text that does not fit starts on the next row", 60, Repeat('y', 30), Ending::Stay, {6, 31}},
      {"text longer than a row continues", 1, Repeat('z', 100), Ending::Stay, {6, 21}},
      {"zone from column 50 goes to 57", 45, "abcde", Ending::Zone, {5, 57}},
      {"zone from column 57 goes to the next row", 50, "1234567", Ending::Zone, {6, 1}},
      {"zone from a zone start goes to the next zone", 1, Repeat('a', 14), Ending::Zone, {5, 29}},
      {"zone after 13 characters", 1, Repeat('a', 13), Ending::Zone, {5, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    screen.MoveCursor(5, c.startColumn);
    screen.PrintText(c.text, c.ending);
    EXPECT_EQ(screen.CursorRow(), c.expected.row);
    EXPECT_EQ(screen.CursorColumn(), c.expected.column);
  }
}

TEST(ScreenPrinting, ShorterTextLeavesTheTailOfALongerOne) {
  Screen screen;
  screen.PrintText("LONGER TEXT", Ending::Stay);
  screen.MoveCursor(1, 1);
  screen.PrintText("short", Ending::Stay);
  EXPECT_EQ(RowUtf8(screen, 1), "shortR TEXT");
}

TEST(ScreenPrinting, LineEndOnRow24ScrollsRowsOneTo24Only) {
  Screen screen;
  // Row 25 can be reached only after the key labels are hidden; without this call the next move
  // throws FaultSignal.
  screen.HideKeyLabels();
  screen.MoveCursor(25, 1);
  screen.PrintText("status", Ending::Stay);
  screen.MoveCursor(1, 1);
  screen.PrintText("top", Ending::Stay);
  screen.MoveCursor(24, 1);
  // The line end has no row below to go to, so rows 1 to 24 move up: "bottom" lands on row 23 and
  // the cursor stays on the emptied row 24.
  screen.PrintText("bottom", Ending::LineEnd);
  EXPECT_EQ(RowUtf8(screen, 1), "");  // "top" scrolled away
  EXPECT_EQ(RowsUtf8(screen, 23, 25), (RowBlock{"bottom", "", "status"}));
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.ScrollCount(), 1u);
}

TEST(ScreenPrinting, MoveWithoutAColumnKeepsThePastEndColumn) {
  Screen screen;
  screen.MoveCursor(3, 1);
  screen.PrintText(Repeat('-', 80), Ending::Stay);
  screen.MoveCursor(10);
  EXPECT_EQ(screen.CursorColumn(), 81);
  // Column 81 has no room for four characters, so the text starts on row 11 and not on row 10.
  screen.PrintText("next", Ending::Stay);
  EXPECT_EQ(RowUtf8(screen, 11), "next");
}

TEST(ScreenPrinting, ClearTextAreaKeepsTheStatusRow) {
  Screen screen;
  screen.HideKeyLabels();
  screen.MoveCursor(25, 1);
  screen.PrintText("status", Ending::Stay);
  screen.MoveCursor(12, 5);
  screen.PrintText("text", Ending::Stay);
  screen.SetColour(15, 1);
  screen.ClearTextArea();
  EXPECT_EQ(RowUtf8(screen, 12), "");
  EXPECT_EQ(RowUtf8(screen, 25), "status");
  // The text began at column 5, so column 1 was never printed on and only the clearing can have
  // given it the new colour.
  EXPECT_EQ(screen.At(12, 1).attribute, AttributeOf(Colour{15, 1}));
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(ScreenPrinting, MovesOffTheScreenAreFaults) {
  Screen screen;
  EXPECT_THROW(screen.MoveCursor(25, 1), FaultSignal);  // row 25 before the labels are off
  screen.HideKeyLabels();
  EXPECT_NO_THROW(screen.MoveCursor(25, 1));
  // Column 81 is refused as an explicit target, although printing 80 characters can leave the
  // cursor there.
  for (auto [row, column] : {Position{0, 1}, Position{26, 1}, Position{1, 0}, Position{1, 81}}) {
    EXPECT_THROW(screen.MoveCursor(row, column), FaultSignal) << row << "," << column;
  }
}

TEST(ScreenColours, AttributesFollowTheCurrentColour) {
  struct Case {
    int foreground, background;
    unsigned fg, bg;
    bool blink;
  };
  // Backgrounds are reduced to 0-7, so 11 becomes 3. Foregrounds from 16 up blink in the colour 16
  // lower, so 30 gives a blinking 14.
  const Case cases[] = {{14, 1, 14, 1, false}, {1, 11, 1, 3, false}, {30, 1, 14, 1, true}, {31, 1, 15, 1, true}};
  for (const auto& c : cases) {
    Screen screen;
    screen.SetColour(c.foreground, c.background);
    screen.PrintText("x", Ending::Stay);
    const auto attribute = screen.At(1, 1).attribute;
    EXPECT_EQ(ForegroundOf(attribute), c.fg);
    EXPECT_EQ(BackgroundOf(attribute), c.bg);
    EXPECT_EQ(BlinksIn(attribute), c.blink);
  }
  Screen screen;
  screen.SetColour(1, 11);
  screen.SetColour(15);  // foreground alone keeps the background
  // The current colour keeps the background as it was set, 11, while the attribute of a printed
  // cell holds the reduced 3.
  EXPECT_EQ(screen.CurrentColour().background, 11);
}

}  // namespace
}  // namespace tambrell::testing
