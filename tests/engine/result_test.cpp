// Whole conversions on the screen: the target row rewritten in display form
// and the three result rows, with the answer texts left for reuse.
#include "console/cp437.hpp"
#include "engine/engine_fixture.hpp"

namespace tambrell::testing {
namespace {

using ShowResultTest = EngineTest;

TEST_F(ShowResultTest, SixtyTwoMilesPerHourInKilometresPerHour) {
  // As the main loop leaves it: underscores gone, the typed reply on row 5.
  ParseSource("62", "MILES PER HOUR");
  EXPECT_EQ(state.LastQuantityText, "62 Miles PER Hour");
  // The first and third exponents are length and time. The target has to cancel both, so the same
  // balance is empty once ParseTarget has run.
  EXPECT_EQ(state.dimensionBalance, Dims({1, 0, -1}));
  console().MoveCursor(5, 1);
  console().PrintLine("KILO_METRES PER HOUR");
  ParseTarget("KILOMETRES PER HOUR");
  EXPECT_EQ(state.dimensionBalance, Dims({}));
  // Parsing the target divides the running value by the target's size: 62 × 1609.344 / 3600 over
  // 1000 / 3600 is 62 × 1.609344 = 99.779328.
  EXPECT_DOUBLE_EQ(state.runningValue, 99.779328);
  ShowAnswer();

  EXPECT_EQ(Rows(5, 8), (RowBlock{
                            "KiloMetres PER Hour",
                            " RESULT:  99.779 328  KiloMetres PER Hour, (±Absolutely or effectively so);",
                            "     or:  9.977 933 E+01  KiloMetres PER Hour,  (Single Precision);",
                            "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!).",
                        }));
  // The three result rows fill 6 to 8 and the last one is ended, which leaves the cursor at the
  // start of the free row below.
  EXPECT_EQ(console().CursorRow(), 9);
  EXPECT_EQ(state.LastTargetText, "KiloMetres PER Hour");
  EXPECT_EQ(state.RawAnswerText, "99.779328 KiloMetres PER Hour");
  EXPECT_EQ(state.AbsAnswerText, "99.779328 KiloMetres PER Hour");
  EXPECT_EQ(state.SavedQuantityText, "62 Miles PER Hour");
  EXPECT_FALSE(state.spelling.FixedFormFlag);
}

TEST_F(ShowResultTest, BritishThermalUnitsPerHourInWatts) {
  // With 1055.06 joules to the unit, 8000 an hour is 8000 × 1055.06 / 3600 = 2344.5777... watts.
  // Fifteen significant digits are shown, so the last 7 rounds to 8, while the exponent row rounds
  // to seven digits.
  Convert("8000", "btu per hour", "watts");
  EXPECT_EQ(state.LastQuantityText, "8000 BritishThermalUnits PER Hour");
  EXPECT_EQ(Rows(5, 8), (RowBlock{
                            "Watts",
                            " RESULT:  2,344.577 777 777 78  Watts, (±Absolutely or effectively so);",
                            "     or:  2.344 578 E+03  Watts,  (Single Precision);",
                            "      x:  2344.57777777778 Watts,  (RAW answer!).",
                        }));
  EXPECT_EQ(state.AbsAnswerText, "2344.57777777778 Watts");
}

TEST_F(ShowResultTest, AtmospheresInPoundForcePerSquareFootWrapsTheClaim) {
  Convert("10", "atmospheres", "poundforce per foot^2");
  EXPECT_EQ(state.LastQuantityText, "10 Atmospheres");
  // Up to the comma the result row takes 55 cells and the claim needs 33 more, 88 in all, which is
  // over the 80 of a row. The block is therefore five rows deep instead of four.
  EXPECT_EQ(Rows(5, 9), (RowBlock{
                            "PoundForce PER Feet^2",
                            // The claim does not fit behind the target and starts a row of its own.
                            " RESULT:   21,162.164 406 362 8  PoundForce PER Feet^2,",
                            " (±Absolutely or effectively so);",
                            "     or:  2.116 216 E+04  PoundForce PER Feet^2,  (Single Precision);",
                            "      x:  21162.1644063628 PoundForce PER Feet^2,  (RAW answer!).",
                        }));
}

TEST_F(ShowResultTest, TheTargetTakesTheSingularOrPluralOfTheAnswer) {
  struct Case {
    std::string_view number;
    std::string_view source;
    std::string_view target;
    std::string_view resultRow;
  };
  // The answer's number decides the ending, whatever ending was typed: 5 millimetres give 0.005
  // and "Metre", 1 foot gives 12 and "Inches". Hertz has a single form. Whole answers keep a bare
  // decimal point and are followed by one blank, fractions by two.
  const Case cases[] = {
      {"5", "METRES", "METRE", " RESULT:  5. Metres, (±Absolutely or effectively so);"},
      {"0.5", "METRE", "METRE", " RESULT:  0.5  Metre, (±Absolutely or effectively so);"},
      {"5", "MILLIMETRES", "METRES", " RESULT:  0.005  Metre, (±Absolutely or effectively so);"},
      {"1", "FOOT", "INCHES", " RESULT:  12. Inches, (±Absolutely or effectively so);"},
      {"1234", "METRES", "METRES", " RESULT:  1,234. Metres, (±Absolutely or effectively so);"},
      {"5", "HERTZ", "HERTZ", " RESULT:  5. Hertz, (±Absolutely or effectively so);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::string(c.source) + " -> " + std::string(c.target));
    Fresh();
    Convert(c.number, c.source, c.target);
    EXPECT_EQ(Row(6), c.resultRow);
  }
}

TEST_F(ShowResultTest, AnAnswerWithoutTheClaimEndsInASemicolonAndBlanks) {
  ParseSource("1.5D20", "METRES");
  console().MoveCursor(5, 1);
  console().PrintLine("METRES");
  // Rows full of x show which cells the result rows write.
  console().PrintLine(std::string(80, 'x'));
  // Printing the x row moved the cursor down, so it goes back to row 6, where printing the target
  // alone would have left it.
  console().MoveCursor(6, 1);
  ParseTarget("METRES");
  ShowAnswer();
  // The text takes 27 cells and 14 blanks follow it, 41 in all. The remaining 39 cells must still
  // hold x, which shows that the row is not cleared to its end.
  EXPECT_EQ(Row(6), " RESULT:  1.5 D+20  Metres;              " + std::string(80 - 41, 'x'));
  EXPECT_EQ(Row(7), "     or:  1.500 000 E+20  Metres,  (Single Precision);");
  EXPECT_EQ(state.RawAnswerText, "1.5D+20 Metres");
  EXPECT_EQ(state.AbsAnswerText, "1.5D+20 Metres");
}

TEST_F(ShowResultTest, ANegativeAnswerKeepsItsSignOnEveryRow) {
  ParseSource("1", "METRE");
  // The value is replaced after the source is parsed, so the dimensions of a metre stay in the
  // balance and the target can still cancel them.
  state.runningValue = -0.25;  // as an expression such as (2-5)/12 leaves it
  console().MoveCursor(5, 1);
  console().PrintLine("METRE");
  ParseTarget("METRE");
  ShowAnswer();
  // On the result row the minus takes the place of the second blank, but on the other two rows it
  // comes after both blanks. Only the raw row drops the zero before the point.
  EXPECT_EQ(Rows(6, 8), (RowBlock{
                            " RESULT: -0.25  Metre, (±Absolutely or effectively so);",
                            "     or:  -2.500 000 E-01  Metre,  (Single Precision);",
                            "      x:  -.25 Metre,  (RAW answer!).",
                        }));
  // This text keeps both the sign and the leading zero, so it differs from the raw row's "-.25".
  EXPECT_EQ(state.AbsAnswerText, "-0.25 Metre");
}

TEST_F(ShowResultTest, ANegativeAnswerTakesThePluralOfItsMagnitude) {
  // -3 feet are -36 inches. Comparing the signed value with 1 would pick the singular, so the
  // ending has to follow the magnitude, 36.
  ParseSource("-3", "FOOT");  // as (2-5) FOOT leaves it
  console().MoveCursor(5, 1);
  console().PrintLine("INCHES");
  ParseTarget("INCHES");
  ShowAnswer();
  EXPECT_EQ(Row(5), "Inches");
  EXPECT_EQ(Row(6), " RESULT: -36. Inches, (±Absolutely or effectively so);");
}

TEST_F(ShowResultTest, MoneyShowsItsFractionToFourPlaces) {
  // US$ sets the currency flag; 1 US dollar at 1.344 is 1.344 Canadian.
  Convert("1", "US$", "CANDOLLARS");
  // The fraction is not padded: three places are shown, not 1.3440.
  EXPECT_EQ(Row(6), " RESULT:  1.344  CanDollars, (±Absolutely or effectively so);");
}

}  // namespace
}  // namespace tambrell::testing
