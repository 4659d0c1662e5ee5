// Suggestions for an unknown term: only spellings that are read, and, when
// the rest of the request tells which dimensions the term needs, the ones
// that give them first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "units/suggestions.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

const UnitDatabase& Units() {
  // Loaded at the first call and then shared by the tests; the reference stays good until the
  // program ends.
  static const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  return units;
}

DimensionVector Dims(std::initializer_list<int> exponents) {
  DimensionVector v{};
  std::size_t i = 0;
  // Exponents fill the vector from the front and the rest stay zero: {3} is a volume, {0, 1} a
  // mass. The list must not be longer than the vector, as the index is not checked.
  for (const int e : exponents) v[i++] = static_cast<std::int16_t>(e);
  return v;
}

// Those that fit come first, and each suggestion is read as a unit.
void ExpectFittingFirst(const std::vector<std::string>& suggestions, const DimensionVector& wanted) {
  bool fitting = true;
  for (const std::string& s : suggestions) {
    const auto dims = DimensionsOfSpelling(Units(), s);
    ASSERT_TRUE(dims.has_value()) << s << " is refused";
    // Once one suggestion does not fit, the flag stays false, so a fitting one after it fails the
    // next check.
    if (*dims != wanted) fitting = false;
    EXPECT_TRUE(fitting || *dims != wanted) << s << " fits but comes after one that does not";
  }
}

TEST(FittingSuggestions, TheSameSlipIsAnsweredWithUnitsOfTheDimensionsWanted) {
  const struct {
    DimensionVector wanted;
    const char* what;
  } cases[] = {
      {Dims({3}), "a volume"},
      {Dims({1}), "a length"},
      {Dims({0, 1}), "a mass"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> suggestions = SuggestionsFor(Units(), "LL", "MILL", 3, c.wanted);
    ASSERT_FALSE(suggestions.empty());
    // The ordering check alone would pass a list in which nothing fits, so the first suggestion is
    // checked by itself.
    EXPECT_EQ(DimensionsOfSpelling(Units(), suggestions.front()), c.wanted) << suggestions.front();
    ExpectFittingFirst(suggestions, c.wanted);
  }
}

TEST(FittingSuggestions, NoSuggestionIsASpellingThatIsRefused) {
  for (const char* term : {"CALORIEZ", "METR", "GALLONN", "KILOMETR", "FOOTUSS", "SECNOD", "MOLL"}) {
    // No wanted dimensions are given here, so only readability is checked, not order.
    for (const std::string& s : SuggestionsFor(Units(), term, term)) {
      EXPECT_TRUE(DimensionsOfSpelling(Units(), s).has_value()) << term << " suggests " << s;
    }
  }
}

TEST(FittingSuggestions, ASpellingIsReadAsItsUnitAndAQuestionAsItsDefault) {
  EXPECT_EQ(DimensionsOfSpelling(Units(), "KiloMetre"), Dims({1}));
  EXPECT_EQ(DimensionsOfSpelling(Units(), "ML"), Dims({3}));
  EXPECT_EQ(DimensionsOfSpelling(Units(), "BARREL"), Dims({3}));
  // Energy: length squared times mass, divided by time squared.
  EXPECT_EQ(DimensionsOfSpelling(Units(), "Calories"), Dims({2, 1, -2}));
  EXPECT_EQ(DimensionsOfSpelling(Units(), "METR"), std::nullopt);
  EXPECT_EQ(DimensionsOfSpelling(Units(), ""), std::nullopt);
}

}  // namespace
}  // namespace tambrell
