/*
 * Matches a typed unit term against a fixed table of spellings and carries out what the matching
 * row says. At compile time the rows are checked and two indexes are built from them: a hash index
 * for rows that must match the whole term, and a short list for rows that match its first letters.
 * FindSpelling consults both and gives the lower row number, or -1. A caller uses that number to
 * pick a row from SpellingTable and passes the row to ApplySpelling, which rewrites the term, its
 * plural ending and its flags. Row order therefore matters: where two rows match the same term,
 * the earlier one decides.
 */
#include "units/spelling_table.hpp"

#include <array>

#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using namespace casefold;

// Short forms that keep the rows below readable. A row that gives only a spelling and a name falls
// back on the defaults of SpellingRow: ending kept, no marks, no question.
constexpr auto kKeep = EndingChange::Unchanged;
constexpr auto kEmpty = EndingChange::Empty;
constexpr auto kS = EndingChange::S;
// Marks are single bits, so a row may carry several: the OTHERCURRENC row combines 1 and 4 into 5,
// and each bit is tested on its own.
constexpr std::uint8_t kCurrency = kCurrencyMark;
constexpr std::uint8_t kFixed = kFixedFormMark;

// Grouped by the name they give. "$" is the dollar sign and "|" stands for
// the cent sign, which most keyboards lack. Some rows can no longer be
// reached through the rewriting rules that run first (KGF, for one, is
// rewritten to KGForce); they keep their place all the same.
constexpr SpellingRow kRows[] = {
    {"$", "UsDollar", kKeep, kCurrency},
    {"$US", "UsDollar", kKeep, kCurrency},
    {"DOLLARUS", "UsDollar", kKeep, kCurrency},
    {"US$", "UsDollar", kKeep, kCurrency},
    {"USDOLLAR", "UsDollar", kKeep, kCurrency},
    {"$CAN", "CanDollar", kKeep, kCurrency},
    {"CAN$", "CanDollar", kKeep, kCurrency},
    {"CANDOLLAR", "CanDollar", kKeep, kCurrency},
    {"DOLLARCAN", "CanDollar", kKeep, kCurrency},
    {"$S", "UsDollar", kS, kCurrency},
    {"$SUS", "UsDollar", kS, kCurrency},
    {"DOLLARSUS", "UsDollar", kS, kCurrency},
    {"US$S", "UsDollar", kS, kCurrency},
    {"USDOLLARS", "UsDollar", kS, kCurrency},
    {"$SCAN", "CanDollar", kS, kCurrency},
    {"CAN$S", "CanDollar", kS, kCurrency},
    {"DOLLARSCAN", "CanDollar", kS, kCurrency},
    {"CANCENT", "CanCent", kKeep, kCurrency},
    {"CAN|", "CanCent", kKeep, kCurrency},
    {"CENTCAN", "CanCent", kKeep, kCurrency},
    {"CAN|S", "CanCent", kS, kCurrency},
    {"CENTSCAN", "CanCent", kS, kCurrency},
    {"|CANS", "CanCent", kS, kCurrency},
    {"|SCAN", "CanCent", kS, kCurrency},
    {"CENT", "UsCent", kKeep, kCurrency},
    {"CENTUS", "UsCent", kKeep, kCurrency},
    {"USCENT", "UsCent", kKeep, kCurrency},
    {"US|", "UsCent", kKeep, kCurrency},
    {"CENTS", "UsCent", kS, kCurrency},
    {"CENTSUS", "UsCent", kS, kCurrency},
    {"USCENTS", "UsCent", kS, kCurrency},
    {"US|S", "UsCent", kS, kCurrency},
    {"|", "UsCent", kS, kCurrency},
    {"|S", "UsCent", kS, kCurrency},
    {"|SUS", "UsCent", kS, kCurrency},
    {"|USS", "UsCent", kS, kCurrency},
    {"OC", "OtherCurrency", kEmpty, kCurrency},
    {"OCS", "OtherCurrency", kEmpty, kCurrency},
    // Any ending after these 12 letters: OTHERCURRENCY, OTHERCURRENCIES...
    {"OTHERCURRENC", "OtherCurrency", kEmpty, kCurrency | kLeadingLettersMark},
    {"12CARBONFARADAY", "Carbon12Faraday"},
    {"12CFARADAY", "Carbon12Faraday"},
    {"12FARADAY", "Carbon12Faraday"},
    {"FARADAY12", "Carbon12Faraday"},
    {"FARADAY12C", "Carbon12Faraday"},
    {"FARADAY12CARBON", "Carbon12Faraday"},
    {"ACREFOOTUSSURVEY", "UsSurveyAcreFoot", kEmpty, kFixed},
    {"ACREUSSURVEY", "UsSurveyAcre"},
    {"AMP", "Ampere"},
    // The apothecaries' grain is the grain itself.
    {"APGR", "Grain"},
    {"ATM", "Atmosphere"},
    {"AU", "AstronomicalUnit"},
    {"AUS", "AstronomicalUnit", kS},
    {"AUSIES", "AstronomicalUnit", kS},
    {"AVCALMONTH", "MeanCalendarMonth"},
    {"AVERAGECALENDARMONTH", "MeanCalendarMonth"},
    {"AVERAGECALMONTH", "MeanCalendarMonth"},
    {"MEANCALMONTH", "MeanCalendarMonth"},
    {"BDFEET", "BoardFoot", kEmpty, kFixed},
    {"BDFOOT", "BoardFoot", kEmpty, kFixed},
    {"BDFT", "BoardFoot", kEmpty, kFixed},
    {"BOARDFEET", "BoardFoot", kEmpty, kFixed},
    {"BOARDFOOT", "BoardFoot", kEmpty, kFixed},
    {"BRDFEET", "BoardFoot", kEmpty, kFixed},
    {"BRDFOOT", "BoardFoot", kEmpty, kFixed},
    {"BRDFT", "BoardFoot", kEmpty, kFixed},
    {"BQ", "Becquerel"},
    {"BTU", "BritishThermalUnit"},
    {"BTUS", "BritishThermalUnit", kS},
    // There is no plain bushel: the abbreviation asks which one is meant.
    {"BU", "", kEmpty, 0, Question::Bushel},
    {"BUS", "", kS, 0, Question::Bushel},
    {"CAL", "Calorie"},
    {"CALORIES", "Calorie", kEmpty},
    {"CANFLOZ", "CanFluidOunce"},
    {"CANGAL", "CanGallon"},
    {"CANQUART", "CanQuart"},
    {"CD", "Candela"},
    {"CHOPINE", "CanPint"},
    {"COOLTON", "RefrigerationTon"},
    {"REFTON", "RefrigerationTon"},
    {"TONCOOL", "RefrigerationTon"},
    {"TONREF", "RefrigerationTon"},
    {"CO", "Coulomb"},
    {"COU", "Coulomb"},
    {"COUL", "Coulomb"},
    {"CUBICCENTIM", "CubicCentiMetre", kEmpty},
    {"CUBICFOOT", "CubicFoot", kEmpty, kFixed},
    {"CUBICFT", "CubicFoot", kEmpty, kFixed},
    {"CUBICIN", "CubicInch", kEmpty, kFixed},
    {"CUBICM", "CubicMetre", kEmpty},
    {"CUBICM", "CubicMetre", kEmpty},  // twice, with the same result
    {"CUBICYD", "CubicYard", kEmpty},
    {"CUP", "UsCup", kEmpty},
    {"CURIES", "Curie", kEmpty},
    {"DRACHM", "ApDrachm"},
    {"ENGINEER'SCHAIN", "Ramden'sChain"},
    {"ENGINEERCHAIN", "Ramden'sChain"},
    {"ENGINEERINGCHAIN", "Ramden'sChain"},
    // These units keep their final S; the row only fixes their form.
    {"ESURES", "", kEmpty, kFixed},
    {"GAUSS", "", kEmpty, kFixed},
    {"STOKES", "", kEmpty, kFixed},
    {"FA", "Farad"},
    {"FARADAYCHEM", "ChemicalFaraday"},
    {"FARADAYCHEMICAL", "ChemicalFaraday"},
    {"FARADAYPHY", "PhysicalFaraday"},
    {"FARADAYPHYSICAL", "PhysicalFaraday"},
    {"FEET", "Foot", kEmpty, kFixed},
    {"FOOT", "Foot", kEmpty, kFixed},
    {"FT", "Foot", kEmpty, kFixed},
    {"FEETUS", "UsSurveyFoot", kEmpty, kFixed},
    {"FEETUSSURVEY", "UsSurveyFoot", kEmpty, kFixed},
    {"FOOTUS", "UsSurveyFoot", kEmpty, kFixed},
    {"FOOTUSSURVEY", "UsSurveyFoot", kEmpty, kFixed},
    {"FTUS", "UsSurveyFoot", kEmpty, kFixed},
    {"FTUSSURVEY", "UsSurveyFoot", kEmpty, kFixed},
    {"USFT", "UsSurveyFoot", kEmpty, kFixed},
    {"FLOZ", "UsFluidOunce"},
    {"FLUIDOZ", "UsFluidOunce"},
    {"FOOTFR", "FrenchFoot", kEmpty, kFixed},
    {"FRFT", "FrenchFoot", kEmpty, kFixed},
    {"FRFOOT", "FrenchFoot", kEmpty, kFixed},
    {"FTFR", "FrenchFoot", kEmpty, kFixed},
    {"FTFRENCH", "FrenchFoot", kEmpty, kFixed},
    {"FRPERCH", "FrenchLinearPerch"},
    {"FRSQARPENT", "SquareFrenchArpent"},
    {"FRSQFEET", "SquareFrenchFoot", kEmpty, kFixed},
    {"FRSQFT", "SquareFrenchFoot", kEmpty, kFixed},
    {"SQUAREFRFT", "SquareFrenchFoot", kEmpty, kFixed},
    {"FRSQPERCH", "SquareFrenchPerch"},
    {"FUR", "Furlong"},
    {"G", "Gram"},
    {"GAL", "UsGallon"},
    {"GALLONUS", "UsGallon"},
    {"GALUS", "UsGallon"},
    {"GAMMAMAGNETIC", "MagneticGamma"},
    {"GAMMAMASS", "MassGamma"},
    {"GY", "Gray"},
    {"H", "Henry"},
    {"HOSPTABLESPOON", "CanHospitalTablespoon"},
    {"HOSPITALTABLESPOON", "CanHospitalTablespoon"},
    {"HOSPTEASPOON", "CanHospitalTeaspoon"},
    {"HOSPITALTEASPOON", "CanHospitalTeaspoon"},
    {"HZ", "Hertz", kEmpty, kFixed},
    {"IN", "Inch"},
    {"J", "Joule"},
    {"KG", "KiloGram"},  // prefix and unit: the unit search splits it
    {"KGF", "KilogramForce"},
    {"L", "Litre"},
    {"LITER", "Litre"},
    {"LB", "Pound"},
    {"LBF", "PoundForce"},
    {"POUNDSFORCE", "PoundForce"},
    {"LM", "Lumen"},
    {"LT", "LongTon"},
    {"LTYEAR", "LightYear"},
    {"LYEAR", "LightYear"},
    {"LX", "Lux", kEmpty, kFixed},
    {"M", "Metre"},
    {"METER", "Metre"},
    {"MI", "Mile"},
    {"ML", "MilliLitre"},
    {"MILLENNIA", "Millennium"},
    {"MOL", "Mole"},
    {"NE", "Newton"},
    {"OZ", "Ounce"},
    {"OZF", "OunceForce"},
    {"PASECOND", "PascalSecond"},
    {"PINT", "UsPint"},
    {"PSI", "PoundForcePerSquareInch"},
    {"QUART", "UsQuart"},
    {"RAD", "Radian"},
    {"REGISTERTON", "TonRegister"},
    {"SIE", "Siemens", kEmpty, kFixed},
    {"SIEMEN", "Siemens", kEmpty, kFixed},
    {"SQUAREARP", "SquareArpent", kEmpty},
    {"SQUAREARPENT", "SquareArpent", kEmpty, kFixed},
    {"SQUAREFEET", "SquareFoot", kEmpty, kFixed},
    {"SQUAREFOOT", "SquareFoot", kEmpty, kFixed},
    {"SQUAREIN", "SquareInch", kEmpty, kFixed},
    {"SQUAREM", "SquareMetre", kEmpty},
    {"SQUAREMI", "SquareMile", kEmpty},
    {"SQUAREYD", "SquareYard", kEmpty},
    {"SR", "Steradian"},
    {"SSEC", "SiderealSecond"},
    {"STONEUK", "Stone", kEmpty},
    {"SURVEYCHAIN", "Gunter'sChain"},
    {"SURVEYINGCHAIN", "Gunter'sChain"},
    {"SURVEYOR'SCHAIN", "Gunter'sChain"},
    {"SURVEYORCHAIN", "Gunter'sChain"},
    {"SYEAR", "SiderealYear"},
    {"TE", "Tesla"},
    {"TEASPOON", "UsTeaspoon"},
    {"TROPYEAR", "TropicalYear"},
    {"TROYLB", "TroyPound"},
    {"UAM", "UnifiedAtomicMass", kKeep, kFixed},
    {"UKBU", "UkBushel", kEmpty},
    {"UKBUS", "UkBushel", kS},
    {"UKDRYBU", "UkDryBushel", kEmpty},
    {"UKDRYBUS", "UkDryBushel", kS},
    {"UKFLOZ", "UkFluidOunce", kS},
    {"UKFLUIDOZ", "UkFluidOunce", kS},
    {"UKGAL", "UkGallon", kS},
    {"UKPINT", "UkPint", kS},
    {"UKQUART", "UkQuart", kS},
    {"USBU", "UsBushel", kEmpty},
    {"USBUS", "UsBushel", kS},
    {"USDRYBU", "UsDryBushel", kEmpty},
    {"USDRYBUS", "UsDryBushel", kS},
    {"USDRYPINT", "UsDryPint"},
    {"USDRYQUART", "UsDryQuart"},
    {"USFLOZ", "UsFLuidOunce"},  // the unit search ignores case
    {"USGAL", "Usgallon"},
    {"USPECK", "UsDryPeck"},
    {"V", "Volt"},
    {"W", "Watt"},
    {"WB", "Weber"},
    {"YD", "Yard"},
    {"YEAR", "CalendarYear"},
};
// The count is declared in the header and the array takes its size from the rows, so adding or
// removing a row means changing kSpellingRowCount too, or the build stops here.
static_assert(std::size(kRows) == kSpellingRowCount);
static_assert(kSpellingRowCount <= 256, "the indexes below hold row numbers in one byte");

// Runs only in the assertion below, so a bad row stops the build. The comparisons fold the typed
// term but not the table, so a lower-case letter in a spelling would make its row unmatchable.
constexpr bool RowsWellFormed() {
  for (const SpellingRow& row : kRows) {
    if (row.spelling.empty() || !IsUpperWord(row.spelling)) return false;
    // A row names a unit, asks a question, or keeps the term: never two.
    if (!row.name.empty() && row.question != Question::None) return false;
  }
  return true;
}
static_assert(RowsWellFormed());

// Tests the one bit, because a leading-letters row may carry other marks as well.
constexpr bool Leading(const SpellingRow& row) {
  return (row.marks & kLeadingLettersMark) != 0;
}

// Counted ahead of the index itself because the size of a std::array has to be known before it can
// be filled.
constexpr std::size_t CountLeading() {
  std::size_t n = 0;
  for (const SpellingRow& row : kRows) n += Leading(row) ? 1 : 0;
  return n;
}
constexpr std::size_t kLeadingCount = CountLeading();
// Duplicated spellings are counted here although they take no slot of their own, so the load
// worked out from this number is an upper bound: 216 rows for 512 slots.
constexpr std::size_t kWholeCount = kSpellingRowCount - kLeadingCount;

// Rows matched as whole terms, by the hash of their spelling: open
// addressing over a power of two of slots, kNoRow in a free slot. Rows enter
// in table order and a spelling already there is skipped, so that a lookup
// finds the first row in table order.
constexpr std::size_t kHashSlots = 512;
// Has to differ from each real row number, which is why the assertion below wants fewer than 255
// rows and not merely 256.
constexpr std::uint8_t kNoRow = 0xFF;
static_assert(kSpellingRowCount < kNoRow && 2 * kWholeCount <= kHashSlots);  // at most half full

// FindSpelling must probe just as this does: same hash, same remainder, same step of one slot.
// Changing one side alone would make rows unfindable.
constexpr std::array<std::uint8_t, kHashSlots> MakeHashIndex() {
  std::array<std::uint8_t, kHashSlots> index{};
  index.fill(kNoRow);
  for (std::size_t i = 0; i < kSpellingRowCount; ++i) {
    // A leading-letters row cannot be found by hash: OTHERCURRENCY as a whole hashes differently
    // from its first twelve letters.
    if (Leading(kRows[i])) continue;
    // The loop has no bound of its own. It ends because the table is at most half full, so a free
    // slot turns up; after slot 511 the search goes on at slot 0.
    for (std::size_t slot = UpperHash(kRows[i].spelling) % kHashSlots;; slot = (slot + 1) % kHashSlots) {
      if (index[slot] == kNoRow) {
        index[slot] = static_cast<std::uint8_t>(i);
        break;
      }
      // Equal spellings start at the same slot and follow the same path, so a repeat meets the
      // earlier row before it reaches a free slot. The second CUBICM row is dropped this way.
      if (kRows[index[slot]].spelling == kRows[i].spelling) break;
    }
  }
  return index;
}
constexpr auto kHashIndex = MakeHashIndex();

// Holds the row numbers in ascending order. The same test that gave kLeadingCount selects the rows
// here, so the index is filled exactly.
constexpr std::array<std::uint8_t, kLeadingCount> MakeLeadingIndex() {
  std::array<std::uint8_t, kLeadingCount> index{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kSpellingRowCount; ++i) {
    if (Leading(kRows[i])) index[n++] = static_cast<std::uint8_t>(i);
  }
  return index;
}
constexpr auto kLeadingIndex = MakeLeadingIndex();

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
// Numbers from FindSpelling index into it.
std::span<const SpellingRow> SpellingTable() {
  return kRows;
}

// For "othercurrencies" the hash search ends without a match, then the leading letters match row
// 38, which is returned. An unmatched term gives -1, which the caller must check before indexing
// the table.
int FindSpelling(std::string_view term) {
  int found = -1;
  // A free slot proves the spelling absent, since rows are placed in the first free slot on their
  // path and none is removed later.
  for (std::size_t slot = UpperHash(term) % kHashSlots; kHashIndex[slot] != kNoRow; slot = (slot + 1) % kHashSlots) {
    // The hash only says where to look. Different spellings can share a path, so the text itself
    // has to be compared.
    if (EqualsUpper(term, kRows[kHashIndex[slot]].spelling)) {
      found = kHashIndex[slot];
      break;
    }
  }
  // Checked even after a whole-term match, because a leading-letters row standing earlier in the
  // table must win over it.
  for (std::uint8_t row : kLeadingIndex) {
    if (StartsWithUpper(term, kRows[row].spelling) && (found < 0 || row < found)) found = row;
  }
  return found;
}

// CENTS turns the term into UsCent, sets the ending to "s" and raises CurrencyFlag. BUS leaves the
// term as typed, sets the ending to "s" and returns Question::Bushel, so the ending is already in
// place when the question is handled.
Question ApplySpelling(const SpellingRow& row, std::string& term, SpellingFlags& flags) {
  // An empty name means "keep the term"; assigning it would wipe the term out, as for GAUSS or
  // STOKES.
  if (!row.name.empty()) term.assign(row.name);
  switch (row.ending) {
    // Whatever ending was recorded before the lookup stays, so a row such as GAL serves singular
    // and plural alike.
    case EndingChange::Unchanged:
      break;
    case EndingChange::Empty:
      flags.PluralEnding.clear();
      break;
    case EndingChange::S:
      flags.PluralEnding.assign(1, 's');  // (a literal trips a false -Wrestrict in g++ 12 -O3)
      break;
  }
  // Flags are only raised here, not lowered: one that was already set stays set when the row lacks
  // the mark.
  if (row.marks & kCurrencyMark) flags.CurrencyFlag = true;
  if (row.marks & kFixedFormMark) flags.FixedFormFlag = true;
  return row.question;
}

}  // namespace tambrell
