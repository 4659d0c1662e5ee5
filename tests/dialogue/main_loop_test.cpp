// The request dialogue driven as a user drives it: scripted keys in, the
// 80 x 25 screen read back.
#include <gtest/gtest.h>

#include "console/colour.hpp"
#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

// No exit line is typed, so Run() comes back false; the exit tests below expect true. With no rate
// reply given either, this is the screen after the default rate: rule on row 18, prompt on 19, and
// row 20 empty for typing.
TEST(Dialogue, FirstPromptFollowsTheRateConfirmation) {
  Dialogue d;
  EXPECT_FALSE(d.Run());
  EXPECT_EQ(d.Rows(17, 20), (RowBlock{
                                "",
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                                "",
                            }));
  EXPECT_EQ(d.Row(25), kFirstUseHint);
  // Both edges and the middle are sampled, so a status colour that stops where the hint text ends
  // would fail here.
  for (int column : {1, 40, 80}) {
    EXPECT_EQ(d.screen().At(25, column).attribute, AttributeOf(kStatusColour));
    EXPECT_EQ(d.screen().At(19, column).attribute, AttributeOf(kNormalColour));
  }
  EXPECT_EQ(d.screen().CursorRow(), 20);
  EXPECT_EQ(d.screen().CursorColumn(), 1);
  EXPECT_EQ(d.screen().Shape(), CursorShape::Block);
}

// FindRow gives 0 when no row holds the text, since screen rows count from 1; that is why it is
// asserted before the row is read.
TEST(Dialogue, EmptyFirstLineShowsTheInputErrorWithNothingBeforeIt) {
  Dialogue d;
  d.keys().Line("");
  d.Run();
  const int row = d.FindRow("I N P U T   E R R O R !");
  ASSERT_NE(row, 0);
  EXPECT_EQ(d.Row(row), "◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════");
}

// The error row is the typed text directly followed by the arrows. "HELP " keeps its last blank in
// front of them, while "2_5FEET" has already lost its underscore and comes out as "25FEET".
TEST(Dialogue, LineWithoutUsableBlankShowsTheTypedText) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"5FEET", "5FEET"},        // cleaned to 5EE: no blank
      {"HELP ", "HELP "},        // cleaned to "E ": the blank is the last character
      {"EXIT", "EXIT"},          // not an exit word at this prompt
      {"2_5FEET", "25FEET"},     // underscores go before the text is shown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Dialogue d;
    d.keys().Line(c.typed);
    d.Run();
    const int row = d.FindRow("I N P U T   E R R O R !");
    ASSERT_NE(row, 0);
    EXPECT_EQ(d.Row(row), std::string(c.shown) + "◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════");
  }
}

TEST(Dialogue, ExitCharactersEndTheProgramThroughTheClosingScreen) {
  for (const char* line : {"/", "\\", "/anything", "\\ 5 FEET"}) {
    SCOPED_TRACE(line);
    Dialogue d;
    d.keys().Line(line);
    ASSERT_TRUE(d.Run());
    EXPECT_NE(d.Row(1).find("TAMBRELL (v 4.12)"), std::string::npos);
    EXPECT_EQ(d.Row(8), "");
  }
  // Escape needs no Enter after it, so a single key press is the whole input.
  Dialogue esc;
  esc.keys().Press(Key::Char(kEscapeCharacter));
  EXPECT_TRUE(esc.Run());
}

// The words are taken in any mix of capitals. The cycle then begins on row 1, where the first one
// began on row 18.
TEST(Dialogue, ClearCommandsStartAgainAtTheTop) {
  for (const char* word : {"CL", "cs", "Cls"}) {
    SCOPED_TRACE(word);
    Dialogue d;
    d.keys().Line(word);
    d.Run();
    EXPECT_EQ(d.Rows(1, 3), (RowBlock{
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                                "",
                            }));
    EXPECT_EQ(d.Row(25), kFirstUseHint);  // the clear leaves row 25 alone
  }
}

// "?E" is typed on row 20 and answered on row 21, and the prompt follows at once on row 22. A new
// cycle would have put a rule between them.
TEST(Dialogue, ExchangeRateReminderAsksAgainWithoutANewRule) {
  Dialogue d("1.5");
  d.keys().Line("?E");
  d.Run();
  EXPECT_EQ(d.Row(18), RuleRow());
  EXPECT_EQ(d.Rows(20, 23),
            (RowBlock{
                "?E",
                "The SELECTED Exchange Rate was: 1 US_$ = 1.50000 Canadian OR Other Currency.",
                "┌CONVERT WHAT? ┐",
                "",
            }));
}

// A quantity typed on row 20, with its target prompt below it.
class TargetPrompt : public ::testing::Test {
 protected:
  // This only queues the quantity. Each test adds its own lines before calling Run(), so they are
  // read at the target prompt and not as quantities.
  TargetPrompt() { d.keys().Line("5 METRES"); }
  Dialogue d;
};

// The typed "5 METRES" is replaced on its own row 20 by the program's spelling, so the target
// prompt still lands on row 21.
TEST_F(TargetPrompt, ShowsTheQuantityRewrittenAndTheFirstUseHintOnceMore) {
  d.Run();
  EXPECT_EQ(d.Rows(19, 22), (RowBlock{
                                "┌CONVERT WHAT? ┐",
                                "5 Metres",
                                " CONVERT TO?",
                                "",
                            }));
  EXPECT_EQ(d.Row(25), kFirstUseHint);
}

// A refused target keeps the quantity and asks again, using three rows each time. "5 SECONDS"
// starts on row 22; nine more rows would put the input on row 31, but text ends at row 24, so
// seven scrolls leave that first line on row 15.
TEST_F(TargetPrompt, RejectsNumericAndSignPrefixesAndAsksAgain) {
  d.keys().Line("5 SECONDS").Line("+METRE").Line("-METRE");
  d.Run();
  // Each message is followed by the target prompt row; the screen scrolled.
  EXPECT_EQ(d.Rows(15, 24), (RowBlock{
                                "5 SECONDS",
                                " A numeric prefix is not allowed; if required, use a metric prefix.",
                                " CONVERT TO?",
                                "+METRE",
                                "A sign prefix is not allowed.",
                                " CONVERT TO?",
                                "-METRE",
                                "A sign prefix is not allowed.",
                                " CONVERT TO?",
                                "",
                            }));
}

// Unlike a refused prefix, an incompatible target ends the request: a rule and the quantity prompt
// follow, now with the quantity hint. The two message rows come from metres being a distance and
// seconds a time.
TEST_F(TargetPrompt, IncompatibleDimensionsPrintOneRowEach) {
  d.keys().Line("SECONDS");
  d.Run();
  // Three scrolls later: the typed target, one row per dimension, a new cycle.
  EXPECT_EQ(d.Rows(19, 23), (RowBlock{
                                "SECONDS",
                                "DISTANCE Dimension incompatibility",
                                "TIME Dimension incompatibility",
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                            }));
  EXPECT_EQ(d.Row(25), kQuantityHint);
}

TEST_F(TargetPrompt, EndInCapitalsLeavesButLowerCaseIsATarget) {
  d.keys().Line("end");
  d.Run();
  EXPECT_NE(d.FindRow("Undefined prefix OR unit"), 0);

  // The fixture's dialogue has already been run, so each exit word gets a new one and must type
  // the quantity itself. "EXIT" leaves here, though at the quantity prompt it is an input error.
  Dialogue leaving;
  leaving.keys().Line("5 METRES").Line("END");
  EXPECT_TRUE(leaving.Run());
  Dialogue leavingToo;
  leavingToo.keys().Line("5 METRES").Line("EXIT");
  EXPECT_TRUE(leavingToo.Run());
}

// The first target question still carries the first-use hint; it takes a second one, brought about
// here by "?E", to show the target hint.
TEST_F(TargetPrompt, SecondTargetQuestionShowsTheTargetHint) {
  d.keys().Line("?E");
  d.Run();
  EXPECT_EQ(d.Row(25), kTargetHint);
}

}  // namespace
}  // namespace tambrell::testing
