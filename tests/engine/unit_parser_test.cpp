// Parsing unit specifications against the built-in tables: display texts,
// prefixes, powers, PER, the two error messages and the arithmetic faults.
#include <cmath>

#include "engine/engine_fixture.hpp"

namespace tambrell::testing {
namespace {

// These are units per base unit: 1 / 1609.344 miles in a metre, 1 / 3600 hours in a second and 1 /
// 0.3048 feet in a metre. That is why a source term divides the running value by its factor.
constexpr double kMile = 6.21371192237333969617434e-4;
constexpr double kHour = 2.7777777777777777777777778e-4;
constexpr double kFoot = 3.2808398950131233595800525;

using ParseUnitSpecTest = EngineTest;

TEST_F(ParseUnitSpecTest, SourceTermsAreAppliedInOrderAndRewriteTheQuantityLine) {
  ParseSource("62", "MILES PER HOUR");
  EXPECT_EQ(state.LastQuantityText, "62 Miles PER Hour");
  EXPECT_EQ(state.sourceNumeratorText, "Miles");
  EXPECT_EQ(state.sourceText, "Miles PER Hour");
  // The comparison is exact, so the expected value repeats the parser's divisions in the same
  // order; a rearranged formula could differ in the last bit. In numbers, 62 / kMile is about
  // 99779.33 metres, and dividing by 3600 gives about 27.7165 metres per second.
  EXPECT_EQ(state.runningValue, 62 / kMile / std::pow(kHour, -1.0));
  EXPECT_EQ(state.dimensionBalance, Dims({1, 0, -1}));
  EXPECT_EQ(state.spelling.PluralEnding, "");
}

// The number decides between singular and plural, not the ending typed: "1 FEET" shows Foot and "2
// HOUR" shows Hours. Only the last term before PER takes a regular ending, but irregular forms
// change after PER as well.
TEST_F(ParseUnitSpecTest, SourceDisplayTextsFollowTheNumberAndTheTable) {
  struct Case {
    std::string_view number;
    std::string_view units;
    std::string_view expected;
  };
  // Whole names are tried before prefixes, or DAY would begin with the prefix da and CANDELA with
  // c. Among prefixes the longest spelling wins. "PER SECOND" shows two blanks because the
  // numerator between the number and PER is empty.
  const Case cases[] = {
      {"5", "KILOMETRES", "5 KiloMetres"},
      {"5", "MICROMETRES", "5 MicroMetres"},  // the longest spelling wins over mi
      {"5", "MIMETRES", "5 MilliMetres"},
      {"1", "eMETRE", "1 ExaMetre"},
      {"1", "KILOKILOMETRE", "1 KiloKiloMetre"},
      {"1", "MILES", "1 Mile"},
      {"62", "miles per hour", "62 Miles PER Hour"},
      {"3", "FEET", "3 Feet"},
      {"1", "FEET", "1 Foot"},
      {"1", "INCHES", "1 Inch"},
      {"3", "INCHES", "3 Inches"},
      {"2", "HOUR", "2 Hours"},
      {"1", "HOURS", "1 Hour"},
      {"5", "GAUSSES", "5 Gauss"},
      {"5", "GAUSS", "5 Gauss"},
      {"5", "STOKES", "5 Stokes"},
      {"5", "UNIFIEDATOMICMASS", "5 UnifiedAtomicMass"},
      {"5", "CENTURIES", "5 Centuries"},
      {"5", "kg", "5 KiloGrams"},
      {"62", "MILES PER FOOT", "62 Miles PER Feet"},  // the irregular form shows after PER
      {"5", "METRE PER SECOND PER SECOND", "5 Metres PER Second Second"},
      {"5", "NEWTON METRE", "5 Newton Metres"},  // the ending on the last numerator term only
      {"2", "METRES SECONDS", "2 Metre Seconds"},
      {"3", "FOOT POUND PER HOUR MINUTE", "3 Foot Pounds PER Hour Minute"},
      {"5", "PER SECOND", "5  PER Second"},
      {"2", "METRE^2", "2 Metres^2"},
      {"2*3.5", "METRES", "2*3.5 Metres"},  // the number part is read up to the operator
      {"1", "MILE", "1 Mile"},              // whole names before prefixes
      {"1", "MICRON", "1 Micron"},
      {"1", "CANDELA", "1 Candela"},
      {"1", "DAY", "1 Day"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::string(c.units));
    // The state belongs to the fixture and outlives a loop pass, so each row has to start afresh
    // or texts from the row before could show up in it.
    Fresh();
    ParseSource(c.number, c.units);
    EXPECT_EQ(state.LastQuantityText, c.expected);
  }
}

// PER turns the sign of every power after it, so "PER METRE^-2" gives +2. Powers of several terms
// add up: NEWTON is {1, 1, -2}, and METRE makes it {2, 1, -2}. Halves round to the even neighbour,
// which takes 1.5 and 2.5 both to 2 and 0.5 to 0.
TEST_F(ParseUnitSpecTest, ExponentsFollowPowersSignsAndEveryPer) {
  struct Case {
    std::string_view units;
    DimensionVector expected;
  };
  const Case cases[] = {
      {"METRE PER SECOND PER SECOND", Dims({1, 0, -2})},
      {"METRE PER SECOND SECOND", Dims({1, 0, -2})},  // a second PER changes nothing
      {"NEWTON METRE", Dims({2, 1, -2})},
      {"METRE^2.5", Dims({2})},  // 2.5 rounds to the even 2
      {"METRE^1.5", Dims({2})},
      {"METRE^0.5", Dims({0})},
      {"PER METRE^2.5", Dims({-2})},
      {"METRE^-2", Dims({-2})},
      {"PER METRE^-2", Dims({2})},
      {"METRE^2X", Dims({2})},  // the power is read up to the first character that does not fit
      {"WATTS", Dims({2, 1, -3})},
      {"", Dims({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Fresh();
    ParseSource("1", c.units);
    EXPECT_EQ(state.dimensionBalance, c.expected);
  }
}

TEST_F(ParseUnitSpecTest, PrefixesAndPowersDivideTheRunningValueOnce) {
  ParseSource("5", "KILOMETRES");
  EXPECT_EQ(state.runningValue, 5 / std::pow(1 / 1000.0, 1.0));
  state = CycleState{};
  ParseSource("1", "KILOKILOMETRE");
  EXPECT_EQ(state.runningValue, 1 / std::pow(1 / (1000.0 * 1000.0), 1.0));
  state = CycleState{};
  ParseSource("2", "FEET^2.5");
  EXPECT_EQ(state.runningValue, 2 / std::pow(kFoot, 2.5));
  state = CycleState{};
  ParseSource("2", "PER FOOT");
  EXPECT_EQ(state.runningValue, 2 / std::pow(kFoot, -1.0));
}

// The state is filled by hand and ParseUnitSpec is called directly, so that any write to the
// value, the balance or the text would show. A specification of blanks alone counts as empty.
TEST_F(ParseUnitSpecTest, AnEmptySpecificationChangesNothing) {
  state.numberPartText = "5 ";
  state.LastQuantityText = "5 ";
  state.runningValue = 5;
  state.dimensionBalance = Dims({1, 2, 3});
  ParseUnitSpec(context, "   ");
  EXPECT_EQ(state.runningValue, 5);
  EXPECT_EQ(state.dimensionBalance, Dims({1, 2, 3}));
  EXPECT_EQ(state.LastQuantityText, "5 ");
}

TEST_F(ParseUnitSpecTest, TargetTermsUndoTheSourceAndKeepTheTypedEnding) {
  ParseSource("62", "MILES PER HOUR");
  ParseTarget("KILOMETRES PER HOUR");
  EXPECT_EQ(state.LastTargetText, "KiloMetres PER Hour");
  EXPECT_EQ(state.targetNumeratorText, "KiloMetres");
  EXPECT_EQ(state.LastQuantityText, "62 Miles PER Hour");
  EXPECT_EQ(state.dimensionBalance, Dims({}));
  // Target terms work with the opposite sign to source terms. Dividing by (1 / 1000)^-1 = 1000
  // turns metres into kilometres, and dividing by kHour multiplies by 3600, so 62 miles per hour
  // come out at about 99.78. The order again has to match the parser's for an exact comparison.
  const double expected =
      62 / kMile / std::pow(kHour, -1.0) / std::pow(1 / 1000.0, -1.0) / std::pow(kHour, 1.0);
  EXPECT_EQ(state.runningValue, expected);
  EXPECT_EQ(state.pluralSuffix, "s");
}

// Irregular targets follow the converted value and not the source number: 1 FOOT is 12 inches and
// shows Inches, while 1 CENTIMETRE is about 0.033 feet and shows Foot. Regular targets keep the
// ending typed, unless the source number is 1.
TEST_F(ParseUnitSpecTest, TargetTextsTakeTheirFormFromTheTypedEndingAndTheValue) {
  struct Case {
    std::string_view number;
    std::string_view source;
    std::string_view target;
    std::string_view expected;
  };
  const Case cases[] = {
      {"5", "METRES", "METRE", "Metre"},  // the result pass adds the s later
      {"5", "METRES", "METRES", "Metres"},
      {"1", "METRES", "METRES", "Metre"},  // a source number of 1 clears the typed ending
      {"1", "FOOT", "INCH", "Inches"},     // 12 inches: irregular, fixed
      {"5", "METRES", "FEET", "Feet"},
      {"1", "CENTIMETRE", "FEET", "Foot"},
      {"5", "METRES PER SECOND", "FEET PER SECOND", "Feet PER Second"},
      {"5", "KILOGRAMS", "UNIFIEDATOMICMASS", "UnifiedAtomicMass"},
      {"5", "GAUSS", "GAUSS", "Gauss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " " + std::string(c.source) + " -> " + std::string(c.target));
    Fresh();
    ParseSource(c.number, c.source);
    ParseTarget(c.target);
    EXPECT_EQ(state.LastTargetText, c.expected);
  }
}

// The message holds just the faulty term with its power, not the rest of the line, as the case
// with SECOND after it shows. A power of 0, an empty one and one without a number are all refused.
TEST_F(ParseUnitSpecTest, ABadPowerShowsTheTermAsTyped) {
  struct Case {
    std::string_view units;
    std::string_view message;
  };
  const Case cases[] = {
      {"METRE^0", "Power error in term `METRE^0'"},
      {"METRE^", "Power error in term `METRE^'"},
      {"MILES PER METRE^X SECOND", "Power error in term `METRE^X'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Fresh();
    EXPECT_EQ(MessageOf([&] { ParseSource("5", c.units); }), c.message);
  }
}

// Prefixes are used up before the lookup fails, so the message starts after them and runs to the
// end of the line. XYZZYS has already lost its plural S when the message is made, while the
// quantity text still shows it.
TEST_F(ParseUnitSpecTest, AnUndefinedTermShowsWhatIsLeftOfItAndTheRestOfTheLine) {
  struct Case {
    std::string_view units;
    std::string_view message;
    std::string_view quantityText;  // as far as the parse got
  };
  const Case cases[] = {
      // F is the prefix femto; the rest OO matches nothing.
      {"FOO", "Undefined prefix OR unit within last input ` ... ?OO? ...'", "1 FemtoOO"},
      {"FOO PER HOUR", "Undefined prefix OR unit within last input ` ... ?OO PER HOUR? ...'", "1 FemtoOO"},
      {"MILE PER BLOB", "Undefined prefix OR unit within last input ` ... ?BLOB? ...'", "1 Mile"},
      {"MILE PER KILOBLOB X", "Undefined prefix OR unit within last input ` ... ?BLOB X? ...'",
       "1 Mile PER Kilo"},
      {"XYZZYS", "Undefined prefix OR unit within last input ` ... ?XYZZY? ...'", "1 XYZZYS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Fresh();
    EXPECT_EQ(MessageOf([&] { ParseSource("1", c.units); }), c.message);
    // The failure doesn't undo the texts written so far, so the state after it shows how far the
    // parse got.
    EXPECT_EQ(state.LastQuantityText, c.quantityText);
  }
}

TEST_F(ParseUnitSpecTest, AnUndefinedTargetLeavesItsProvisionalText) {
  ParseSource("5", "METRES");
  EXPECT_THROW(ParseTarget("KILOXYZ"), RequestFailure);
  EXPECT_EQ(state.LastTargetText, "KiloXYZ");
}

TEST_F(ParseUnitSpecTest, ArithmeticBeyondTheDoubleOrTheExponentRangeFaults) {
  struct Case {
    std::string_view number;
    std::string_view units;
    FaultKind kind;
  };
  // The exponents must stay within -32768 to 32767, whether one term exceeds this or the sum does,
  // as with 20000 + 20000. The overflows come from different steps: 1D308 * 1000, the power of the
  // foot factor at about 1e516, and the product of prefixes, where each e brings 1e18 and the
  // eighteenth would reach 1e324.
  const Case cases[] = {
      {"1D308", "KILOMETRES", FaultKind::Overflow},
      {"1", "METRE^40000", FaultKind::IntegerRange},
      {"1", "METRE^20000 METRE^20000", FaultKind::IntegerRange},
      {"1", "PER METRE^32769", FaultKind::IntegerRange},
      {"1", "FOOT^1000", FaultKind::Overflow},
      {"1", "eeeeeeeeeeeeeeeeeeMETRE", FaultKind::Overflow},  // the prefix product itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    Fresh();
    try {
      ParseSource(c.number, c.units);
      ADD_FAILURE() << "no fault";
    } catch (const FaultSignal& fault) {
      EXPECT_EQ(fault.kind, c.kind);
    }
  }
}

// The range has one more step on the negative side, so 32768 is accepted after PER though it would
// be too large without it. The sign must therefore be applied before the range is checked. METRE
// has the factor 1, so even these powers leave the running value finite.
TEST_F(ParseUnitSpecTest, ExponentsAtTheEdgeOfTheRangeAreKept) {
  ParseSource("1", "METRE^32767");
  EXPECT_EQ(state.dimensionBalance[0], 32767);
  state = CycleState{};
  ParseSource("1", "PER METRE^32768");
  EXPECT_EQ(state.dimensionBalance[0], -32768);
}

TEST_F(ParseUnitSpecTest, AFixedFormFromAnEarlierTermDoesNotHideTheEndingOfALaterOne) {
  // FOOT sets the fixed form; METRE after it still takes its ending, and
  // GAUSS after it still drops one.
  ParseSource("5", "FOOT METRE");
  // FOOT stays singular here because it is not the last term of the numerator; METRE is, and takes
  // the "s".
  EXPECT_EQ(state.LastQuantityText, "5 Foot Metres");
  state = CycleState{};
  ParseSource("5", "FOOT GAUSS");
  EXPECT_EQ(state.LastQuantityText, "5 Foot Gauss");
  EXPECT_TRUE(state.spelling.FixedFormFlag);
}

TEST_F(ParseUnitSpecTest, AnAmbiguousWordIsSettledByTheAnswerToItsQuestion) {
  // The key has to be queued before the parse, which asks its question and reads the answer while
  // it runs. That no key remains at the end shows that the answer was really taken.
  io.keys.Type("b");
  console().MoveCursor(10, 1);
  ParseSource("5", "BARRELS");
  EXPECT_EQ(state.LastQuantityText, "5 UsDryBerriesBarrels");
  EXPECT_EQ(io.keys.Remaining(), 0u);
}

}  // namespace
}  // namespace tambrell::testing
