// "?" and units: the typed line rewritten in display form and the row of
// dimensions below it.
#include "engine/engine_fixture.hpp"

namespace tambrell::testing {
namespace {

class ShowDimensionalityTest : public EngineTest {
 protected:
  // The line "? <units>" typed on row 5; row 6, below it, is full of x so
  // that every cell the display writes shows, trailing blank included.
  void Show(std::string_view units) {
    state.numberPartText = "? ";
    state.LastQuantityText.assign("? ").append(units);
    console().MoveCursor(5, 1);
    console().PrintLine(state.LastQuantityText);
    console().PrintLine(std::string(80, 'x'));
    console().MoveCursor(6, 1);
    ShowDimensionality(context, std::string(" ").append(units));
  }

  static std::string OverXs(std::string_view printed) {
    return std::string(printed) + std::string(80 - printed.size(), 'x');
  }
};

TEST_F(ShowDimensionalityTest, ShowsPositiveDimensionsThenPerAndTheNegativeOnes) {
  struct Case {
    std::string_view units;
    std::string_view inputRow;
    std::string_view dimensions;
  };
  const Case cases[] = {
      {"miles per day", "? Mile PER Day", "DISTANCE PER TIME "},
      {"watts", "? Watt", "DISTANCE^2 MASS PER TIME^3 "},
      {"per second", "?  PER Second", "PER TIME "},
      {"metre per metre", "? Metre PER Metre", ""},  // an empty row
      {"hertz", "? Hertz", "ANGLE PER TIME "},
      {"metre^12", "? Metre^12", "DISTANCE^12 "},
      {"metre^2.5 per second^-3", "? Metre^2.5 PER Second^-3", "DISTANCE^2 TIME^3 "},
      {"kg per us$", "? KiloGram PER UsDollar", "MASS PER CURRENCY "},
      {"per metre^300", "?  PER Metre^300", "PER DISTANCE^300 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Fresh();
    Show(c.units);
    EXPECT_EQ(Row(5), c.inputRow);
    EXPECT_EQ(Row(6), OverXs(c.dimensions));
    EXPECT_EQ(console().CursorRow(), 7);
    EXPECT_EQ(console().CursorColumn(), 1);
  }
}

TEST_F(ShowDimensionalityTest, ClearsTheFixedFormFlag) {
  Show("feet");
  EXPECT_EQ(Row(5), "? Foot");
  EXPECT_FALSE(state.spelling.FixedFormFlag);
}

TEST_F(ShowDimensionalityTest, AnUndefinedUnitPrintsTheMessageAndNoDimensions) {
  state.numberPartText = "? ";
  console().MoveCursor(6, 1);
  EXPECT_EQ(MessageOf([&] { ShowDimensionality(context, " blob per day"); }, 6),
            "Undefined prefix OR unit within last input ` ... ?blob per day? ...'");
  EXPECT_EQ(Row(7), "");
}

TEST_F(ShowDimensionalityTest, AtTheTargetPromptItAddsToTheQuantitysExponents) {
  // 62 MILES PER HOUR, then "?SECOND" at CONVERT TO?: the balance still
  // holds the quantity, the reply is added, and the input row shows the
  // quantity's number with the reply's units.
  ParseSource("62", "MILES PER HOUR");
  state.specSign = -1;
  console().MoveCursor(5, 1);
  console().PrintLine("?SECOND");
  ShowDimensionality(context, "SECOND");
  EXPECT_EQ(Row(5), "62 Seconds");
  EXPECT_EQ(Row(6), "DISTANCE");
  EXPECT_EQ(state.dimensionBalance, Dims({1}));
}

}  // namespace
}  // namespace tambrell::testing
