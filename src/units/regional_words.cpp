/*
 * Finds the units that a typed word may mean in different measuring systems, and builds a note
 * that sets the unit chosen beside its rivals. Each small array holds the candidates for one word,
 * and kWords ties spellings to those arrays, so that synonyms such as GALLON and GAL share one. A
 * caller passes the row that FindRegionalWord returns to NoteFor, together with the name of the
 * unit read. The tables are constexpr with static storage, so pointers and spans into them stay
 * valid throughout the run.
 */
#include "units/regional_words.hpp"

#include <algorithm>
#include <array>

#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using namespace casefold;

// Order matters within a system: NoteFor offers the first unit it meets, so Gallon speaks for
// imperial, while ImperialGallon and UkGallon serve to recognise a reading under those names.
constexpr auto kGallons = std::to_array<RegionalUnit>({
    {"Gallon", "imperial"}, {"ImperialGallon", "imperial"}, {"UkGallon", "imperial"},
    {"UsGallon", "US"}, {"CanGallon", "Canadian"}});
// Systems are compared as whole strings, so "US liquid" and "US dry" count as two, and a note on
// Quart names both.
constexpr auto kQuarts = std::to_array<RegionalUnit>({
    {"Quart", "imperial"}, {"ImperialQuart", "imperial"}, {"UkQuart", "imperial"},
    {"UsQuart", "US liquid"}, {"UsDryQuart", "US dry"}, {"CanQuart", "Canadian"}});
constexpr auto kPints = std::to_array<RegionalUnit>({
    {"Pint", "imperial"}, {"ImperialPint", "imperial"}, {"UkPint", "imperial"},
    {"UsPint", "US liquid"}, {"UsDryPint", "US dry"}, {"CanPint", "Canadian"}});
constexpr auto kGills = std::to_array<RegionalUnit>({{"UkGill", "imperial"}, {"UsGill", "US"}});
constexpr auto kPecks = std::to_array<RegionalUnit>({
    {"Peck", "imperial"}, {"UkPeck", "imperial"}, {"UsDryPeck", "US"}});
constexpr auto kTablespoons = std::to_array<RegionalUnit>({
    {"Tablespoon", "Canadian"}, {"CanTablespoon", "Canadian"}, {"UsTablespoon", "US"},
    {"UkTablespoon", "British"}, {"CanHospitalTablespoon", "Canadian hospital"}});
constexpr auto kTeaspoons = std::to_array<RegionalUnit>({
    {"UsTeaspoon", "US"}, {"UkTeaspoon", "British"}, {"CanTeaspoon", "Canadian"},
    {"CanHospitalTeaspoon", "Canadian hospital"}});
constexpr auto kCups = std::to_array<RegionalUnit>({
    {"UsCup", "US"}, {"UkCup", "British"}, {"CanCup", "Canadian"}});
constexpr auto kFluidOunces = std::to_array<RegionalUnit>({
    {"UsFluidOunce", "US"}, {"UkFluidOunce", "imperial"}, {"CanFluidOunce", "Canadian"}});
constexpr auto kFluidDrams = std::to_array<RegionalUnit>({
    {"FluidDram", "imperial"}, {"UkFluidDrachm", "imperial"}, {"UsFluidDram", "US"}});
constexpr auto kMinims = std::to_array<RegionalUnit>({{"UkMinim", "imperial"}, {"UsMinim", "US"}});
constexpr auto kLeagues = std::to_array<RegionalUnit>({
    {"League", "international"}, {"IntLeague", "international"}, {"UsLeague", "US"},
    {"UkLeague", "British"}});
constexpr auto kNauticalMiles = std::to_array<RegionalUnit>({
    {"NauticalMile", "international"}, {"IntNauticalMile", "international"},
    {"UkNauticalMile", "British"}, {"UsNauticalMile", "US, before 1954"}});
constexpr auto kKnots = std::to_array<RegionalUnit>({{"Knot", "international"}, {"UKKnot", "British"}});
constexpr auto kTons = std::to_array<RegionalUnit>({
    {"Ton", "short"}, {"ShortTon", "short"}, {"LongTon", "long"}, {"MetricTon", "metric"},
    {"Tonne", "metric"}});
constexpr auto kHundredweights = std::to_array<RegionalUnit>({
    {"Hundredweight", "short"}, {"UkHundredweight", "long"}});
// A capital C is the food Calorie on labels: the kilocalorie.
constexpr auto kCalories = std::to_array<RegionalUnit>({
    {"Calorie", "the small calorie"}, {"KiloCalorie", "the food Calorie"}});

// No word here equals another plus S or ES, so at most one row fits a term; an entry that broke
// this would make the row order decide.
constexpr auto kWords = std::to_array<RegionalWord>({
    {"GALLON", false, kGallons},
    {"GAL", false, kGallons},
    {"QUART", false, kQuarts},
    {"QT", false, kQuarts},
    {"PINT", false, kPints},
    {"PT", false, kPints},
    {"GILL", false, kGills},
    {"PECK", false, kPecks},
    {"PK", false, kPecks},
    {"TABLESPOON", false, kTablespoons},
    {"TBSP", false, kTablespoons},
    {"TEASPOON", false, kTeaspoons},
    {"TSP", false, kTeaspoons},
    {"CUP", false, kCups},
    {"FLUIDOUNCE", false, kFluidOunces},
    {"FLUIDOZ", false, kFluidOunces},
    {"FLOZ", false, kFluidOunces},
    {"FLUIDDRAM", false, kFluidDrams},
    {"MINIM", false, kMinims},
    {"LEAGUE", false, kLeagues},
    {"NAUTICALMILE", false, kNauticalMiles},
    {"KNOT", false, kKnots},
    {"TON", false, kTons},
    {"HUNDREDWEIGHT", false, kHundredweights},
    {"CWT", false, kHundredweights},
    {"Cal", true, kCalories},
});

bool Matches(const RegionalWord& row, std::string_view typed) {
  // Exact rows return before the plural test, so "Cal" matches but "CAL" and "Cals" do not.
  if (row.exactCase) return typed == row.word;
  if (EqualsUpper(typed, row.word)) return true;
  // The plural: the word and a final S or ES.
  for (const std::string_view ending : {std::string_view("S"), std::string_view("ES")}) {
    // The length test makes word and ending cover the whole term. Without it TONNES, which starts
    // with TON and ends in S, would pass as a plural of TON.
    if (typed.size() == row.word.size() + ending.size() && StartsWithUpper(typed, row.word) &&
        EndsWithUpper(typed, ending)) {
      return true;
    }
  }
  return false;
}

std::string Described(const RegionalUnit& unit) {
  return std::string(unit.name).append(" (").append(unit.system).append(")");
}

}  // namespace

const RegionalWord* FindRegionalWord(std::string_view typed) {
  const auto row = std::find_if(kWords.begin(), kWords.end(), [&](const RegionalWord& w) { return Matches(w, typed); });
  return row != kWords.end() ? &*row : nullptr;
}

RegionalNote NoteFor(const RegionalWord& word, std::string_view readingName) {
  // Case is ignored on both sides, so a reading of "UkKnot" still finds the entry spelled UKKnot.
  const auto read = std::find_if(word.units.begin(), word.units.end(),
                                 [&](const RegionalUnit& u) { return EqualsUpper(u.name, AsciiUpper(readingName)); });
  RegionalNote note;
  // A reading that is not among the word's units is kept as passed, without a system; a known one
  // takes the table's spelling.
  note.reading = read != word.units.end() ? Described(*read) : std::string(readingName);
  std::vector<std::string_view> systems;
  // Entering the reading's own system first keeps its synonyms out of the alternatives.
  if (read != word.units.end()) systems.push_back(read->system);
  for (const RegionalUnit& unit : word.units) {
    // For GALLON read as UsGallon, the list starts with US; Gallon (imperial) is added,
    // ImperialGallon, UkGallon and UsGallon are skipped, and CanGallon (Canadian) is added.
    if (std::find(systems.begin(), systems.end(), unit.system) != systems.end()) continue;
    systems.push_back(unit.system);
    note.others.push_back(Described(unit));
  }
  return note;
}

}  // namespace tambrell
