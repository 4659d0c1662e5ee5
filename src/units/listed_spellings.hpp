// The spellings the help pages list as typed units, each with what it
// reads as. The pages show these entries as they stand, and a whole term
// equal to one of their spellings reads as its row: what the help shows is
// what the program takes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "units/spelling_questions.hpp"
#include "units/spelling_table.hpp"

namespace tambrell {

// A word that goes with another (Imperial, Sq, Sid) or a separator: shown
// on the pages, read as no unit.
inline constexpr std::uint8_t kQualifierMark = 8;
// Read as the row says before any rule: the rules would make the spelling
// into another word ("ArcMin" into ArcMInch). The other rows are read by the
// rules as they stand, and their name says what the rules give.
inline constexpr std::uint8_t kAsListedMark = 16;

// One row of a help page, serving both display and lookup. TypedForms cuts `shown` down to what a
// user types, and the lookup returns a pointer to the row, from which the caller reads the other
// fields. The tables fill the fields by position, so reordering them would change the meaning of
// the rows. Fields left out at the end take their defaults: {"Cup", "UsCup", kEmpty} has no marks
// and no question.
struct ListedSpelling {
  // As the page shows it, in UTF-8: the spelling, perhaps with an optional
  // part in brackets ("Engineer['s]Chain"), an explanation in parentheses or
  // the end mark.
  std::string_view shown;
  // Empty in the qualifier rows and in the rows that carry a question, such as "Chain" or "Gamma",
  // so a caller must be ready for a found entry that names no unit. Several rows may share one
  // name: "Faraday12" and "12Faraday" both give "Carbon12Faraday".
  std::string_view name;  // as in the spelling table
  // Stated per row because it cannot be worked out from the last letter shown: "AUs" has S, "$s"
  // has Unchanged, and "UkGal" has S without ending in an s.
  EndingChange ending = EndingChange::Unchanged;
  // A set of bits joined with |, each tested on its own with &. The two marks defined above are 8
  // and 16, so a row with both would hold 24. Any new mark needs a bit that none of the others
  // uses, including those that come from the included headers, or testing for one would also find
  // the other.
  std::uint8_t marks = 0;
  // Set only where `name` is empty, and shared by related spellings: "BU" and "BUs" both have
  // Bushel. Being the last field, it forces a row to write its marks even when there are none, as
  // in {"Chain", "", kKeep, 0, Question::Chain}.
  Question question = Question::None;
};

namespace listed {
// The short names keep a row on one line. They stay inside this namespace, and only the three
// tables are brought out by the using declarations below, so names as brief as kS do not spread to
// every file that includes the header.
constexpr auto kKeep = EndingChange::Unchanged;
// Has to be written out, since a row that omits its ending gets Unchanged. It is unrelated to an
// empty `name`: "Cup" has this ending and names "UsCup".
constexpr auto kEmpty = EndingChange::Empty;
// A spelling and its form with s are separate rows, told apart here by the ending: "BTU" keeps,
// "BTUs" has S, and both name "BritishThermalUnit".
constexpr auto kS = EndingChange::S;
// Carried by the rows of page 1 from its start to "US$s" and by "OC" on page 3. The bit is taken
// from kCurrencyMark instead of being given a number here, so the two cannot drift apart.
constexpr std::uint8_t kCurrency = kCurrencyMark;
// Accompanies kEmpty in each row that has it except "UAM", which keeps its ending. Neither implies
// the other: "Cup" is kEmpty without this mark.
constexpr std::uint8_t kFixed = kFixedFormMark;
// Keeps a row on display while taking it out of the search: TypedForms returns nothing for it, so
// a term such as "Sq" finds no entry, although AllListedSpellings still yields the row.
constexpr std::uint8_t kQualifier = kQualifierMark;
// Decides between the two lookups. "ArcMin" carries it and is returned by both; "ArcSec" does not,
// so FindListedSpelling returns it but FindSpellingReadAsListed gives nullptr. A new row whose
// spelling the rules would misread needs this mark, or its name will not be what the program
// reads.
constexpr std::uint8_t kAsListed = kAsListedMark;

// clang-format off
inline constexpr auto kListedSpellingsPage1 = std::to_array<ListedSpelling>({
    {"CAN¢", "CanCent", kKeep, kCurrency | kAsListed},
    {"CAN¢s", "CanCent", kS, kCurrency | kAsListed},
    {"Cent", "UsCent", kKeep, kCurrency},
    {"CentCAN", "CanCent", kKeep, kCurrency},
    {"Cents", "UsCent", kKeep, kCurrency},
    {"CentsCAN", "CanCent", kS, kCurrency | kAsListed},
    {"CentsUS", "UsCent", kS, kCurrency},
    {"CentUS", "UsCent", kKeep, kCurrency},
    {"US¢", "UsCent", kKeep, kCurrency | kAsListed},
    {"US¢s", "UsCent", kS, kCurrency | kAsListed},
    {"¢CANs", "CanCent", kS, kCurrency | kAsListed},
    {"¢s", "UsCent", kS, kCurrency | kAsListed},
    {"¢sCAN", "CanCent", kS, kCurrency | kAsListed},
    {"¢sUS", "UsCent", kS, kCurrency | kAsListed},
    {"¢USs", "UsCent", kS, kCurrency | kAsListed},
    {"$", "UsDollar", kKeep, kCurrency},
    {"$CAN", "CanDollar", kKeep, kCurrency},
    {"$s", "UsDollar", kKeep, kCurrency},
    {"$sCAN", "CanDollar", kS, kCurrency},
    {"$sUS", "UsDollar", kS, kCurrency},
    {"$US", "UsDollar", kKeep, kCurrency},
    {"CAN$", "CanDollar", kKeep, kCurrency},
    {"CAN$s", "CanDollar", kKeep, kCurrency},
    {"DollarUS", "UsDollar", kKeep, kCurrency},
    {"DollarsUS", "UsDollar", kS, kCurrency},
    {"DollarCAN", "CanDollar", kKeep, kCurrency},
    {"DollarsCAN", "CanDollar", kS, kCurrency | kAsListed},
    {"US$", "UsDollar", kKeep, kCurrency},
    {"US$s", "UsDollar", kKeep, kCurrency},
    {"-----", "", kKeep, kQualifier},
    {"12Faraday", "Carbon12Faraday", kKeep},
    {"12cFaraday", "Carbon12Faraday", kKeep},
    {"12CarbonFaraday", "Carbon12Faraday", kKeep},
    {"AcreFootUSsurvey", "UsSurveyAcreFoot", kEmpty, kFixed},
    {"AcreUSsurvey", "UsSurveyAcre", kKeep},
    {"Amp", "Ampere", kKeep},
    {"Ap (Apothecary)", "", kKeep, kQualifier},
    {"APgr", "Grain", kKeep},
    {"ATM (atmosphere)", "Atmosphere", kKeep},
    {"AU (astronomical units)", "AstronomicalUnit", kKeep},
    {"AUs", "AstronomicalUnit", kS, kAsListed},
    {"ArcMin", "ArcMinute", kKeep, kAsListed},
    {"ArcSec", "ArcSecond", kKeep},
    {"AvCalMo", "MeanCalendarMonth", kKeep},
    {"AverageCalMo", "MeanCalendarMonth", kKeep},
    {"AverageCalendarMo", "MeanCalendarMonth", kKeep},
    {"AverageCalendarMonth", "MeanCalendarMonth", kKeep},
    {"BTU", "BritishThermalUnit", kKeep},
    {"BTUs", "BritishThermalUnit", kS, kAsListed},
    {"BU (bushel)", "", kEmpty, 0, Question::Bushel},
    {"BUs", "", kS, kAsListed, Question::Bushel},
    {"BdFeet", "BoardFoot", kEmpty, kFixed},
    {"BdFoot", "BoardFoot", kEmpty, kFixed},
    {"BdFt", "BoardFoot", kEmpty, kFixed},
    {"Bq (becqerel)", "Becquerel", kKeep},
    {"BrdFeet", "BoardFoot", kEmpty, kFixed},
    {"BrdFoot", "BoardFoot", kEmpty, kFixed},
    {"BrdFt", "BoardFoot", kEmpty, kFixed},
    {"Cal", "Calorie", kKeep},
    {"Calories", "Calorie", kEmpty, kAsListed},
    {"CanFLoz", "CanFluidOunce", kKeep},
    {"CanGal", "CanGallon", kKeep},
    {"CanPt", "CanPint", kKeep},
    {"CanQt", "CanQuart", kKeep},
    {"Cd (candela)", "Candela", kKeep},
    {"Chain", "", kKeep, 0, Question::Chain},
    {"ChainGunter", "Gunter'sChain", kKeep, kAsListed},
    {"ChainRamden", "Ramden'sChain", kKeep, kAsListed},
    {"Chopine (CanPint)", "CanPint", kKeep},
    {"CoolTon", "RefrigerationTon", kKeep},
    {"Co (Coulomb)", "Coulomb", kKeep},
    {"Cou", "Coulomb", kKeep},
    {"Coul", "Coulomb", kKeep},
    {"Cu (Cubic)", "", kKeep, kQualifier},
    {"CubicCentiM", "CubicCentiMetre", kEmpty},
    {"CubicFt", "CubicFoot", kEmpty, kFixed},
    {"CubicIn", "CubicInch", kKeep},
    {"CubicM", "CubicMetre", kEmpty},
    {"CubicYd", "CubicYard", kEmpty},
});
// Rows stand in the order in which the page lists them, which AllListedSpellings passes on, so
// moving a row moves it there too. The search does not depend on this order, because the index
// sorts its own copies of the forms. std::to_array takes the length from the rows, so adding one
// needs no count changed. As the tables are inline, each row has a single address in the whole
// program, and entry pointers obtained in different source files can be compared.
inline constexpr auto kListedSpellingsPage2 = std::to_array<ListedSpelling>({
    {"Cup", "UsCup", kEmpty},
    {"Dy (day)", "Day", kKeep},
    {"DaySid", "SiderealDay", kKeep},
    {"DaySidereal", "SiderealDay", kKeep},
    {"Drachm (Apothecary Drachm)", "APdrachm", kKeep},
    {"DySid", "SiderealDay", kKeep},
    {"Engineer['s]Chain", "Ramden'sChain", kKeep},
    {"EngineeringChain", "Ramden'sChain", kKeep},
    {"Faraday", "", kKeep, 0, Question::Faraday},
    {"Faraday12", "Carbon12Faraday", kKeep},
    {"Faraday12C", "Carbon12Faraday", kKeep},
    {"Faraday12Carbon", "Carbon12Faraday", kKeep},
    {"FaradayChem", "ChemicalFaraday", kKeep},
    {"FaradayChemical", "ChemicalFaraday", kKeep},
    {"FaradayPhy", "PhysicalFaraday", kKeep},
    {"FaradayPhysical", "PhysicalFaraday", kKeep},
    {"Feet", "Foot", kEmpty, kFixed},
    {"FeetUS", "UsSurveyFoot", kEmpty, kFixed | kAsListed},
    {"FeetUSsurvey", "UsSurveyFoot", kEmpty, kFixed},
    {"FLoz", "UsFluidOunce", kKeep},
    {"Foot", "Foot", kEmpty, kFixed},
    {"FootUS", "UsSurveyFoot", kEmpty, kFixed | kAsListed},
    {"FootUSsurvey", "UsSurveyFoot", kEmpty, kFixed},
    {"FrFt", "FrenchFoot", kEmpty, kFixed},
    {"FrPerch", "FrenchLinearPerch", kKeep},
    {"FrSqArpent", "SquareFrenchArpent", kKeep},
    {"FrSqFt", "SquareFrenchFoot", kEmpty, kFixed | kAsListed},
    {"FrSqPerch", "SquareFrenchPerch", kKeep},
    {"FtUS", "UsSurveyFoot", kEmpty, kFixed | kAsListed},
    {"FtUSsurvey", "UsSurveyFoot", kEmpty, kFixed},
    {"G (gram)", "Gram", kKeep},
    {"GAUSS", "Gauss", kEmpty, kFixed},
    {"Gal", "UsGallon", kKeep},
    {"GalUS", "UsGallon", kKeep},
    {"GallonUS", "UsGallon", kKeep},
    {"Gamma", "", kKeep, 0, Question::Gamma},
    {"GammaMagnetic", "MagneticGamma", kKeep},
    {"GammaMass", "MassGamma", kKeep},
    {"GregMo", "GregorianMonth", kKeep},
    {"GregYr", "GregorianYear", kKeep},
    {"Gy (gray)", "Gray", kKeep},
    {"H (henry)", "Henry", kKeep},
    {"HourSidereal", "SiderealHour", kKeep},
    {"Hr (hour)", "Hour", kKeep},
    {"HrSid", "SiderealHour", kKeep},
    {"Hz (hertz)", "Hertz", kEmpty, kFixed},
    {"Imperial (Uk)", "", kKeep, kQualifier},
    {"ImpGal", "ImperialGallon", kKeep, kAsListed},
    {"ImpPt", "ImperialPint", kKeep},
    {"ImpQt", "ImperialQuart", kKeep},
    {"Inch", "Inch", kKeep},
    {"KG (kilogram)", "KiloGram", kKeep},
    {"KGF", "KiloGramForce", kEmpty, kFixed | kAsListed},
    {"L (litre)", "Litre", kKeep},
    {"LYr (LightYear)", "LightYear", kKeep},
    {"Lb (pound)", "Pound", kKeep},
    {"LbF (pound force)", "PoundForce", kEmpty, kFixed},
    {"Liter (litre)", "Litre", kKeep},
    {"Lm", "Lumen", kKeep},
    {"Lt", "LongTon", kKeep},
    {"LtYr", "LightYear", kKeep},
    {"Lx (lux)", "Lux", kEmpty, kFixed},
    {"M (metre)", "Metre", kKeep},
    {"MeanCalMo", "MeanCalendarMonth", kKeep},
    {"Meter", "Metre", kKeep},
    {"Mi (mile)", "Mile", kKeep},
    {"Millennia", "Millennium", kKeep},
    {"Min (minute)", "Minute", kKeep},
    {"MinuteSidereal", "SiderealMinute", kKeep},
    {"MinSid", "SiderealMinute", kKeep},
    {"ML (Milli_Litre)", "MilliLitre", kKeep},
    {"Mo (month)", "Month", kKeep},
    {"MoGreg", "GregorianMonth", kKeep},
    {"MonthGreg", "GregorianMonth", kKeep},
    {"Mol", "Mole", kKeep, kAsListed},
    {"Ne (Newton)", "Newton", kKeep},
});
// The search matches whole terms and strips no final s, so a plural is found only if it has a row:
// "UkBus" stands beside "UkBu", while "UkGals" has none and gives nullptr. Case is ignored, so two
// spellings that differ only in case would be one key, and the earlier row would answer for both.
// The blank before an explanation is optional: "Sr(steradian)" is cut at the parenthesis and
// leaves "Sr".
inline constexpr auto kListedSpellingsPage3 = std::to_array<ListedSpelling>({
    {"OC (OtherCurrency)", "OtherCurrency", kEmpty, kCurrency},
    {"Oz (ounce)", "Ounce", kKeep},
    {"OzF (OunceForce)", "OunceForce", kEmpty, kFixed | kAsListed},
    {"PaSec", "PascalSecond", kKeep},
    {"Pint", "UsPint", kKeep},
    {"Pt", "UsPint", kKeep},
    {"PSI (PoundForcePerSquareInch)", "PoundForcePerSquareInch", kKeep},
    {"Qt", "UsQuart", kKeep},
    {"Quart", "UsQuart", kKeep},
    {"Rad", "Radian", kKeep},
    {"RefTon", "RefrigerationTon", kKeep},
    {"Sec (second)", "Second", kKeep},
    {"SecSid", "SiderealSecond", kKeep},
    {"SecondSid", "SiderealSecond", kKeep},
    {"SidDy", "SiderealDay", kKeep},
    {"SidDay", "SiderealDay", kKeep},
    {"Sid (Sidereal)", "", kKeep, kQualifier},
    {"SidHr", "SiderealHour", kKeep},
    {"SidMin", "SiderealMinute", kKeep},
    {"SidSec", "SiderealSecond", kKeep},
    {"SidYr", "SiderealYear", kKeep},
    {"Sie (siemens)", "Siemens", kEmpty, kFixed},
    {"Sq (Square)", "", kKeep, kQualifier},
    {"SquareArp", "SquareArpent", kEmpty},
    {"SquareArpent", "SquareArpent", kEmpty, kFixed},
    {"SquareFeet", "SquareFoot", kEmpty, kFixed},
    {"SquareFoot", "SquareFoot", kEmpty, kFixed},
    {"SquareFrFt", "SquareFrenchFoot", kEmpty, kFixed | kAsListed},
    {"SquareInch", "SquareInch", kKeep},
    {"SquareM", "SquareMetre", kEmpty},
    {"SquareYd", "SquareYard", kEmpty},
    {"Sr(steradian)", "Steradian", kKeep},
    {"StoneUk", "UkStone", kKeep},
    {"SurveyChain", "Gunter'sChain", kKeep},
    {"SurveyingChain", "Gunter'sChain", kKeep},
    {"Surveyor['s]Chain", "Gunter'sChain", kKeep},
    {"TonCool", "RefrigerationTon", kKeep},
    {"TonRef", "RefrigerationTon", kKeep, kAsListed},
    {"TropYr", "TropicalYear", kKeep},
    {"TroyLb", "TroyPound", kKeep},
    {"UAM (UnifiedAtomicMass)", "UnifiedAtomicMass", kKeep, kFixed},
    {"US USA (Us)", "", kKeep, kQualifier},
    {"Uk (United Kingdom)", "", kKeep, kQualifier},
    {"UkBu", "UkBushel", kEmpty},
    {"UkBus", "UkBushel", kS},
    {"UkDryBu (UK Dry Bushel)", "UkDryBushel", kEmpty},
    {"UkDryBus", "UkDryBushel", kS},
    {"UkFLoz", "UkFluidOunce", kS},
    {"UkGal", "UkGallon", kS},
    {"UkPt", "UkPint", kS},
    {"UkQt", "UkQuart", kS},
    {"UsBu", "UsBushel", kEmpty},
    {"UsBus", "UsBushel", kS},
    {"UsDryBu (US Dry Bushel)", "UsDryBushel", kEmpty},
    {"UsDryBus", "UsDryBushel", kS},
    {"UsDryPk", "UsDryPeck", kKeep},
    {"UsDryPt", "UsDryPint", kKeep},
    {"UsDryQt", "UsDryQuart", kKeep},
    {"UsFLoz", "UsFluidOunce", kKeep},
    {"UsFt", "UsSurveyFoot", kEmpty, kFixed | kAsListed},
    {"UsGal", "UsGallon", kKeep},
    {"UsPt", "UsPint", kKeep},
    {"UsQt", "UsQuart", kKeep},
    {"V (volt)", "Volt", kKeep},
    {"W (watt)", "Watt", kKeep},
    {"Wb (weber)", "Weber", kKeep},
    {"Wk (week)", "Week", kKeep},
    {"Yd (yard)", "Yard", kKeep},
    {"Yr", "CalendarYear", kKeep},
    {"Year (CalendarYear)", "CalendarYear", kKeep},
    {"YearGregorian", "GregorianYear", kKeep},
    {"YrGreg", "GregorianYear", kKeep},
    {"YearSidereal", "SiderealYear", kKeep},
    {"YrSid", "SiderealYear", kKeep},
    {"YearTropical", "TropicalYear", kKeep},
    {"YrTrop ■", "TropicalYear", kKeep},
});
// clang-format on
}  // namespace listed

using listed::kListedSpellingsPage1;
using listed::kListedSpellingsPage2;
using listed::kListedSpellingsPage3;

// The spellings a page entry stands for, as typed (UTF-8): one, or two
// where a part is optional. None for a qualifier or a separator.
std::vector<std::string> TypedForms(const ListedSpelling& entry);

// The entry whose spelling the whole term is, ignoring case (the term in
// code page 437; the cent sign and "|" are the same character), or nullptr.
const ListedSpelling* FindListedSpelling(std::string_view term);

// The entry of FindListedSpelling when it is read before the rules.
const ListedSpelling* FindSpellingReadAsListed(std::string_view term);

// Every entry of the three pages, in page order.
std::span<const ListedSpelling* const> AllListedSpellings();

}  // namespace tambrell
