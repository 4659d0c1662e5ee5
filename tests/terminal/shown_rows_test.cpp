// The bookkeeping behind the line form: which rows of the screen model are
// due to be shown at a wait.
#include "terminal/shown_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.hpp"
#include "console/screen.hpp"

namespace tambrell {
namespace {

using Lines = std::vector<std::string>;

class ShownRowsTest : public ::testing::Test {
 protected:
  ShownRowsTest() { rows_.Follow(screen_); }
  void Print(const std::string& text, Ending ending = Ending::LineEnd) { screen_.PrintText(text, ending); }
  Lines Take() { return rows_.TakeUnshown(screen_); }

  ShownRows rows_;  // built first: the screen must not outlive it
  Screen screen_;
};

TEST_F(ShownRowsTest, EachRowIsShownOnceInOrderWithBlankRowsBetweenTexts) {
  Print("first");
  Print("");
  Print("third   ");
  EXPECT_EQ(Take(), (Lines{"first", "", "third"}));
  EXPECT_EQ(Take(), Lines{});
  Print("fourth");
  EXPECT_EQ(Take(), Lines{"fourth"});
}

TEST_F(ShownRowsTest, UntouchedRowsBelowTheCursorAreLeftOutAndTheCursorsOwnRowCountsOnceWritten) {
  Print("question? ", Ending::Stay);
  EXPECT_EQ(Take(), Lines{"question?"});
  // Text written further down with the cursor moved back up still shows;
  // the blank rows between it and the cursor do not.
  screen_.MoveCursor(10, 1);
  Print("lower");
  screen_.MoveCursor(2, 1);
  EXPECT_EQ(Take(), Lines{"lower"});
}

TEST_F(ShownRowsTest, ARowRewrittenWithOtherTextIsShownAgainAndTheSameTextIsNot) {
  Print("Rate? 1.344");
  Print("below");
  EXPECT_EQ(Take(), (Lines{"Rate? 1.344", "below"}));
  screen_.MoveCursor(1, 1);
  Print("Rate? 1.344");
  EXPECT_EQ(Take(), Lines{});
  screen_.MoveCursor(1, 1);
  Print("DEFAULT RATE");
  EXPECT_EQ(Take(), Lines{"DEFAULT RATE"});
}

TEST_F(ShownRowsTest, ShownRowsThatScrollOffAreNotRepeated) {
  Print("seen");
  EXPECT_EQ(Take(), Lines{"seen"});
  // A screenful between two waits: "seen" scrolls off, shown already.
  for (int i = 2; i <= 24; ++i) Print("line " + std::to_string(i));
  const Lines lines = Take();
  ASSERT_EQ(lines.size(), 23u);
  for (int i = 2; i <= 24; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i - 2)], "line " + std::to_string(i));
  // Shown rows move up with a scroll and stay shown.
  Print("line 31");
  EXPECT_EQ(Take(), Lines{"line 31"});
}

TEST_F(ShownRowsTest, AfterAClearTheSameTextIsANewRow) {
  Print("banner");
  Print("text");
  EXPECT_EQ(Take(), (Lines{"banner", "text"}));
  screen_.ClearTextArea();
  Print("banner");
  EXPECT_EQ(Take(), Lines{"banner"});
  screen_.ClearTextArea();
  Print("banner");
  EXPECT_EQ(Take(), Lines{"banner"});
}

TEST_F(ShownRowsTest, TheStatusRowIsShownLastWhenItsTextChangesAndNeverBlank) {
  screen_.HideKeyLabels();
  Print("prompt");
  screen_.MoveCursor(kStatusRow, 1);
  Print("hint", Ending::Stay);
  screen_.MoveCursor(2, 1);
  EXPECT_EQ(Take(), (Lines{"prompt", "hint"}));
  screen_.MoveCursor(kStatusRow, 1);
  Print("hint", Ending::Stay);
  screen_.MoveCursor(2, 1);
  EXPECT_EQ(Take(), Lines{});
  screen_.MoveCursor(kStatusRow, 1);
  Print("    ", Ending::Stay);
  screen_.MoveCursor(2, 1);
  EXPECT_EQ(Take(), Lines{});
  screen_.MoveCursor(kStatusRow, 1);
  Print("hint", Ending::Stay);
  screen_.MoveCursor(2, 1);
  EXPECT_EQ(Take(), Lines{"hint"});
}

TEST_F(ShownRowsTest, RowsEchoingTheUsersTypingCountAsShown) {
  Print("CONVERT WHAT?");
  Print("Rate? ", Ending::Stay);
  EXPECT_EQ(Take(), (Lines{"CONVERT WHAT?", "Rate?"}));
  // A typed line long enough to wrap onto the next row, echoed key by key.
  const std::string typed(100, 'k');
  for (const char c : typed) {
    screen_.PrintTyped(std::string(1, c));
    rows_.TakeTypedAsShown(screen_);
  }
  Print("");  // Enter
  Print("10 KiloMetres");
  EXPECT_EQ(Take(), Lines{"10 KiloMetres"});
}

TEST_F(ShownRowsTest, TypingThatScrollsTheScreenIsFollowed) {
  for (int i = 1; i < kLastTextRow; ++i) Print("line " + std::to_string(i));
  Print("? ", Ending::Stay);
  EXPECT_EQ(Take().back(), "?");
  for (const char c : std::string(200, 'x')) {
    screen_.PrintTyped(std::string(1, c));
    rows_.TakeTypedAsShown(screen_);
  }
  Print("");
  Print("answer");
  EXPECT_EQ(Take(), Lines{"answer"});
}

TEST_F(ShownRowsTest, GlyphsBeyondAsciiAreWrittenAsUtf8) {
  Print(Cp("┌CONVERT WHAT? ┐").str());
  EXPECT_EQ(Take(), Lines{"┌CONVERT WHAT? ┐"});
}

}  // namespace
}  // namespace tambrell
