// Every unit of the built-in table, typed by its own name and converted to
// its base combination, gives the reciprocal of its factor.
#include <string>

#include "engine/engine_fixture.hpp"

namespace tambrell::testing {
namespace {

// The base units of the seven dimensions as a user types them. The mass base
// is the kilogram: the prefix Kilo over Gram, whose factor is 1000.
constexpr std::string_view kBaseUnits[kDimensionCount] = {"METRE",     "KILOGRAM", "SECOND",  "RADIAN",
                                                          "STERADIAN", "COULOMB",  "USDOLLAR"};

// "METRE^2 KILOGRAM PER SECOND^3" for the exponents {2, 1, -3}.
std::string BaseCombination(const DimensionVector& exponents) {
  std::string numerator;
  std::string denominator;
  for (std::size_t i = 0; i < exponents.size(); ++i) {
    const int e = exponents[i];
    if (e == 0) continue;
    std::string& side = e > 0 ? numerator : denominator;
    if (!side.empty()) side += ' ';
    side += kBaseUnits[i];
    if (std::abs(e) != 1) {
      side += '^';
      side += std::to_string(std::abs(e));
    }
  }
  if (denominator.empty()) return numerator;
  return numerator + (numerator.empty() ? "PER " : " PER ") + denominator;
}

// Table names that the accepted spellings send to another row: typed, they
// give that row's unit.
struct Redirect {
  std::string_view typed;
  std::string_view found;
};
constexpr Redirect kRedirects[] = {{"Pint", "UsPint"}, {"Quart", "UsQuart"}};

const UnitRecord& FoundFor(const UnitDatabase& units, const UnitRecord& unit) {
  for (const Redirect& redirect : kRedirects) {
    if (unit.name == redirect.typed) {
      return units.units[static_cast<std::size_t>(units.FindUnit(redirect.found))];
    }
  }
  return unit;
}

using UnitTableTest = EngineTest;

TEST_F(UnitTableTest, OneOfEveryUnitIsTheReciprocalOfItsFactorInBaseUnits) {
  const UnitDatabase& units = BuiltInUnits();
  ASSERT_EQ(units.units.size(), 299u);
  for (const UnitRecord& unit : units.units) {
    const std::string target = BaseCombination(unit.exponents);
    SCOPED_TRACE(std::string(unit.name) + " -> " + target);
    const UnitRecord& found = FoundFor(units, unit);
    Fresh();
    ParseSource("1", unit.name);
    EXPECT_EQ(state.dimensionBalance, unit.exponents);
    ParseTarget(target);
    EXPECT_EQ(state.dimensionBalance, Dims({}));
    EXPECT_EQ(state.runningValue, 1 / found.factor);
  }
}

TEST(BaseCombination, PutsPositiveExponentsFirst) {
  EXPECT_EQ(BaseCombination({2, 1, -3, 0, 0, 0, 0}), "METRE^2 KILOGRAM PER SECOND^3");
  EXPECT_EQ(BaseCombination({0, 0, -1, 1, 0, 0, 0}), "RADIAN PER SECOND");
  EXPECT_EQ(BaseCombination({-2, 0, 0, 0, 0, 1, 0}), "COULOMB PER METRE^2");
  EXPECT_EQ(BaseCombination({0, 0, -1, 0, 0, 0, 0}), "PER SECOND");
}

}  // namespace
}  // namespace tambrell::testing
