// The instructions' colours and the messages after a malformed line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/colour.hpp"
#include "console/cp437.hpp"
#include "help/help.hpp"
#include "help_fixture.hpp"

namespace tambrell::testing {
namespace {

using TextScreensTest = HelpTest;

// Walks the whole screen and compares the colour of each cell with a table of exceptions, so
// colour that spills past a word fails as surely as colour that is missing.
TEST_F(TextScreensTest, InstructionsEmphasiseTheCommandsAndBlinkTwoCharacters) {
  // The table's rows are absolute screen rows, so the instructions are printed onto a cleared
  // screen.
  console().ClearScreen();
  ShowInstructions(console());
  const Screen& screen = console().screen();

  // Each coloured piece by row and columns, counted from the lines' texts.
  struct Coloured {
    // Rows and columns count from 1, and both end columns belong to the piece: 13 to 16 covers the
    // four characters of " ? 1".
    int row;
    int first;
    int last;
    Colour colour;
  };
  const Coloured pieces[] = {
      {8, 13, 16, kEmphasisColour},     // " ? 1"
      {9, 12, 12, kBlinkWhiteColour},   // "?"
      {9, 14, 16, kEmphasisColour},     // "? 2"
      {10, 14, 16, kEmphasisColour},    // "? 3"
      {11, 14, 16, kEmphasisColour},    // "? 4"
      {12, 14, 16, kEmphasisColour},    // "? 5"
      {12, 38, 41, kEmphasisColour},    // " ? 6"
      {13, 13, 13, kEmphasisColour},    // "\"
      {13, 15, 15, kEmphasisColour},    // "/"
      {13, 33, 33, kBlinkWhiteColour},  // "_"
      {13, 78, 79, kEmphasisColour},    // "CS"
      {14, 12, 12, kEmphasisColour},    // "|"
  };
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      // A cell outside all pieces must have the normal colour, such as column 13 of row 9, between
      // the blinking "?" and "? 2".
      Colour wanted = kNormalColour;
      for (const Coloured& piece : pieces) {
        if (piece.row == row && column >= piece.first && column <= piece.last) wanted = piece.colour;
      }
      // The assertion ends the test at the first wrong cell, so text that has shifted gives one
      // message instead of one for each cell after it.
      ASSERT_EQ(Attribute(screen, row, column), AttributeOf(wanted)) << "row " << row << " column " << column;
    }
  }
  // The loop compares attributes only; these glyphs show that the two blinking cells hold the
  // intended characters.
  EXPECT_EQ(screen.At(9, 12).glyph, '?');
  EXPECT_EQ(screen.At(13, 33).glyph, '_');
  EXPECT_EQ(screen.At(14, 80).glyph, '.');  // item C fills the row
  // Cell attributes can't show which colour later output would get, so the current foreground is
  // checked as well.
  EXPECT_EQ(screen.CurrentColour().foreground, kNormalColour.foreground);
}

// The typed text and the banner share row 5, since 7 + 57 characters stay within 80 columns.
TEST_F(TextScreensTest, InputErrorHelpRewritesTheTypedLineWithItsBanner) {
  console().MoveCursor(5, 1);
  console().PrintLine("62MILES");  // the typed line; the cursor is below it
  ShowInputErrorHelp(console(), "62MILES");

  const std::vector<std::string> rows = {
      "62MILES◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════",
      "",
      "How about the INPUT SPACES···↓·····················↓····↓ ?",
      "to:- CONVERT WHAT? ════►  n│? [MetricPrefix[_]]UNIT [PER [MetricPrefix[_]]UNIT]",
      " n = Type 1 or any other positive NUMBER or an arithmetic expression,",
      "         then press the mandatory SPACE bar,  <was it previously left out?>,",
      "         then [metric prefix_(if needed)] with any valid non-temperatue UNIT.",
      "     OR, type 0 or any other + or - numbers, plus a SPACE and 1 of 4 valid",
      "         temperature units C│F│K[elvin]│R[ankine] to convert to the remainig 3.",
      "",
      " ?= Type a ? plus a SPACE plus a non-temperature unit for its dimensionality.",
      "    Type ? 1 for a program description...",
      "         ? 2│? for a list of over 300 valid units, <spell as displayed!>...",
      "         ? 3 for valid metric prefixes, <spell as displayed!>...",
      "         ? 4 for illustrative examples...",
      "         ? 5 for the definitions of the base, supplementary and derived UNITS.",
      "",
      "Was it a typo?  An I (uppercase i) or l (lower case L) for a`1'?  Instead of 0",
      "an `O' (an upper case o) or `o' (a lower case O)?  Metric│Unit misspelling(s)?",
  };
  // The 19 expected rows fill rows 5 to 23, which leaves the cursor at the start of row 24.
  EXPECT_EQ(Rows(5, 4 + static_cast<int>(rows.size())), RowBlock(rows));
  EXPECT_EQ(console().CursorRow(), 24);
  EXPECT_EQ(console().CursorColumn(), 1);
  EXPECT_TRUE(frames().empty());
}

TEST_F(TextScreensTest, ALongTypedLineRunsTheBannerOnToTheNextRow) {
  // 30 typed characters and the 57 of the banner: 80 on the typed row, 7 below.
  const std::string typed = "123456789012345678901234567890";
  console().MoveCursor(3, 1);
  console().PrintLine(typed);
  ShowInputErrorHelp(console(), typed);
  // The break falls between the two blanks before the last arrow: 30 + 49 characters reach column
  // 79, one blank takes column 80 and the other opens row 4.
  EXPECT_EQ(Rows(3, 5), (RowBlock{
                            typed + "◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════",
                            " ◄════",
                            "",
                        }));
  // Searching backwards from position 0 can match only at the start of the row. The question
  // stands three rows below the typed line here, against two when the banner fits.
  EXPECT_EQ(RowUtf8(console().screen(), 6).rfind("How about the INPUT SPACES", 0), 0u);
}

// Unlike the input-error help, this message takes no typed text and starts on the cursor's own
// row, leaving the row above alone.
TEST_F(TextScreensTest, NumericInputMessageIsFourLinesAtTheCursor) {
  console().MoveCursor(10, 1);
  ShowNumericInputMessage(console());
  EXPECT_EQ(Rows(10, 13),
            (RowBlock{
                "A numeric input, NOT 0, is required; {integer &/or decimal number OR fraction,",
                "or a proper arithmetic expression with correctly paired () parentheses}.",
                "Then the SPACE separator.",
                "Finally, the unit specification.",
            }));
  EXPECT_EQ(console().CursorRow(), 14);
  EXPECT_EQ(console().CursorColumn(), 1);
}

}  // namespace
}  // namespace tambrell::testing
