// A word that names different units in different systems is answered with a
// note on standard error that names its reading and the other systems' units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell::testing {
namespace {

struct NoteCase {
  const char* word;
  const char* note;  // the whole line on standard error
};

TEST(RegionalNotes, EachRegionalWordNamesItsReadingAndTheOtherSystems) {
  const NoteCase cases[] = {
      {"GALLON", "GALLON read as Gallon (imperial); for UsGallon (US) or CanGallon (Canadian) write that name"},
      {"gallons", "gallons read as Gallon (imperial); for UsGallon (US) or CanGallon (Canadian) write that name"},
      {"gal", "gal read as UsGallon (US); for Gallon (imperial) or CanGallon (Canadian) write that name"},
      {"QUART",
       "QUART read as UsQuart (US liquid); for Quart (imperial), UsDryQuart (US dry) or CanQuart (Canadian) write "
       "that name"},
      {"qt",
       "qt read as UsQuart (US liquid); for Quart (imperial), UsDryQuart (US dry) or CanQuart (Canadian) write that "
       "name"},
      {"PINT",
       "PINT read as UsPint (US liquid); for Pint (imperial), UsDryPint (US dry) or CanPint (Canadian) write that "
       "name"},
      {"pt",
       "pt read as UsPint (US liquid); for Pint (imperial), UsDryPint (US dry) or CanPint (Canadian) write that name"},
      {"PECK", "PECK read as Peck (imperial); for UsDryPeck (US) write that name"},
      {"TABLESPOON",
       "TABLESPOON read as Tablespoon (Canadian); for UsTablespoon (US), UkTablespoon (British) or "
       "CanHospitalTablespoon (Canadian hospital) write that name"},
      {"TEASPOON",
       "TEASPOON read as UsTeaspoon (US); for UkTeaspoon (British), CanTeaspoon (Canadian) or CanHospitalTeaspoon "
       "(Canadian hospital) write that name"},
      {"CUP", "CUP read as UsCup (US); for UkCup (British) or CanCup (Canadian) write that name"},
      {"floz", "floz read as UsFluidOunce (US); for UkFluidOunce (imperial) or CanFluidOunce (Canadian) write that name"},
      {"LEAGUE", "LEAGUE read as League (international); for UsLeague (US) or UkLeague (British) write that name"},
      {"TON", "TON read as Ton (short); for LongTon (long) or MetricTon (metric) write that name"},
      {"HUNDREDWEIGHT", "HUNDREDWEIGHT read as Hundredweight (short); for UkHundredweight (long) write that name"},
      {"KNOT", "KNOT read as Knot (international); for UKKnot (British) write that name"},
      {"Cal", "Cal read as Calorie (the small calorie); for KiloCalorie (the food Calorie) write that name"},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.word);
    const CommandRun run = RunCommand({"-t", std::string("2 ") + c.word, c.word});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2\n");
    EXPECT_EQ(run.err, std::string("tambrell: ") + c.note + "\n");
  }
}

TEST(RegionalNotes, UnitsOfOneSystemAndTheSmallCalorieInCapitalsGetNone) {
  for (const char* word : {"UsGallon", "UKGAL", "ImperialPint", "CAL", "cal", "LongTon", "litres"}) {
    SCOPED_TRACE(word);
    const CommandRun run = RunCommand({"-t", std::string("2 ") + word, word});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
  }
}

TEST(RegionalNotes, AMixedRequestNotesEachSystemOnce) {
  const CommandRun run = RunCommand({"-t", "1.5 gallons", "gallons;quarts;pints"});
  EXPECT_EQ(run.status, 0);
  const std::string gallons = "gallons read as Gallon (imperial)";
  EXPECT_NE(run.err.find(gallons), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(gallons), run.err.rfind(gallons)) << run.err;
  EXPECT_NE(run.err.find("quarts read as UsQuart (US liquid)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("pints read as UsPint (US liquid)"), std::string::npos) << run.err;
}

// An unknown term is quoted as it stands, never as an empty text, and the
// suggestions for a target start with units of the source's dimensions.
// (The dialogue's own reading: on the command line "s" is the second.)
TEST(UnknownTermMessages, AOneLetterTermIsQuotedAsTyped) {
  const CommandRun run = RunCommand({"--plain"}, "1 s\nmetres\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("` ... ?s? ...'"), std::string::npos) << run.err;
}

TEST(UnknownTermMessages, TargetSuggestionsStartWithTheSourcesDimensions) {
  const struct {
    const char* source;
    const char* first;  // the suggestion of the source's dimensions nearest to MILL
  } cases[] = {{"1 litre", "did you mean: L,"}, {"1 km", "did you mean: Mil,"}, {"1 gram", "did you mean: LB,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const CommandRun run = RunCommand({c.source, "MILL"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.first), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tambrell::testing
