// Whole requests at both prompts: results, reuse of answers, faults.
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace tambrell::testing {
namespace {

TEST(Conversion, MilesPerHourToKilometresPerHourRowByRow) {
  Dialogue d;
  d.keys().Line("62 MILES PER HOUR").Line("KILO_METRES PER HOUR");
  d.Run();
  // 99.779328 km/h; the result rows scrolled the screen up by four rows.
  EXPECT_EQ(d.Rows(14, 25), (RowBlock{
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                                "62 Miles PER Hour",
                                " CONVERT TO?",
                                "KiloMetres PER Hour",
                                " RESULT:  99.779 328  KiloMetres PER Hour, (±Absolutely or effectively so);",
                                "     or:  9.977 933 E+01  KiloMetres PER Hour,  (Single Precision);",
                                "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!).",
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                                "",
                                kQuantityHint,
                            }));
}

// 1 FOOT converted to INCHES: raw answer "12 Inches", shown digits "12.".
class AfterAConversion : public ::testing::Test {
 protected:
  // Only queues the keys and leaves Run to the test, so that a test can add its own replies before
  // the dialogue starts reading.
  AfterAConversion() { d.keys().Line("1 FOOT").Line("INCHES"); }
  Dialogue d;
};

TEST_F(AfterAConversion, ResultShowsTheWholeNumberWithItsPoint) {
  d.Run();
  // This row writes the whole number with a trailing point, "12.", while the raw row has plain
  // "12"; the reuse tests tell the two texts apart by that point.
  EXPECT_NE(d.FindRow(" RESULT:  12. Inches, (±Absolutely or effectively so);"), 0);
  EXPECT_NE(d.FindRow("      x:  12 Inches,  (RAW answer!)."), 0);
}

TEST_F(AfterAConversion, XShowsTheRawAnswerWithItsNote) {
  d.keys().Line("x");
  d.Run();
  EXPECT_EQ(d.Rows(22, 24), (RowBlock{
                                "            12 Inches",
                                "Type new input│ ◄─┘ To reuse this RAW answer. │ =◄─┘ To reuse (±Abs) result",
                                "",
                            }));
}

TEST_F(AfterAConversion, EnterAfterXReusesTheRawAnswerAndEqualsTheShownDigits) {
  struct Case {
    const char* reuse;
    const char* quantity;
  };
  // After "x", an empty reply takes the raw text and "=" takes the digits of the RESULT row. Each
  // choice needs a dialogue of its own, because the first reply already uses up the offer.
  for (const Case& c : {Case{"", "12 Inches"}, Case{"=", "12. Inches"}}) {
    SCOPED_TRACE(c.reuse);
    Dialogue again;
    again.keys().Line("1 FOOT").Line("INCHES").Line("x").Line(c.reuse);
    again.Run();
    // The reused text is taken as a new quantity and the target is asked.
    EXPECT_EQ(again.Row(again.FindRow(" CONVERT TO?") - 1), c.quantity);
  }
}

TEST_F(AfterAConversion, QuoteShowsTheLastQuantityAndEnterReusesIt) {
  d.keys().Line("'");
  d.Run();
  EXPECT_EQ(d.Row(22), "            1 Foot");
  EXPECT_EQ(d.Row(23), "...this was previous `CONVERT WHAT?' input. Type new input O│R ◄─┘ TO REUSE IT.");

  // The first dialogue ended with the offer on screen; a second one plays the same keys and then
  // accepts it with an empty line.
  Dialogue again;
  again.keys().Line("1 FOOT").Line("INCHES").Line("'").Line("");
  again.Run();
  EXPECT_EQ(again.Row(again.FindRow(" CONVERT TO?") - 1), "1 Foot");
}

TEST_F(AfterAConversion, TargetReuseTakesTheShownTarget) {
  // The empty line answers the target question, so INCHES is used again: 2 times 12 gives 24.
  d.keys().Line("2 FEET").Line("");
  d.Run();
  EXPECT_NE(d.FindRow(" RESULT:  24. Inches, (±Absolutely or effectively so);"), 0);
}

TEST_F(AfterAConversion, NegativeQuantityIsRefusedAndTheLastQuantityKept) {
  d.keys().Line("-5 FEET").Line("'");
  d.Run();
  EXPECT_NE(d.FindRow("Negative sign not supported except concerning temperatures!"), 0);
  // The refused "-5 FEET" must not replace the remembered quantity, so the quote still offers the
  // one from the fixture.
  EXPECT_EQ(d.Row(22), "            1 Foot");
}

TEST(Conversion, EqualsTurnsALeadingZeroIntoAPoint) {
  Dialogue d;
  // "05 FEET" is remembered and offered by "'"; "=" then gives "0. Feet".
  d.keys().Line("05 FEET").Line("SECONDS").Line("'").Line("=");
  d.Run();
  EXPECT_NE(d.FindRow("0. Feet"), 0);
  // The reused text is evaluated like typed input: "0. Feet" has the value zero and is refused.
  EXPECT_NE(d.FindRow("A numeric input, NOT 0, is required;"), 0);
}

TEST(Conversion, ACommaInTheNumberIsDropped) {
  Dialogue d;
  d.keys().Line("1,000 FEET");
  d.Run();
  // Row 20 is the reply row of the first prompt, where the quantity is rewritten. Had the comma
  // ended the number, the value would be 1.
  EXPECT_EQ(d.Row(20), "1000 Feet");
}

TEST(Faults, OverflowShowsTheNoticeWaitsForAKeyAndStartsAgain) {
  Dialogue d;
  // 1D308 kilometres are 1D311 metres, beyond the largest double of about 1.8D308. The "q" answers
  // the notice and is used up there, so the new reply row below stays empty.
  d.keys().Line("1D308 KILOMETRES").Type("q");
  d.Run();
  // The new prompt row scrolled the screen up by one.
  EXPECT_EQ(d.Rows(19, 25), (RowBlock{
                                "1D308 KILOMETRES",
                                "OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;",
                                "Please, press any key to restart",
                                RuleRow(),
                                "┌CONVERT WHAT? ┐",
                                "",
                                // No target question has been asked yet: the first-use hint stays.
                                kFirstUseHint,
                            }));
}

TEST(Faults, EveryFaultIsHandledTheSameWayAndTheMemorySurvives) {
  // Division by zero, integer division by zero, a root of a negative number and a power beyond the
  // number range must all end in the same notice.
  for (const char* line : {"2/0 METRE", "2\\0 METRE", "(-8)^.5 METRE", "5 METRE^40000"}) {
    SCOPED_TRACE(line);
    Dialogue d;
    d.keys().Line("1 FOOT").Line("INCHES");
    // A special key must restart the dialogue as well as a character key does; the second fault is
    // dismissed with Enter instead.
    d.keys().Line(line).Press(Key::Special(scan::kF1));
    d.keys().Line("1D308 KILOMETRES").Press(Key::Char(kEnterCharacter));
    d.keys().Line("x");
    d.Run();
    // The raw answer from before both faults is still offered, so a restart clears neither it nor
    // its unit.
    EXPECT_EQ(d.Row(22), "            12 Inches");
  }
}

}  // namespace
}  // namespace tambrell::testing

namespace tambrell::testing {
namespace {

TEST(Conversion, QuestionMarkAtTheTargetShowsThoseUnitsAndKeepsTheQuantity) {
  Dialogue d;
  d.keys().Line("62 MILES PER HOUR").Line("?WATTS").Line("'");
  d.Run();
  const int shown = d.FindRow("? Watt");
  // FindRow gives 0 when nothing matches. The test has to stop then, because shown + 1 would read
  // row 1, which has nothing to do with the unit.
  ASSERT_NE(shown, 0);
  EXPECT_EQ(d.Row(shown + 1), "DISTANCE^2 MASS PER TIME^3");
  // Asking about a unit is not a conversion and leaves the quantity in place: the quote brings
  // back the 62 miles per hour and not the watts.
  EXPECT_EQ(d.Row(22), "            62 Miles PER Hour");
}

}  // namespace
}  // namespace tambrell::testing
