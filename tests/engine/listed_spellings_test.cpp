// Every spelling the help pages list is read, in any case, as the unit its
// row names; the spellings the rewriting rules used to turn into other words
// get the sizes their units have by definition.
#include <cmath>
#include <numbers>

#include "console/cp437.hpp"
#include "engine/engine_fixture.hpp"
#include "units/listed_spellings.hpp"
#include "units/spelling_questions.hpp"

namespace tambrell::testing {
namespace {

std::string Cp437Of(std::string_view utf8) {
  std::string typed;
  for (std::size_t pos = 0; pos < utf8.size();) typed.push_back(static_cast<char>(*UnicodeToCp437(DecodeUtf8(utf8, pos))));
  return typed;
}

std::string Lower(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

class ListedSpellingTest : public EngineTest {
 protected:
  // The size of "1 <units>" in the base units and its dimensions; false when
  // the units are refused. Questions take their default answer.
  bool Read(std::string_view units, double& size, DimensionVector& dims) {
    Fresh();
    io.keys.Enter().Enter();
    try {
      ParseSource("1", units);
    } catch (const RequestFailure&) {
      return false;
    }
    size = state.runningValue;
    dims = state.dimensionBalance;
    return true;
  }

  // The unit a row names: its name, or the default answer of its question.
  static std::string_view RowUnit(const ListedSpelling& row) {
    return row.question != Question::None ? QuestionFor(row.question).defaultName : row.name;
  }
};

bool Near(double actual, double expected) {
  return std::fabs(actual - expected) <= 1e-6 * std::fabs(expected);
}

TEST_F(ListedSpellingTest, EveryListedSpellingReadsAsTheUnitItsRowNames) {
  std::size_t forms = 0;
  for (const ListedSpelling* row : AllListedSpellings()) {
    for (const std::string& form : TypedForms(*row)) {
      ++forms;
      SCOPED_TRACE(form);
      double expectedSize = 0;
      DimensionVector expectedDims{};
      ASSERT_TRUE(Read(RowUnit(*row), expectedSize, expectedDims)) << "the row's unit " << RowUnit(*row);
      for (const std::string& typed : {Cp437Of(form), Lower(Cp437Of(form))}) {
        double size = 0;
        DimensionVector dims{};
        ASSERT_TRUE(Read(typed, size, dims)) << typed << " is refused";
        EXPECT_TRUE(Near(size, expectedSize)) << typed << " is " << size << ", not " << expectedSize;
        EXPECT_EQ(dims, expectedDims) << typed;
      }
    }
  }
  // 231 entries on the pages: 8 are qualifiers or the separator, and two
  // have an optional part, which gives them two spellings each.
  EXPECT_EQ(forms, 231u - 8u + 2u);
}

TEST_F(ListedSpellingTest, QualifierWordsAreNoSpellingOfTheirOwn) {
  std::size_t qualifiers = 0;
  for (const ListedSpelling* row : AllListedSpellings()) {
    if (row->marks & kQualifierMark) {
      ++qualifiers;
      EXPECT_TRUE(TypedForms(*row).empty()) << row->shown;
    }
  }
  EXPECT_EQ(qualifiers, 8u);  // Ap, Cu, Imperial, Sid, Sq, US USA, Uk and "-----"
}

// The spellings that the rules turned into other words before; each with its
// size in metres, kilograms, seconds, radians, coulombs and US dollars, from
// its definition and the program's conventions (a mole held as a faraday of
// 96487 C, the pound-force 4.448222 N, the Btu 1055.06 J, the ton of
// refrigeration as 12000 Btu, 1.344 Canadian
// dollars to the US dollar, the French foot 12.789 in).
struct MendedCase {
  const char* typed;  // UTF-8
  double size;
  DimensionVector dims;
};

TEST_F(ListedSpellingTest, MendedSpellingsGiveTheSizesOfTheirUnits) {
  const DimensionVector length = Dims({1});
  const DimensionVector area = Dims({2});
  const DimensionVector volume = Dims({3});
  const DimensionVector force = Dims({1, 1, -2});
  const DimensionVector energy = Dims({2, 1, -2});
  const DimensionVector money = Dims({0, 0, 0, 0, 0, 0, 1});
  const double frenchFoot = 12.789 * 0.0254;
  const MendedCase cases[] = {
      {"ArcMin", 0.0002908882, Dims({0, 0, 0, 1})},
      {"Mol", 96487, Dims({0, 0, 0, 0, 0, 1})},
      {"mol", 96487, Dims({0, 0, 0, 0, 0, 1})},
      {"KGF", 9.80665, force},
      {"OzF", 4.448222 / 16, force},
      {"Calories", 4.1868, energy},
      {"BTUs", 1055.06, energy},
      {"TonRef", 12000 * 1055.06, energy},  // held as 12000 Btu, as RefTon is
      {"AUs", 149597870700.0, length},
      {"FootUS", 1200.0 / 3937, length},
      {"FeetUS", 1200.0 / 3937, length},
      {"FtUS", 1200.0 / 3937, length},
      {"UsFt", 1200.0 / 3937, length},
      {"FrSqFt", frenchFoot * frenchFoot, area},
      {"SquareFrFt", frenchFoot * frenchFoot, area},
      {"ImpGal", 4.54609e-3, volume},
      {"ChainGunter", 66 * 0.3048, length},
      {"ChainRamden", 100 * 0.3048, length},
      {"BUs", 2150.42 * std::pow(0.0254, 3), volume},  // the question's default, the US bushel
      {"DollarsCAN", 1 / 1.344, money},
      {"CentsCAN", 0.01 / 1.344, money},
      {"CAN¢", 0.01 / 1.344, money},
      {"CAN¢s", 0.01 / 1.344, money},
      {"¢CANs", 0.01 / 1.344, money},
      {"¢sCAN", 0.01 / 1.344, money},
      {"US¢", 0.01, money},
      {"US¢s", 0.01, money},
      {"¢s", 0.01, money},
      {"¢sUS", 0.01, money},
      {"¢USs", 0.01, money},
      {"¢", 0.01, money},  // the cent sign alone, as "|" has always been
  };
  for (const MendedCase& c : cases) {
    double size = 0;
    DimensionVector dims{};
    ASSERT_TRUE(Read(Cp437Of(c.typed), size, dims)) << c.typed;
    EXPECT_TRUE(Near(size, c.size)) << c.typed << " is " << size << ", not " << c.size;
    EXPECT_EQ(dims, c.dims) << c.typed;
  }
}

TEST_F(ListedSpellingTest, APluralOfAListedSpellingReadsAsItsUnit) {
  double size = 0;
  DimensionVector dims{};
  ASSERT_TRUE(Read("ArcMins", size, dims));
  EXPECT_TRUE(Near(size, 0.0002908882));
  ASSERT_TRUE(Read("KiloMol", size, dims));
  EXPECT_TRUE(Near(size, 96487e3));
}

}  // namespace
}  // namespace tambrell::testing
