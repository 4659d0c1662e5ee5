// From program start to the first prompt, the exchange rate, and the exit.
#include <gtest/gtest.h>

#include "console/colour.hpp"
#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

TEST(StartUp, FirstScreenAfterTheDefaultRate) {
  Dialogue d;
  d.Run();
  EXPECT_EQ(ScreenUtf8(d.screen()), ReadGolden("dialogue/first_screen_default_rate.txt"));
  // Row 14: the reminder key in bright white, the leftover of item C) in yellow.
  for (int column = 12; column <= 14; ++column) {
    EXPECT_EQ(d.screen().At(14, column).attribute, AttributeOf(kEmphasisColour));
  }
  EXPECT_EQ(d.screen().At(14, 11).attribute, AttributeOf(kNormalColour));
  EXPECT_EQ(d.screen().At(14, 80).attribute, AttributeOf(kNormalColour));
  // Row 16: the leftover "urrency" of the question row keeps its yellow.
  for (int column = 73; column <= 79; ++column) {
    EXPECT_EQ(d.screen().At(16, column).attribute, AttributeOf(kNormalColour));
  }
}

TEST(StartUp, FirstScreenAfterATypedRate) {
  Dialogue d("1.5");
  d.Run();
  EXPECT_EQ(ScreenUtf8(d.screen()), ReadGolden("dialogue/first_screen_rate_1.5.txt"));
}

TEST(StartUp, QuestionRowShowsTheDefaultInGreyAndTheStatusRow) {
  Dialogue d;
  d.Run();
  const Screen& question = d.frames().front();  // waiting for the rate
  EXPECT_EQ(RowUtf8(question, 16),
            "Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ =1.344  Other_Currency");
  for (int column = 59; column <= 63; ++column) {
    EXPECT_EQ(question.At(16, column).attribute, AttributeOf(kDefaultValueColour));
  }
  EXPECT_EQ(RowUtf8(question, 25),
            "  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘");
  EXPECT_EQ(question.At(25, 1).attribute, AttributeOf(kStatusColour));
  EXPECT_EQ(question.CursorRow(), 16);
  EXPECT_EQ(question.CursorColumn(), 59);
}

TEST(StartUp, RepliesThatReadAsNoNumberTakeTheDefault) {
  for (const char* reply : {"", "0", "abc", "1D400"}) {
    SCOPED_TRACE(reply);
    Dialogue d(reply);
    d.keys().Line("?E");
    d.Run();
    EXPECT_EQ(d.Row(16).substr(0, 40), "DEFAULT EXCHANGE RATE!  1 US_$ = 1.34400");
    EXPECT_NE(d.FindRow("The SELECTED Exchange Rate was: 1 US_$ = 1.34400 Canadian OR Other Currency."), 0);
  }
}

TEST(StartUp, AnyOtherNumberIsUsedUnchanged) {
  struct Case {
    const char* reply;
    const char* shown;
  };
  const Case cases[] = {{"1.344", "1.34400"}, {"1e1", "%10.00000"}, {"-2", "%-2.00000"}, {"0.75", "0.75000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Dialogue d(c.reply);
    d.keys().Line("?E");
    d.Run();
    EXPECT_EQ(d.Row(16).substr(0, 41), "New EXCHANGE RATE will now be:  1 US_$ = ");
    EXPECT_EQ(d.Row(16).substr(41, std::string(c.shown).size()), c.shown);
    EXPECT_NE(d.FindRow(std::string("The SELECTED Exchange Rate was: 1 US_$ = ") + c.shown), 0);
  }
}

TEST(StartUp, AReplyWithACommaIsAskedAgain) {
  Dialogue d("1,5");
  d.keys().Line("1.5");
  d.Run();
  // While the second reply is awaited (after the four keys of "1,5" and Enter); the confirmation rows then cover it.
  EXPECT_EQ(RowUtf8(d.frames().at(4), 17), "Redo from start");
  EXPECT_EQ(RowUtf8(d.frames().at(4), 18), "Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ =");
  EXPECT_EQ(d.Row(16).substr(0, 48), "New EXCHANGE RATE will now be:  1 US_$ = 1.50000");
}

TEST(StartUp, SlashOrBackslashAtTheRateQuestionLeavesBeforeLoading) {
  for (const char* reply : {"/", "\\"}) {
    SCOPED_TRACE(reply);
    Dialogue d(reply);
    ASSERT_TRUE(d.Run());
    // The closing screen: the banner on a cleared screen, then an empty line.
    EXPECT_NE(d.Row(1).find("TAMBRELL (v 4.12)"), std::string::npos);
    for (int row = 7; row <= 25; ++row) EXPECT_EQ(d.Row(row), "") << row;
    for (const auto& frame : d.frames()) {
      for (int row = 1; row <= 24; ++row) {
        EXPECT_EQ(RowUtf8(frame, row).find("Prodigious"), std::string::npos);
      }
    }
  }
}

TEST(StartUp, TheRateSetsTheCurrencyFactors) {
  Dialogue d("1.5");
  d.keys().Line("3 CAN$").Line("US$");
  d.Run();
  EXPECT_NE(d.FindRow(" RESULT:  2. UsDollars, (±Absolutely or effectively so);"), 0)
      << ScreenUtf8(d.screen());
}

}  // namespace
}  // namespace tambrell::testing
