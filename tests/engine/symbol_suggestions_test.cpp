// The spellings that suggestions offer are read by the parser, and mean what
// the symbol they stand for means; the symbols themselves stay unread.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/engine_fixture.hpp"
#include "units/suggestions.hpp"
#include "units/symbol_suggestions.hpp"

namespace tambrell::testing {
namespace {

class OfferedSpellingTest : public EngineTest {
 protected:
  // Whether `units` is read as a quantity: its size in the base units
  // (metre, kilogram, second, radian, steradian, coulomb) is then the
  // running value of "1 <units>".
  bool Reads(std::string_view units) {
    Fresh();
    try {
      ParseSource("1", units);
      return true;
    } catch (const RequestFailure& failure) {
      EXPECT_EQ(failure.kind, FailureKind::UndefinedUnit) << units;
      return false;
    }
  }
};

bool Near(double actual, double expected) {
  return std::fabs(actual - expected) <= 1e-6 * std::fabs(expected);
}

// Each symbol with the size of one of it in base units and its dimensions,
// from the definitions (the program's own conventions where it has them:
// lbf 4.448222 N, Hz 6.283186 rad/s, mol a faraday of 96487 C, Bq 1 rad/s,
// the Canadian tablespoon 14.21 mL, the teaspoon 4.93 mL).
struct SymbolCase {
  const char* symbol;
  double size;
  std::initializer_list<int> dims;
};
const SymbolCase kSymbolCases[] = {
    {"mph", 1609.344 / 3600, {1, 0, -1}},
    {"mi/h", 1609.344 / 3600, {1, 0, -1}},
    {"km/h", 1000.0 / 3600, {1, 0, -1}},
    {"kmh", 1000.0 / 3600, {1, 0, -1}},
    {"kmph", 1000.0 / 3600, {1, 0, -1}},
    {"m/s", 1, {1, 0, -1}},
    {"km/s", 1000, {1, 0, -1}},
    {"ft/s", 0.3048, {1, 0, -1}},
    {"fps", 0.3048, {1, 0, -1}},
    {"kn", 1852.0 / 3600, {1, 0, -1}},
    {"kt", 1852.0 / 3600, {1, 0, -1}},
    {"s", 1, {0, 0, 1}},
    {"msec", 1e-3, {0, 0, 1}},
    {"us", 1e-6, {0, 0, 1}},
    {"ns", 1e-9, {0, 0, 1}},
    {"ps", 1e-12, {0, 0, 1}},
    {"d", 86400, {0, 0, 1}},
    {"mm", 1e-3, {1}},
    {"ly", 299792458.0 * 86400 * 365.25, {1}},
    {"pc", 149597870700.0 * 648000 / 3.14159265358979324, {1}},
    {"m2", 1, {2}},
    {"ft2", 0.3048 * 0.3048, {2}},
    {"m3", 1, {3}},
    {"ha", 1e4, {2}},
    {"ac", 43560 * 0.3048 * 0.3048, {2}},
    {"tsp", 4.93e-6, {3}},
    {"tbsp", 14.21e-6, {3}},
    {"bbl", 42 * 3.785411784e-3, {3}},
    {"mg", 1e-6, {0, 1}},
    {"mcg", 1e-9, {0, 1}},
    {"t", 1000, {0, 1}},
    {"ct", 2e-4, {0, 1}},
    {"st", 14 * 0.45359237, {0, 1}},
    {"cwt", 100 * 0.45359237, {0, 1}},
    {"gr", 0.45359237 / 7000, {0, 1}},
    {"ozt", 480 * 0.45359237 / 7000, {0, 1}},
    {"dwt", 24 * 0.45359237 / 7000, {0, 1}},
    {"lbm", 0.45359237, {0, 1}},
    {"N", 1, {1, 1, -2}},
    {"kN", 1000, {1, 1, -2}},
    {"dyn", 1e-5, {1, 1, -2}},
    {"Pa", 1, {-1, 1, -2}},
    {"kPa", 1e3, {-1, 1, -2}},
    {"MPa", 1e6, {-1, 1, -2}},
    {"GPa", 1e9, {-1, 1, -2}},
    {"hPa", 100, {-1, 1, -2}},
    {"mbar", 100, {-1, 1, -2}},
    {"ksi", 1000 * 4.448222 / (0.0254 * 0.0254), {-1, 1, -2}},
    {"Wh", 3600, {2, 1, -2}},
    {"kWh", 3.6e6, {2, 1, -2}},
    {"MWh", 3.6e9, {2, 1, -2}},
    {"GWh", 3.6e12, {2, 1, -2}},
    {"MJ", 1e6, {2, 1, -2}},
    {"GJ", 1e9, {2, 1, -2}},
    {"mJ", 1e-3, {2, 1, -2}},
    {"hp", 550 * 0.3048 * 4.448222, {2, 1, -3}},
    {"MW", 1e6, {2, 1, -3}},
    {"GW", 1e9, {2, 1, -3}},
    {"mW", 1e-3, {2, 1, -3}},
    {"A", 1, {0, 0, -1, 0, 0, 1}},
    {"mA", 1e-3, {0, 0, -1, 0, 0, 1}},
    {"kA", 1e3, {0, 0, -1, 0, 0, 1}},
    {"mV", 1e-3, {2, 1, -2, 0, 0, -1}},
    {"Mohm", 1e6, {2, 1, -1, 0, 0, -2}},
    {"S", 1, {-2, -1, 1, 0, 0, 2}},
    {"nF", 1e-9, {-2, -1, 2, 0, 0, 2}},
    {"uF", 1e-6, {-2, -1, 2, 0, 0, 2}},
    {"pF", 1e-12, {-2, -1, 2, 0, 0, 2}},
    {"mH", 1e-3, {2, 1, 0, 0, 0, -2}},
    {"T", 1, {0, 1, -1, 0, 0, -1}},
    {"uT", 1e-6, {0, 1, -1, 0, 0, -1}},
    {"nT", 1e-9, {0, 1, -1, 0, 0, -1}},
    {"MHz", 6.283186e6, {0, 0, -1, 1}},
    {"GHz", 6.283186e9, {0, 0, -1, 1}},
    {"MBq", 1e6, {0, 0, -1, 1}},
    {"Ci", 3.7e10, {0, 0, -1, 1}},
};

TEST_F(OfferedSpellingTest, EachSymbolStaysUnreadAndItsSpellingMeansWhatItDoes) {
  for (const SymbolCase& c : kSymbolCases) {
    SCOPED_TRACE(c.symbol);
    EXPECT_FALSE(Reads(c.symbol));
    const std::string_view spelling = SpellingForSymbol(c.symbol);
    ASSERT_FALSE(spelling.empty());
    ASSERT_TRUE(Reads(spelling)) << spelling;
    EXPECT_TRUE(Near(state.runningValue, c.size)) << spelling << " is " << state.runningValue;
    EXPECT_EQ(state.dimensionBalance, Dims(c.dims)) << spelling;
  }
  // Every row of the table has its case above.
  for (const SymbolSuggestion& row : SymbolSuggestions()) {
    EXPECT_TRUE(std::any_of(std::begin(kSymbolCases), std::end(kSymbolCases), [&](const SymbolCase& c) {
      return c.symbol == row.symbol;
    })) << row.symbol;
  }
}

TEST_F(OfferedSpellingTest, EachOfferedPrefixedNameIsReadAsItsPrefixAndUnit) {
  const UnitDatabase& units = BuiltInUnits();
  const std::vector<std::string> offered = OfferedPrefixedNames(units);
  const std::set<std::string> names(offered.begin(), offered.end());
  std::size_t checked = 0;
  for (const PrefixRecord& prefix : units.prefixes) {
    for (const UnitRecord& unit : units.units) {
      const std::string name = std::string(prefix.spelling).append(unit.name);
      if (names.count(name) == 0) continue;
      SCOPED_TRACE(name);
      ASSERT_TRUE(Reads(unit.name));
      const double unitSize = state.runningValue;
      const DimensionVector unitDims = state.dimensionBalance;
      ASSERT_TRUE(Reads(name));
      EXPECT_TRUE(Near(state.runningValue, prefix.value * unitSize)) << state.runningValue;
      EXPECT_EQ(state.dimensionBalance, unitDims);
      ++checked;
    }
  }
  EXPECT_EQ(checked, offered.size());
  // The ones the program reads otherwise are left out: HECTO... begins
  // Hectare, ...PARSEC ends in a second, and KiloStokes loses its S.
  for (const char* name : {"KiloMetre", "MilliSecond", "MegaWatt", "MicroInch"})
    EXPECT_EQ(names.count(name), 1u) << name;
  for (const char* name : {"HectoMetre", "KiloParsec", "KiloStokes"})
    EXPECT_EQ(names.count(name), 0u) << name;
}

}  // namespace
}  // namespace tambrell::testing
