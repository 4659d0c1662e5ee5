// The fixed texts of the unit, pseudo-unit and prefix catalogue pages.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "help/row_literal.hpp"

namespace tambrell {

// A unit name shown with a mark: the end of the list, a footnote, or the
// last unit of the first page.
struct MarkedUnitName {
  // The name is kept as plain source bytes, without the change to code page 437 that the shown
  // text goes through, so the entries keep it to ASCII.
  std::string_view name;
  // Held at one byte per column: "Yard ■" takes 8 bytes in UTF-8 but 6 here, so size() is the
  // width on the screen, two columns more than the bare name.
  RowLiteral shown;
};
// The marks go with the pages in kUnitPages: the ⁿ entries need their footnote among the closing
// lines of their own page, and Gunter'sChain carries the dots because "Hand" opens the second
// page. Move that break and the dots must move too. The array size is written out, so a sixth
// entry fails to compile until the 5 is raised.
inline constexpr std::array<MarkedUnitName, 5> kMarkedUnitNames{{
    {"Yard", "Yard ■"},
    {"CanCup", "CanCupⁿ"},
    {"UkCup", "UkCupⁿ"},
    {"UsCup", "UsCupⁿ"},
    {"Gunter'sChain", "Gunter'sChain ..."},
}};

// One page of the unit list. Page breaks are tied to names: a page ends just
// before the unit that starts the next one. An empty closing line is an
// empty row (80 blanks).
struct UnitPage {
  // PrintPageHeader starts the label at column 53 whatever the title's length, so a title printed
  // through it has 52 columns before the label runs over it; these take 48.
  RowLiteral title;
  // Stops just before the subject digit. With digit 2 the row reads "Page 1 of 6 (Subject 2 of
  // 6)": 21 + 1 + 6 = 28 columns, exactly 53 to 80. The first 6 counts pages, the second subjects,
  // and the two are independent.
  RowLiteral pageLabel;
  std::string_view firstUnit;  // the (marked) name that opens the page
  // Slots that a page does not fill are empty literals too, and look just like a wanted empty row.
  std::array<RowLiteral, 4> closing;
  // Tells wanted empty rows from unused slots: the first page has 3 (empty, footnote, empty), and
  // its fourth slot is not part of the page.
  std::size_t closingCount;
};
// The three pages match steps 2, 3 and 4 of kUnitPageSteps in order. Their letter ranges are typed
// again in the prompts of chain steps 1 to 3, so a moved break means new text in both places. The
// letter S is split between two pages, which is why a break needs a whole name and not an initial.
inline constexpr std::array<UnitPage, 3> kUnitPages{{
    {"VALID UNITS (A - G), WITH SPELL CODING AS SHOWN!",
     "Page 1 of 6 (Subject ",
     "",
     {{{}, "ⁿ The CanCup has been coded to precise metric `ml(s)' not household `ounces'.", {}}},
     3},
    {"VALID UNITS (H - S), WITH SPELL CODING AS SHOWN!", "Page 2 of 6 (Subject ", "Hand", {{" ...", {}}}, 2},
    {"VALID UNITS (S - Z), WITH SPELL CODING AS SHOWN!",
     "Page 3 of 6 (Subject ",
     "SquarePerch",
     {{{}, "ⁿ The UkCup▌UsCup are coded to precise metric `ml(s)' not household `ounces'.", {}, {}}},
     4},
}};

// The abbreviated and alternative spellings the user may type, three pages.
struct PseudoUnitsPage {
  // The same wording is typed into the prompts of chain steps 4 to 6, which announce these pages,
  // so the two must be changed together.
  RowLiteral title;
  // The numbering carries on from the three unit pages, so these are pages 4 to 6. One more page
  // would change the total in the labels of both tables.
  RowLiteral pageLabel;
  // A view that owns nothing; it stays valid because the arrays it points to are constants with
  // static lifetime.
  std::span<const RowLiteral> entries;
};

// clang-format off
inline constexpr auto kPseudoUnits1 = std::to_array<RowLiteral>({
    "CAN¢", "CAN¢s", "Cent", "CentCAN", "Cents", "CentsCAN", "CentsUS", "CentUS", "US¢", "US¢s",
    "¢CANs", "¢s", "¢sCAN", "¢sUS", "¢USs", "$", "$CAN", "$s", "$sCAN", "$sUS", "$US", "CAN$", "CAN$s",
    "DollarUS", "DollarsUS", "DollarCAN", "DollarsCAN", "US$", "US$s", "-----", "12Faraday",
    "12cFaraday", "12CarbonFaraday", "AcreFootUSsurvey", "AcreUSsurvey", "Amp", "Ap (Apothecary)",
    "APgr", "ATM (atmosphere)", "AU (astronomical units)", "AUs", "ArcMin", "ArcSec", "AvCalMo",
    "AverageCalMo", "AverageCalendarMo", "AverageCalendarMonth", "BTU", "BTUs", "BU (bushel)", "BUs",
    "BdFeet", "BdFoot", "BdFt", "Bq (becqerel)", "BrdFeet", "BrdFoot", "BrdFt", "Cal", "Calories",
    "CanFLoz", "CanGal", "CanPt", "CanQt", "Cd (candela)", "Chain", "ChainGunter", "ChainRamden",
    "Chopine (CanPint)", "CoolTon", "Co (Coulomb)", "Cou", "Coul", "Cu (Cubic)", "CubicCentiM",
    "CubicFt", "CubicIn", "CubicM", "CubicYd",
});

// Here the page break is simply where one array ends and the next begins, not a name as in
// kUnitPages. std::to_array takes the count from the list, so entries can move between the arrays
// with no number to correct.
inline constexpr auto kPseudoUnits2 = std::to_array<RowLiteral>({
    "Cup", "Dy (day)", "DaySid", "DaySidereal", "Drachm (Apothecary Drachm)", "DySid",
    "Engineer['s]Chain", "EngineeringChain", "Faraday", "Faraday12", "Faraday12C", "Faraday12Carbon",
    "FaradayChem", "FaradayChemical", "FaradayPhy", "FaradayPhysical", "Feet", "FeetUS", "FeetUSsurvey",
    "FLoz", "Foot", "FootUS", "FootUSsurvey", "FrFt", "FrPerch", "FrSqArpent", "FrSqFt", "FrSqPerch",
    "FtUS", "FtUSsurvey", "G (gram)", "GAUSS", "Gal", "GalUS", "GallonUS", "Gamma", "GammaMagnetic",
    "GammaMass", "GregMo", "GregYr", "Gy (gray)", "H (henry)", "HourSidereal", "Hr (hour)", "HrSid",
    "Hz (hertz)", "Imperial (Uk)", "ImpGal", "ImpPt", "ImpQt", "Inch", "KG (kilogram)", "KGF",
    "L (litre)", "LYr (LightYear)", "Lb (pound)", "LbF (pound force)", "Liter (litre)", "Lm", "Lt",
    "LtYr", "Lx (lux)", "M (metre)", "MeanCalMo", "Meter", "Mi (mile)", "Millennia", "Min (minute)",
    "MinuteSidereal", "MinSid", "ML (Milli_Litre)", "Mo (month)", "MoGreg", "MonthGreg", "Mol",
    "Ne (Newton)",
});

// The end mark ■ is part of the last entry's own text, not looked up as in kMarkedUnitNames, so an
// entry added after it has to take the mark over.
inline constexpr auto kPseudoUnits3 = std::to_array<RowLiteral>({
    "OC (OtherCurrency)", "Oz (ounce)", "OzF (OunceForce)", "PaSec", "Pint", "Pt",
    "PSI (PoundForcePerSquareInch)", "Qt", "Quart", "Rad", "RefTon", "Sec (second)", "SecSid",
    "SecondSid", "SidDy", "SidDay", "Sid (Sidereal)", "SidHr", "SidMin", "SidSec", "SidYr",
    "Sie (siemens)", "Sq (Square)", "SquareArp", "SquareArpent", "SquareFeet", "SquareFoot",
    "SquareFrFt", "SquareInch", "SquareM", "SquareYd", "Sr(steradian)", "StoneUk", "SurveyChain",
    "SurveyingChain", "Surveyor['s]Chain", "TonCool", "TonRef", "TropYr", "TroyLb",
    "UAM (UnifiedAtomicMass)", "US USA (Us)", "Uk (United Kingdom)", "UkBu", "UkBus",
    "UkDryBu (UK Dry Bushel)", "UkDryBus", "UkFLoz", "UkGal", "UkPt", "UkQt", "UsBu", "UsBus",
    "UsDryBu (US Dry Bushel)", "UsDryBus", "UsDryPk", "UsDryPt", "UsDryQt", "UsFLoz", "UsFt", "UsGal",
    "UsPt", "UsQt", "V (volt)", "W (watt)", "Wb (weber)", "Wk (week)", "Yd (yard)", "Yr",
    "Year (CalendarYear)", "YearGregorian", "YrGreg", "YearSidereal", "YrSid", "YearTropical",
    "YrTrop ■",
});
// clang-format on

inline constexpr std::array<PseudoUnitsPage, 3> kPseudoUnitsPages{{
    {"Abbreviated│Pseudo Units 1", "Page 4 of 6 (Subject ", kPseudoUnits1},
    {"Abbreviated│Pseudo Units 2", "Page 5 of 6 (Subject ", kPseudoUnits2},
    {"Abbreviated│Pseudo Units 3", "Page 6 of 6 (Subject ", kPseudoUnits3},
}};

// The prefix page: its label stands on row 1 after the spellings up to "gi",
// just before the spelling that starts row 2.
inline constexpr std::string_view kPrefixLabelBefore = "MEGA";
// As wide as the labels of the unit pages, 21 columns, so with the digit and " of 6)" it also ends
// at column 80 when it starts at 53.
inline constexpr RowLiteral kPrefixPageLabel{"Page 1 of 1 (Subject "};

// The columns are aligned by hand, one glyph to a column. The note's box spans columns 50 to 75
// over the last four prefix rows, and the closing rule meets the upright lines at columns 7, 50
// and 75. The codes after the first bar differ even without regard to case, such as "ma" and "mi"
// where the symbols are M and m.
inline constexpr auto kPrefixTable = std::to_array<PageLine>({
    {"════════════════════════════════════════════════════════════════════════════════"},
    {" VALID METRIC PREFIXES & VALUE COMPARISONS.  SI. AMERICAN SYS. BRITISH SYS."},
    {" ______________________________________________________________________________"},
    {" Exa  │e   1,000,000,000,000,000,000 = 10^18  E  Quintillion   Trillion"},
    {" Peta │pe      1,000,000,000,000,000 = 10^15  P  Quadrilion     - - - -"},
    {" Tera │t           1,000,000,000,000 = 10^12  T  Trillion      Billion"},
    {" Giga │gi              1,000,000,000 = 10^9   G  Billion       Milliard"},
    {" Mega │ma                  1,000,000 = 10^6   M  Million       Million"},
    {" Kilo │k                       1,000 = 10^3   k  Thousand      Thousand"},
    {" Hecto│h                         100 = 10^2   h  Hundred       Hundred"},
    {" Deca │da                         10 = 10^1   da Ten           Ten"},
    {" Deci │d                         0.1 = 10^-1  d     One tenth"},
    {" Centi│c                        0.01 = 10^-2  c     One hundreth"},
    {" Milli│mi                      0.001 = 10^-3  m     One thousanth"},
    {" Micro│u                   0.000 001 = 10^-6  µ     One millionth"},
    {" Nano │n               0.000 000 001 = 10^-9  n  ╒════════════════════════╕"},
    {" Pico │p           0.000 000 000 001 = 10^-12 p  │NOTE: The input of`VALID│"},
    {" Femto│f       0.000 000 000 000 001 = 10^-15 f  │METRIC PREFIXES' are all│"},
    {" Atto │a   0.000 000 000 000 000 001 = 10^-18 a  │case insensitive!       │"},
    {"══════╧══════════════════════════════════════════╧════════════════════════╧═════"},
});

}  // namespace tambrell
