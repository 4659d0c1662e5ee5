// Usual symbols, signs and slashes on the command line: each gives the size
// of its unit, worked out from the unit's definition, or a refusal that
// names the right spelling(s); and every row of the table is read by the
// dialogue as the unit it stands for.
#include <cmath>
#include <string>
#include <vector>

#include "shell/notation.hpp"
#include "shell/screenless_dialogue.hpp"
#include "console/cp437.hpp"
#include "engine/engine_fixture.hpp"
#include "units/suggestions.hpp"
#include "units/usual_symbols.hpp"

namespace tambrell::testing {
namespace {

constexpr double kPi = 3.14159265358979324;
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kPoundForce = 4.448222;  // the program's pound-force
constexpr double kRevolution = 2 * kPi;  // one Hertz, in rad/s
constexpr double kMileSize = 1609.344;

class NotationTest : public EngineTest {
 protected:
  // The units of one side as the shell hands them to the dialogue.
  NotationReading Written(std::string_view units) {
    return ReadNotation(Utf8Of(TypedFromUtf8(SignsAsTyped(units))), UsualSymbols());
  }

  // The size of "1 <spelling>" in the base units (metre, kilogram, second,
  // radian, steradian, coulomb, US dollar), or NaN when the dialogue
  // refuses it.
  double SizeOf(std::string_view spelling) {
    Fresh();
    try {
      ParseSource("1", TypedFromUtf8(spelling));
      return state.runningValue;
    } catch (const RequestFailure&) {
      return std::nan("");
    }
  }
};

bool Near(double actual, double expected) { return std::fabs(actual - expected) <= 1e-9 * std::fabs(expected); }

struct SizeCase {
  const char* typed;
  double size;
  std::initializer_list<int> dims;
};

// Symbols and signs users of unit converters type, each with its size.
const SizeCase kSizeCases[] = {
    // SI, with prefixes in SI's case.
    {"ms", 1e-3, {0, 0, 1}},
    {"Ms", 1e6, {0, 0, 1}},
    {"µs", 1e-6, {0, 0, 1}},
    {"us", 1e-6, {0, 0, 1}},
    {"ns", 1e-9, {0, 0, 1}},
    {"mW", 1e-3, {2, 1, -3}},
    {"MW", 1e6, {2, 1, -3}},
    {"GW", 1e9, {2, 1, -3}},
    {"kPa", 1e3, {-1, 1, -2}},
    {"MPa", 1e6, {-1, 1, -2}},
    {"hPa", 100, {-1, 1, -2}},
    {"nm", 1e-9, {1}},
    {"µm", 1e-6, {1}},
    {"μm", 1e-6, {1}},  // the Greek mu
    {"Mm", 1e6, {1}},
    {"mm", 1e-3, {1}},
    {"cm", 1e-2, {1}},
    {"dm", 1e-1, {1}},
    {"dam", 10, {1}},
    {"hm", 100, {1}},
    {"km", 1e3, {1}},
    {"kg", 1, {0, 1}},
    {"mg", 1e-6, {0, 1}},
    {"µg", 1e-9, {0, 1}},
    {"mcg", 1e-9, {0, 1}},
    {"g", 1e-3, {0, 1}},
    {"GHz", 1e9 * kRevolution, {0, 0, -1, 1}},
    {"kHz", 1e3 * kRevolution, {0, 0, -1, 1}},
    {"Hz", kRevolution, {0, 0, -1, 1}},
    {"kWh", 3.6e6, {2, 1, -2}},
    {"MWh", 3.6e9, {2, 1, -2}},
    {"Wh", 3600, {2, 1, -2}},
    {"eV", 1.6021e-19, {2, 1, -2}},  // the program's electronvolt
    {"MeV", 1.6021e-13, {2, 1, -2}},
    {"keV", 1.6021e-16, {2, 1, -2}},
    {"µF", 1e-6, {-2, -1, 2, 0, 0, 2}},
    {"nF", 1e-9, {-2, -1, 2, 0, 0, 2}},
    {"pF", 1e-12, {-2, -1, 2, 0, 0, 2}},
    {"mH", 1e-3, {2, 1, 0, 0, 0, -2}},
    {"H", 1, {2, 1, 0, 0, 0, -2}},
    {"kN", 1e3, {1, 1, -2}},
    {"N", 1, {1, 1, -2}},
    {"MJ", 1e6, {2, 1, -2}},
    {"kJ", 1e3, {2, 1, -2}},
    {"mA", 1e-3, {0, 0, -1, 0, 0, 1}},
    {"mAh", 3.6, {0, 0, 0, 0, 0, 1}},
    {"Ah", 3600, {0, 0, 0, 0, 0, 1}},
    {"kV", 1e3, {2, 1, -2, 0, 0, -1}},
    {"Ω", 1, {2, 1, -1, 0, 0, -2}},
    {"\u2126", 1, {2, 1, -1, 0, 0, -2}},  // the ohm sign
    {"kΩ", 1e3, {2, 1, -1, 0, 0, -2}},
    {"MΩ", 1e6, {2, 1, -1, 0, 0, -2}},
    {"ohm", 1, {2, 1, -1, 0, 0, -2}},
    {"mS", 1e-3, {-2, -1, 1, 0, 0, 2}},
    {"µT", 1e-6, {0, 1, -1, 0, 0, -1}},
    {"mol", 96487, {0, 0, 0, 0, 0, 1}},  // the program's mole: a faraday
    {"mmol", 96.487, {0, 0, 0, 0, 0, 1}},
    {"L", 1e-3, {3}},
    {"l", 1e-3, {3}},
    {"mL", 1e-6, {3}},
    {"ml", 1e-6, {3}},
    // The kitchen symbols as the words are read: the Canadian tablespoon
    // (14.21 mL) and the US teaspoon (4.93 mL), as the unit records size them.
    {"tbsp", 14.21e-6, {3}},
    {"tsp", 4.93e-6, {3}},
    {"dL", 1e-4, {3}},
    {"t", 1e3, {0, 1}},
    {"Mt", 1e9, {0, 1}},
    {"mbar", 100, {-1, 1, -2}},
    {"bar", 1e5, {-1, 1, -2}},
    {"kcal", 4186.8, {2, 1, -2}},
    {"cal", 4.1868, {2, 1, -2}},
    {"rad", 1, {0, 0, 0, 1}},
    {"mrad", 1e-3, {0, 0, 0, 1}},
    {"sr", 1, {0, 0, 0, 0, 1}},
    {"MBq", 1e6, {0, 0, -1, 1}},
    {"Ci", 3.7e10, {0, 0, -1, 1}},
    {"cP", 1e-3, {-1, 1, -1}},
    // Powers and slashes.
    {"km2", 1e6, {2}},
    {"km²", 1e6, {2}},
    {"m^2", 1, {2}},
    {"m²", 1, {2}},
    {"m³", 1, {3}},
    {"cm³", 1e-6, {3}},
    {"cm3", 1e-6, {3}},
    {"ft²", kFoot * kFoot, {2}},
    {"ft2", kFoot * kFoot, {2}},
    {"s⁻¹", 1, {0, 0, -1}},
    {"m/s", 1, {1, 0, -1}},
    {"km/h", 1000.0 / 3600, {1, 0, -1}},
    {"km/s", 1e3, {1, 0, -1}},
    {"ft/s", kFoot, {1, 0, -1}},
    {"mi/h", kMileSize / 3600, {1, 0, -1}},
    {"m/s²", 1, {1, 0, -2}},
    {"m/s/s", 1, {1, 0, -2}},
    {"W/m²", 1, {0, 1, -3}},
    {"J/kg", 1, {2, 0, -2}},
    {"g/cm³", 1e3, {-3, 1}},
    {"kg/m3", 1, {-3, 1}},
    {"N m", 1, {2, 1, -2}},
    {"/s", 1, {0, 0, -1}},
    // Customary and common symbols.
    {"s", 1, {0, 0, 1}},
    {"sec", 1, {0, 0, 1}},
    {"min", 60, {0, 0, 1}},
    {"h", 3600, {0, 0, 1}},
    {"hr", 3600, {0, 0, 1}},
    {"d", 86400, {0, 0, 1}},
    {"wk", 604800, {0, 0, 1}},
    {"mph", kMileSize / 3600, {1, 0, -1}},
    {"MPH", kMileSize / 3600, {1, 0, -1}},
    {"kph", 1000.0 / 3600, {1, 0, -1}},
    {"kmh", 1000.0 / 3600, {1, 0, -1}},
    {"fps", kFoot, {1, 0, -1}},
    {"kn", 1852.0 / 3600, {1, 0, -1}},
    {"nmi", 1852, {1}},
    {"ft", kFoot, {1}},
    {"FT", kFoot, {1}},
    {"in", 0.0254, {1}},
    {"yd", 0.9144, {1}},
    {"mi", kMileSize, {1}},
    {"mil", 2.54e-5, {1}},
    {"fur", 201.168, {1}},
    {"ftm", 1.8288, {1}},
    {"Å", 1e-10, {1}},
    {"\u212B", 1e-10, {1}},  // the angstrom sign
    {"ly", 299792458.0 * 86400 * 365.25, {1}},
    {"au", 149597870700.0, {1}},
    {"pc", 149597870700.0 * 648000 / kPi, {1}},
    {"ha", 1e4, {2}},
    {"ac", 43560 * kFoot * kFoot, {2}},
    {"cc", 1e-6, {3}},
    {"lb", kPound, {0, 1}},
    {"lbs", kPound, {0, 1}},
    {"oz", kPound / 16, {0, 1}},
    {"ozt", 480 * kPound / 7000, {0, 1}},
    {"st", 14 * kPound, {0, 1}},
    {"gr", kPound / 7000, {0, 1}},
    {"dwt", 24 * kPound / 7000, {0, 1}},
    {"ct", 2e-4, {0, 1}},
    {"amu", 1.66044e-27, {0, 1}},  // the program's atomic mass unit
    {"u", 1.66044e-27, {0, 1}},
    {"Da", 1.66044e-27, {0, 1}},
    {"kDa", 1.66044e-24, {0, 1}},
    {"bbl", 0.1589873, {3}},
    {"lbf", kPoundForce, {1, 1, -2}},
    {"ozf", kPoundForce / 16, {1, 1, -2}},
    {"kgf", 9.80665, {1, 1, -2}},
    {"kp", 9.80665, {1, 1, -2}},
    {"dyn", 1e-5, {1, 1, -2}},
    {"psi", kPoundForce / (0.0254 * 0.0254), {-1, 1, -2}},
    {"ksi", 1000 * kPoundForce / (0.0254 * 0.0254), {-1, 1, -2}},
    {"atm", 101325, {-1, 1, -2}},
    {"hp", 550 * kFoot * kPoundForce, {2, 1, -3}},
    {"erg", 1e-7, {2, 1, -2}},
    {"Btu", 1055.06, {2, 1, -2}},
    {"BTU", 1055.06, {2, 1, -2}},
    {"deg", kPi / 180, {0, 0, 0, 1}},
    {"°", kPi / 180, {0, 0, 0, 1}},
    {"arcmin", kPi / 10800, {0, 0, 0, 1}},
    {"arcsec", kPi / 648000, {0, 0, 0, 1}},
    {"lx", 1, {-2, 0, 0, 0, 0, 1}},
    {"Oe", 1000 / (4 * kPi), {-1, 0, -1, 0, 0, 1}},
    {"USD", 1, {0, 0, 0, 0, 0, 0, 1}},
    {"CAD", 1 / 1.344, {0, 0, 0, 0, 0, 0, 1}},
};

TEST_F(NotationTest, EachSymbolAndSignGivesTheSizeOfItsUnit) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.typed);
    const NotationReading reading = Written(c.typed);
    ASSERT_FALSE(reading.refusal) << *reading.refusal;
    const double size = SizeOf(reading.text);
    EXPECT_TRUE(Near(size, c.size)) << reading.text << " is " << size;
    EXPECT_EQ(state.dimensionBalance, Dims(c.dims)) << reading.text;
  }
}

struct RefusalCase {
  const char* typed;
  std::vector<std::string> spellings;  // named by the refusal, and offered by suggestions
};

// Symbols that name two units, units the program lacks, and forms the
// program cannot write: refused, never read as something else.
const RefusalCase kRefusalCases[] = {
    {"kt", {"Knot", "KiloTonne"}},
    {"KT", {"Knot", "KiloTonne"}},
    {"Gal", {"Galileo", "UsGallon", "ImperialGallon"}},
    {"yr", {"CalendarYear", "GregorianYear"}},
    {"St", {"Stokes"}},
    {"kpc", {"Parsec"}},
    {"Zm", {"Metre"}},
    {"mK", {}},
    {"mSv", {}},
    {"Sv", {}},
    {"kB", {}},
    {"mmHg", {"Torr"}},
    {"rpm", {"Hertz"}},
    {"rev", {"Degree", "Radian"}},
    {"EUR", {"OtherCurrency"}},
    {"km/kt", {"Knot", "KiloTonne"}},
};

TEST_F(NotationTest, SymbolsOfTwoUnitsOrOfNoneAreRefusedNamingTheRightSpellings) {
  for (const RefusalCase& c : kRefusalCases) {
    SCOPED_TRACE(c.typed);
    const NotationReading reading = Written(c.typed);
    ASSERT_TRUE(reading.refusal);
    const std::string typed = c.typed;
    const std::string symbol = typed.substr(typed.find('/') + 1);
    EXPECT_NE(reading.refusal->find("'" + symbol + "'"), std::string::npos) << *reading.refusal;
    for (const std::string& spelling : c.spellings) {
      EXPECT_NE(reading.refusal->find(spelling), std::string::npos) << *reading.refusal;
      EXPECT_FALSE(std::isnan(SizeOf(spelling))) << spelling;
    }
  }
  const UnitDatabase& units = BuiltInUnits();
  EXPECT_EQ(SuggestionsFor(units, "", "kt"), (std::vector<std::string>{"Knot", "KiloTonne"}));
  EXPECT_EQ(SuggestionsFor(units, "", "kt", 1), (std::vector<std::string>{"Knot"}));
}

TEST_F(NotationTest, EveryReadRowIsReadByTheDialogueAsItsUnit) {
  for (const UsualSymbol& row : UsualSymbols().rows()) {
    if (row.spelling.empty() || row.spelling == "C" || row.spelling == "F") continue;
    SCOPED_TRACE(row.symbol);
    const double size = SizeOf(row.spelling);
    ASSERT_FALSE(std::isnan(size)) << row.spelling;
    if (!row.unit.empty()) {
      EXPECT_TRUE(Near(size, row.prefixValue * SizeOf(row.unit))) << row.spelling;
    }
  }
}

TEST(UsualSymbolTable, NoPrefixedFormShadowsAUsualSymbol) {
  const UsualSymbolTable& table = UsualSymbols();
  std::size_t prefixedTwins = 0;
  for (const UsualSymbol& row : table.rows()) {
    const UsualSymbol* found = table.Find(row.symbol);
    ASSERT_NE(found, nullptr) << row.symbol;
    if (!row.siCase) {
      EXPECT_EQ(found, &row) << row.symbol;
    } else if (found != &row) {
      // A prefixed form spelt as a usual symbol yields to it.
      EXPECT_FALSE(found->siCase) << row.symbol;
      ++prefixedTwins;
    }
  }
  // kt is a kilotonne too; the others are unit symbols written twice (Ω).
  EXPECT_GE(prefixedTwins, 1u);
  // A case the SI gives meaning to is never guessed: "MM" may be Mm or mm.
  for (const char* upper : {"NM", "MM", "KG", "KM"}) {
    EXPECT_EQ(table.Find(upper), nullptr) << upper;
  }
}

TEST(Notation, TermsThatAreNoNotationPassThroughWithTheirBlanks) {
  const UsualSymbolTable& table = UsualSymbols();
  EXPECT_EQ(ReadNotation("MILES  PER HOUR", table).text, "MILES  PER HOUR");
  EXPECT_EQ(ReadNotation("furlong/fortnight", table).text, "furlong PER fortnight");
  EXPECT_EQ(ReadQuantityNotation("1/2 m/s", table).text, "1/2 Metre PER Second");
  EXPECT_EQ(ReadQuantityNotation("ms m", table).text, "ms Metre");  // the number part is never notation
  EXPECT_EQ(ReadNotation("m/", table).text, "m/");
  // Digits that begin with 0 are no power: the term stays as typed, so the
  // dialogue's message quotes it so.
  EXPECT_EQ(ReadNotation("g0", table).text, "g0");
  EXPECT_EQ(ReadNotation("m05", table).text, "m05");
  EXPECT_EQ(ReadNotation("m10", table).text, "Metre^10");
  const NotationReading reading = ReadNotation("5 ms km/h", table);
  ASSERT_EQ(reading.rewritten.size(), 2u);
  EXPECT_EQ(reading.rewritten[0].typed, "ms");
  EXPECT_EQ(reading.rewritten[0].written, "MilliSecond");
  EXPECT_EQ(reading.rewritten[1].written, "KiloMetre PER Hour");
}

TEST(Notation, AUnitAfterASlashOrASlashAfterPerIsRefusedAsReadableTwoWays) {
  const UsualSymbolTable& table = UsualSymbols();
  for (const char* twoWays : {"J/kg K", "mph kg", "m PER km/h", "m/s mph", "km/mph", "mph^2"}) {
    EXPECT_TRUE(ReadNotation(twoWays, table).refusal) << twoWays;
  }
  EXPECT_EQ(ReadNotation("kg m/s", table).text, "KiloGram Metre PER Second");
  EXPECT_EQ(ReadNotation("m PER s kg", table).text, "Metre PER Second KiloGram");
}

TEST(Notation, SignsWithoutAScreenCharacterAreWrittenWithThoseItHas) {
  EXPECT_EQ(SignsAsTyped("100 ℃ ℉"), "100 C F");
  EXPECT_EQ(SignsAsTyped("°C °F"), "C F");
  EXPECT_EQ(SignsAsTyped("3 μm Ω Å"), "3 µm Ω Å");
  EXPECT_EQ(SignsAsTyped("1 m³ s⁻¹ 10²"), "1 m^3 s^-1 10²");
}

}  // namespace
}  // namespace tambrell::testing
