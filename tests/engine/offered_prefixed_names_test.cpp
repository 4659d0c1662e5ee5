// The prefixed names that suggestions offer are read by the parser as their
// prefix and unit.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/engine_fixture.hpp"
#include "units/suggestions.hpp"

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
