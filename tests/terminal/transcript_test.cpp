/*
 * Checks the text that a transcript presenter writes to a pipe, and the functions that turn screen
 * cells into plain or coloured text. Follow ties the presenter to a screen before anything is
 * printed; rows then go out at Present once they have scrolled off, and Finish writes what is left
 * on the screen. Written gives what has arrived since it was last asked, so each check sees only
 * new output.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.hpp"
#include "console/screen.hpp"
#include "terminal/screen_text.hpp"
#include "terminal/transcript_presenter.hpp"
#include "support/pipes.hpp"

namespace tambrell {
namespace {

// A pipe standing in for standard output.
using TranscriptTest = testing::PipeOutputTest;

TEST_F(TranscriptTest, RowsAppearAsTheyScrollOffAndPresentShowsNothingElse) {
  Screen screen;
  TranscriptPresenter transcript(writeFd_);
  transcript.Follow(screen);
  // 23 line ends leave the cursor on row 24, the last text row, so nothing has scrolled yet.
  for (int i = 1; i <= 23; ++i) screen.PrintText("line " + std::to_string(i), Ending::LineEnd);
  transcript.Present(screen);
  EXPECT_EQ(Written(), "");
  screen.PrintText("line 24", Ending::LineEnd);
  transcript.Present(screen);
  // The 24th line end scrolled row 1 off the top; nothing else is written.
  EXPECT_EQ(Written(), "line 1\n");
  screen.PrintText("line 25", Ending::LineEnd);
  screen.PrintText("line 26", Ending::LineEnd);
  transcript.Present(screen);
  EXPECT_EQ(Written(), "line 2\nline 3\n");
  transcript.Present(screen);
  EXPECT_EQ(Written(), "");
}

TEST_F(TranscriptTest, FinalScreenIsPlainUtf8WithoutTrailingBlanksOrEmptyEndRows) {
  Screen screen;
  TranscriptPresenter transcript(writeFd_);
  transcript.Follow(screen);
  screen.SetColour(kEmphasisColour);
  screen.PrintText(Cp("CONVERT WHAT? 5 ¢   "), Ending::LineEnd);
  screen.PrintText("", Ending::LineEnd);
  screen.SetColour(31, 1);  // blinking: no trace of it in a transcript
  screen.PrintText(Cp("♦ ♦ ─┘"), Ending::LineEnd);
  screen.PrintText(std::string("\x1b[2J\x07"), Ending::LineEnd);  // glyphs, not controls
  transcript.Finish(screen);
  // The three blanks after ¢ are dropped, but the empty second row stays because text follows it;
  // the empty rows after the fourth are left out.
  EXPECT_EQ(Written(), "CONVERT WHAT? 5 ¢\n\n♦ ♦ ─┘\n←[2J•\n");
}

TEST_F(TranscriptTest, FinalScreenKeepsTheStatusRow) {
  Screen screen;
  TranscriptPresenter transcript(writeFd_);
  transcript.Follow(screen);
  screen.HideKeyLabels();
  screen.PrintText("top", Ending::LineEnd);
  screen.MoveCursor(25, 1);
  screen.PrintText("status", Ending::Stay);
  transcript.Finish(screen);
  // The line end after "top" closes row 1, the 23 that follow are the blank rows 2 to 24, and
  // "status" is row 25.
  EXPECT_EQ(Written(), "top\n" + std::string(23, '\n') + "status\n");
}

TEST(ScreenText, ColouredTextNamesColoursInAnsiTerms) {
  Screen screen;
  screen.SetColour(kNormalColour);  // yellow on blue: 93 on 44
  screen.ClearScreen();
  screen.PrintText("Y", Ending::Stay);
  screen.SetColour(kStatusColour);  // blue on cyan (background 11 shows as 3): 34 on 46
  screen.PrintText("S", Ending::Stay);
  screen.SetColour(kBlinkWhiteColour);  // blinking bright white on blue
  screen.PrintText("B", Ending::Stay);
  screen.SetColour(4, 6);  // red on brown: 31 on 43
  screen.PrintText("R", Ending::Stay);
  const std::string text = CellsAsColouredText(CellsOf(screen));
  const std::string firstRow = text.substr(0, text.find("\r\n") + 2);
  // Each change of colour restarts from a reset (0), so the blinking of B does not carry over to
  // R. The 76 blanks fill the 80 columns in the colours of ClearScreen.
  EXPECT_EQ(firstRow, "\x1b[0;93;44mY\x1b[0;34;46mS\x1b[0;97;44;5mB\x1b[0;31;43mR\x1b[0;93;44m" +
                          std::string(76, ' ') + "\x1b[0m\r\n");
  std::size_t rows = 0;
  // Each row ends in one reset and line end; ++pos steps past the match so that it is not found
  // again.
  for (std::size_t pos = 0; (pos = text.find("\x1b[0m\r\n", pos)) != std::string::npos; ++pos) ++rows;
  EXPECT_EQ(rows, 25u);
}

TEST(ScreenText, PlainRowKeepsANoBreakSpaceAtTheEnd) {
  ScreenRow row;
  row.glyphs[0] = 'a';
  // Glyph 255 is the no-break space of code page 437, so it must survive the trimming that removes
  // the blank cells after it.
  row.glyphs[1] = 255;
  EXPECT_EQ(RowAsPlainText(row), "a\u00A0");
}

}  // namespace
}  // namespace tambrell
