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

// The first spelling a refusal suggests, or an empty text.
std::string FirstSuggestion(const std::string& err) {
  const std::string mark = "did you mean: ";
  const std::size_t at = err.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t start = at + mark.size();
  return err.substr(start, err.find_first_of(",?", start) - start);
}

// When the other side of the request is read, the suggestion that leads
// gives the unknown term the dimensions that side needs, wherever the term
// stands: it converts to a unit of those dimensions. GILL leaves LL, whose
// nearest units are the litre, the millilitre and the ell (a length);
// MOLLE's nearest are the mole and the mile.
TEST(UnknownTermMessages, TheLeadingSuggestionGivesTheDimensionsTheOtherSideNeeds) {
  const struct {
    std::vector<std::string> arguments;
    const char* input;
    const char* fitting;  // a unit of the dimensions the term needs
  } cases[] = {
      {{"1 gill", "ml"}, "", "ml"},
      {{"--batch"}, "1 gill ml\n", "ml"},
      {{"5 molle/s", "m/s"}, "", "m"},            // a term after the unknown one
      {{"1 gallon gill", "gallon^2"}, "", "ml"},  // a term before it, and a power
      {{"1 gill^2", "m^6"}, "", "ml"},            // the unknown term's own power
      {{"1 m^6", "gill^2"}, "", "ml"},            // the same in the target
      {{"1 molle", "feet;inches"}, "", "m"},      // a mixed target
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back() + " " + c.input);
    const CommandRun run = RunCommand(c.arguments, c.input);
    EXPECT_EQ(run.status, 1);
    const std::string first = FirstSuggestion(run.err);
    ASSERT_FALSE(first.empty()) << run.err;
    EXPECT_EQ(RunCommand({"1 " + first, c.fitting}).status, 0) << first << " in " << run.err;
  }
  EXPECT_EQ(FirstSuggestion(RunCommand({"1 gill", "ml"}).err), "L");
}

// A target that is not read tells nothing of the quantity's term: its
// suggestions are those of the quantity alone, as the dialogue's script
// gives them before any target is read.
TEST(UnknownTermMessages, AnUnreadTargetLeavesTheQuantitysSuggestionsAsTheyAre) {
  for (const char* what : {"1 gill", "5 molle"}) {
    SCOPED_TRACE(what);
    const CommandRun alone = RunCommand({"--plain"}, std::string(what) + "\n");
    const CommandRun run = RunCommand({what, "xyzzy"});
    EXPECT_EQ(run.status, 1);
    ASSERT_NE(alone.err.find("did you mean"), std::string::npos) << alone.err;
    EXPECT_EQ(run.err, alone.err);
  }
}

}  // namespace
}  // namespace tambrell::testing
