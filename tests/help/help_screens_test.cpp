// Every help screen against its golden file, and the colours that the text
// of a golden file cannot show.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "console/colour.hpp"
#include "console/cp437.hpp"
#include "golden_screen.hpp"
#include "help/help.hpp"
#include "help_fixture.hpp"

namespace tambrell::testing {
namespace {

struct ChainScreenCase {
  const char* golden;
  char subjectDigit;
};

// The fifteen screens in chain order, from the description on.
constexpr std::array<ChainScreenCase, 15> kChainScreens{{
    {"01_description", '1'},
    {"02_units_a_g", '2'},
    {"03_units_h_s", '2'},
    {"04_units_s_z", '2'},
    {"05_pseudo_units_1", '2'},
    {"06_pseudo_units_2", '2'},
    {"07_pseudo_units_3", '2'},
    {"08_metric_prefixes", '3'},
    {"09_illustrations", '4'},
    {"10_si_definitions_1", '5'},
    {"11_si_definitions_2", '5'},
    {"12_si_definitions_3", '5'},
    {"13_si_definitions_4", '5'},
    {"14_si_definitions_5", '5'},
    {"15_disclaimer", '6'},
}};

class HelpScreensTest : public HelpTest {
 protected:
  // Walks the whole chain from the description and leaves at the 16th screen.
  void WalkWholeChain() {
    FillWithLeftovers();
    for (std::size_t k = 0; k < kChainScreens.size(); ++k) keys().Enter();
    keys().Press(Key::Char('x'));
    RunHelpChain(console(), BuiltInUnits(), HelpSubject::Description);
    ASSERT_EQ(frames().size(), kChainScreens.size() + 1);
  }
};

TEST_F(HelpScreensTest, EachChainScreenMatchesItsGolden) {
  WalkWholeChain();
  for (std::size_t k = 0; k < kChainScreens.size(); ++k) {
    SCOPED_TRACE(kChainScreens[k].golden);
    EXPECT_TRUE(ScreenMatchesGolden(frames()[k], kChainScreens[k].golden));
  }
}

TEST_F(HelpScreensTest, PageLabelShowsTheSubjectDigitInBrightWhite) {
  WalkWholeChain();
  const std::uint8_t normal = AttributeOf(kNormalColour);
  const std::uint8_t bright = AttributeOf(kEmphasisColour);
  for (std::size_t k = 0; k < kChainScreens.size(); ++k) {
    SCOPED_TRACE(kChainScreens[k].golden);
    const Screen& screen = frames()[k];
    EXPECT_EQ(screen.At(1, 74).glyph, kChainScreens[k].subjectDigit);
    EXPECT_EQ(Attribute(screen, 1, 74), bright);
    for (int column = 53; column <= 80; ++column) {
      if (column != 74) {
        EXPECT_EQ(Attribute(screen, 1, column), normal) << "column " << column;
      }
    }
  }
}

// On the unit pages an entry is a blank, the name and a blank. The leading
// blank and the name's first letter are printed bright, the rest normal. A
// first letter is a letter after a blank that itself follows a blank or
// stands in column 1 (so the " ..." that ends page 2 is not one).
TEST_F(HelpScreensTest, UnitEntriesShowOnlyTheirFirstLetterInBrightWhite) {
  WalkWholeChain();
  struct Page {
    std::size_t frame;
    int lastEntryRow;
  };
  for (const Page page : {Page{1, 16}, Page{2, 18}, Page{3, 15}}) {
    SCOPED_TRACE(kChainScreens[page.frame].golden);
    const Screen& screen = frames()[page.frame];
    auto firstLetter = [&](int row, int column) {
      return row >= 3 && row <= page.lastEntryRow && column >= 2 && column <= kScreenColumns &&
             std::isalpha(screen.At(row, column).glyph) && screen.At(row, column - 1).glyph == ' ' &&
             (column == 2 || screen.At(row, column - 2).glyph == ' ');
    };
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool bright =
            firstLetter(row, column) || firstLetter(row, column + 1) || (row == 1 && column == 74);
        const std::uint8_t wanted = AttributeOf(bright ? kEmphasisColour : kNormalColour);
        ASSERT_EQ(Attribute(screen, row, column), wanted) << "row " << row << " column " << column;
      }
    }
  }
}

// The prefix list has no blank before an entry: the first letter follows
// the three blanks of the entry before it, or stands in column 1.
TEST_F(HelpScreensTest, PrefixEntriesShowOnlyTheirFirstLetterInBrightWhite) {
  WalkWholeChain();
  const Screen& screen = frames()[7];
  for (int row = 1; row <= 3; ++row) {
    const int lastColumn = row == 1 ? 52 : kScreenColumns;  // the page label follows on row 1
    for (int column = 1; column <= lastColumn; ++column) {
      const bool firstLetter =
          screen.At(row, column).glyph != ' ' && (column == 1 || screen.At(row, column - 1).glyph == ' ');
      EXPECT_EQ(Attribute(screen, row, column), AttributeOf(firstLetter ? kEmphasisColour : kNormalColour))
          << "row " << row << " column " << column;
    }
  }
}

TEST_F(HelpScreensTest, EveryTextRowBelowTheHeaderIsInTheNormalColour) {
  WalkWholeChain();
  // The catalogue entry rows are checked above; everything else is plain.
  struct Plain {
    std::size_t frame;
    int firstRow;
  };
  for (const Plain plain :
       {Plain{0, 2}, Plain{4, 2}, Plain{5, 2}, Plain{6, 2}, Plain{7, 4}, Plain{8, 2}, Plain{9, 2},
        Plain{10, 2}, Plain{11, 2}, Plain{12, 2}, Plain{13, 2}, Plain{14, 2}}) {
    SCOPED_TRACE(kChainScreens[plain.frame].golden);
    for (int row = plain.firstRow; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        ASSERT_EQ(Attribute(frames()[plain.frame], row, column), AttributeOf(kNormalColour))
            << "row " << row << " column " << column;
      }
    }
  }
}

TEST_F(HelpScreensTest, DisclaimerCommandShowsTheHelpFormWithoutPromptOrKeyWait) {
  FillWithLeftovers();
  ShowDisclaimerPage(console(), DisclaimerForm::Help);  // no keys scripted: a key wait would throw
  EXPECT_TRUE(frames().empty());
  EXPECT_TRUE(ScreenMatchesGolden(console().screen(), "disclaimer_alone"));
  EXPECT_EQ(console().CursorRow(), 19);
  EXPECT_EQ(console().CursorColumn(), 1);
}

TEST_F(HelpScreensTest, ClosingFormShowsOnlyTheBanner) {
  FillWithLeftovers();
  ShowDisclaimerPage(console(), DisclaimerForm::Closing);
  EXPECT_TRUE(frames().empty());
  EXPECT_TRUE(ScreenMatchesGolden(console().screen(), "closing"));
  EXPECT_EQ(console().CursorRow(), 8);
  EXPECT_EQ(console().CursorColumn(), 1);
}

TEST_F(HelpScreensTest, InstructionsMatchTheirGolden) {
  console().ClearScreen();  // start-up clears the screen just before
  ShowInstructions(console());
  EXPECT_TRUE(ScreenMatchesGolden(console().screen(), "instructions"));
  EXPECT_EQ(console().CursorRow(), 16);
  EXPECT_EQ(console().CursorColumn(), 1);
  EXPECT_TRUE(frames().empty());
}

}  // namespace
}  // namespace tambrell::testing
