// The built-in unit records and their loader: the records as text, the
// tables they load into, and the two case-blind searches.
#include "units/unit_database.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {
namespace {

// Units that share one exponent vector, in the order distance, mass, time, angle, solid angle,
// quantity, currency. Joule, for instance, stands under 2, 1, -2: distance squared times mass over
// time squared. The names are compared as an ordered list, so a new unit must be entered at its
// table position, and a name held by two rows must be listed twice.
struct SignatureGroup {
  DimensionVector exponents;
  const char* names;  // comma separated
};

// A record tied to its place in the table. Inserting a unit shifts the index of each one after it,
// so the entries below and the literal indexes in the tests must then be renumbered.
struct IndexedRecord {
  int index;  // unit index
  // Name, factor and seven exponents, separated by commas. The factor counts how many of the unit
  // make one base measure: 3.28 for Foot means 3.28 feet to the metre, so a larger unit has a
  // smaller factor.
  const char* record;
};

// clang-format off
// Every unit name, grouped by its exponents; within a group in table order.
const SignatureGroup kSignatureGroups[] = {
    {{3, 0, 0, 0, 0, 0, 0}, "AcreFoot, BoardFoot, CUnit, CanBarrel, CanBushel, CanCup, CanFluidOunce, CanGallon, CanHospitalTablespoon, CanHospitalTeaspoon, CanPint, CanQuart, CanTablespoon, CanTeaspoon, Cord, CubicCentiMetre, CubicFoot, CubicInch, CubicMetre, CubicYard, Demiard, Drop, FluidDram, Gallon, ImperialBarrel, ImperialGallon, ImperialPint, ImperialQuart, Lambda, Litre, Peck, Petrograd, Pint, Quart, Stere, Tablespoon, TonRegister, UkApFluidOunce, UkBarrel, UkBushel, UkCup, UkDryBushel, UkFluidDrachm, UkFluidOunce, UkGallon, UkGill, UkMinim, UkPeck, UkPint, UkQuart, UkTablespoon, UkTeaspoon, UsBushel, UsCup, UsDryBarrel, UsDryBerriesBarrel, UsDryBushel, UsDryPeck, UsDryPeck, UsDryPint, UsDryQuart, UsFluidDram, UsFluidOunce, UsGallon, UsGill, UsHogshead, UsMinim, UsOilBarrel, UsPint, UsQuart, UsSurveyAcreFoot, UsTablespoon, UsTeaspoon"},
    {{1, 0, 0, 0, 0, 0, 0}, "Angstrom, AstronomicalUnit, Cable, Caliber, Ell, Fathom, Fermi, Foot, FrenchArpent, FrenchFoot, FrenchLinearPerch, Furlong, Gunter'sChain, Hand, Inch, IntLeague, IntNauticalMile, LandMile, League, LightYear, LinearArpent, LinearPerch, Link, Metre, MicroInch, Micron, Mil, Mile, NauticalMile, ParisFoot, Parsec, Pica, Point, Pole, Ramden'sChain, Rod, StatuteMile, UkLeague, UkNauticalMile, UsLeague, UsNauticalMile, UsSurveyFoot, UsSurveyMile, Xunit, Yard"},
    {{0, 1, 0, 0, 0, 0, 0}, "APdrachm, APscruple, Cental, CoalTub, Dram, GammaMass, Grain, Gram, Hundredweight, LongTon, MassGamma, MetricCarat, MetricTon, Ounce, Pennyweight, Pound, Quarter, Scruple, ShortTon, Slug, Stone, Ton, Tonne, TroyCarat, TroyGrain, TroyOunce, TroyPennyweight, TroyPound, UkHundredweight, UkQuarter, UkStone, UnifiedAtomicMass"},
    {{0, 0, 1, 0, 0, 0, 0}, "CalendarYear, Century, Day, Decade, Eon, Fortnight, GregorianMonth, GregorianYear, Hour, LeapYear, MeanCalendarMonth, MeanSolarDay, MeanSolarHour, MeanSolarMinute, MeanSolarSecond, Millennium, Minute, Month, Second, SiderealDay, SiderealHour, SiderealMinute, SiderealSecond, SiderealYear, TropicalYear, Week"},
    {{2, 0, 0, 0, 0, 0, 0}, "Acre, Are, Barn, CircularMil, Hectare, LegalSubdivision, Rood, Section, SquareArpent, SquareFoot, SquareFrenchArpent, SquareFrenchFoot, SquareFrenchPerch, SquareInch, SquareMetre, SquareMile, SquarePerch, SquareYard, Township, UsSurveyAcre"},
    {{2, 1, -2, 0, 0, 0, 0}, "BritishThermalUnit, Calorie, ElectronVolt, Erg, FootPoundForce, FootPoundal, HorsePowerHour, Joule, KilowattHour, RefrigerationTon, Therm, WattHour, WattSecond"},
    {{0, 0, 0, 0, 0, 1, 0}, "AmpereHour, Candela, Carbon12Faraday, ChemicalFaraday, Coulomb, Lumen, Mole, PhysicalFaraday, StatCoulomb, Unit"},
    {{1, 1, -2, 0, 0, 0, 0}, "Dyne, GramForce, Kilopond, Kip, Newton, OunceForce, PoundForce, Poundal"},
    {{0, 0, -1, 0, 0, 1, 0}, "Ampere, AmpereTurn, EmuCur, EsuCur, Gilbert, StatAmpere"},
    {{0, 0, 0, 0, 0, 0, 1}, "CanCent, CanDollar, Cent, OtherCurrency, UsCent, UsDollar"},
    {{2, 1, -1, 0, 0, -2, 0}, "EmuRst, EsuRst, Kilohm, Megohm, Ohm, StatOhm"},
    {{0, 0, 0, 1, 0, 0, 0}, "ArcMinute, ArcSecond, Degree, Grad, Radian"},
    {{-1, 1, -2, 0, 0, 0, 0}, "Atmosphere, Bar, Pascal, PoundForcePerSquareInch, Torr"},
    {{-2, 0, 0, 0, 0, 1, 0}, "FootCandle, FootLambert, Lux, Phot, Stilb"},
    {{-2, -1, 2, 0, 0, 2, 0}, "EmuCap, EsuCap, Farad, StatFarad"},
    {{2, 1, 0, 0, 0, -2, 0}, "EmuInd, EsuInd, Henry, StatHenry"},
    {{2, 1, -2, 0, 0, -1, 0}, "EmuPot, EsuPot, StatVolt, Volt"},
    {{0, 1, -1, 0, 0, -1, 0}, "GammaMagnetic, Gauss, MagneticGamma, Tesla"},
    {{0, 0, -1, 1, 0, 0, 0}, "Becquerel, Curie, Hertz"},
    {{2, 1, -1, 0, 0, -1, 0}, "Maxwell, UnitPole, Weber"},
    {{-1, 1, 0, 0, 0, 0, 0}, "GramMetre, Tex"},
    {{2, 1, -3, 0, 0, 0, 0}, "HorsePower, Watt"},
    {{1, 0, -1, 0, 0, 0, 0}, "Knot, UKKnot"},
    {{-1, 1, -1, 0, 0, 0, 0}, "PascalSecond, Poise"},
    {{-2, -1, 1, 0, 0, 2, 0}, "Siemens, Statmho"},
    {{0, 0, 0, 0, 1, 0, 0}, "Sphere, Steradian"},
    {{1, 0, -2, 0, 0, 0, 0}, "Galileo"},
    {{2, 0, -2, 0, 0, 0, 0}, "Gray"},
    {{-1, 0, -1, 0, 0, 1, 0}, "Oersted"},
    {{0, -1, 0, 0, 0, 1, 0}, "Roentgen"},
    {{2, 0, -1, 0, 0, 0, 0}, "Stokes"},
};

// Records whose every digit is a convention of the program, by unit index.
const IndexedRecord kFixedRecords[] = {
    {4, "Ampere,1,0,0,-1,0,0,1,0"},
    {5, "AmpereHour,.277777777777777777777778D-3,0,0,0,0,0,1,0"},
    {8, "ArcMinute,3437.746770784939252607889,0,0,0,1,0,0,0"},
    {9, "ArcSecond,206264.8062470963551564734,0,0,0,1,0,0,0"},
    {15, "Becquerel,1,0,0,-1,1,0,0,0"},
    {16, "BoardFoot,423.776039448464,3,0,0,0,0,0,0"},
    {18, "CUnit,.3531472482766414284099898,3,0,0,0,0,0,0"},
    {19, "Cable,.0045567220764071157771945,1,0,0,0,0,0,0"},
    {21, "Caliber,39.3700787401574803149606,1,0,0,0,0,0,0"},
    {23, "CanBarrel,6.110265857667467,3,0,0,0,0,0,0"},
    {25, "CanCent,134.4,0,0,0,0,0,0,1"},
    {26, "CanCup,4405.286343612334801762114537444933920704,3,0,0,0,0,0,0"},
    {27, "CanDollar,1.344,0,0,0,0,0,0,1"},
    {30, "CanHospitalTablespoon,66666.6666666666666666667,3,0,0,0,0,0,0"},
    {31, "CanHospitalTeaspoon,200000.0,3,0,0,0,0,0,0"},
    {35, "CanTeaspoon,210970.464135021097046414,3,0,0,0,0,0,0"},
    {36, "Candela,1,0,0,0,0,0,1,0"},
    {37, "Carbon12Faraday,1.036409049923824D-5,0,0,0,0,0,1,0"},
    {38, "Cent,100,0,0,0,0,0,0,1"},
    {39, "Cental,2.20462262184877580722974D-2,0,1,0,0,0,0,0"},
    {41, "ChemicalFaraday,1.03631560784573820387851D-5,0,0,0,0,0,1,0"},
    {43, "CoalTub,2.20462262184877580722974D-2,0,1,0,0,0,0,0"},
    {44, "Cord,.2758925122772167963361474,3,0,0,0,0,0,0"},
    {45, "Coulomb,1,0,0,0,0,0,1,0"},
    {46, "CubicCentiMetre,1.0D+6,3,0,0,0,0,0,0"},
    {51, "Curie,2.70270270270270270270D-11,0,0,-1,1,0,0,0"},
    {54, "Degree,57.29577951308232087679815,0,0,0,1,0,0,0"},
    {55, "Demiard,3519.51571463766586,3,0,0,0,0,0,0"},
    {56, "Dram,564.383453405913045,0,1,0,0,0,0,0"},
    {57, "Drop,20000000.0,3,0,0,0,0,0,0"},
    {59, "ElectronVolt,6.241807627488921D18,2,1,-2,0,0,0,0"},
    {60, "Ell,.8748906386701662292213473,1,0,0,0,0,0,0"},
    {69, "EsuCur,2997961386.25734500539633,0,0,-1,0,0,1,0"},
    {76, "FluidDram,281560.622958509508,3,0,0,0,0,0,0"},
    {77, "Foot,3.2808398950131233595800525,1,0,0,0,0,0,0"},
    {84, "FrenchFoot,3.07842913917885981141543,1,0,0,0,0,0,0"},
    {85, "FrenchLinearPerch,.1710240458098168144342926,1,0,0,0,0,0,0"},
    {87, "Galileo,100,1,0,-2,0,0,0,0"},
    {88, "Gallon,219.969248299087787527304,3,0,0,0,0,0,0"},
    {90, "GammaMass,1000000000.,0,1,0,0,0,0,0"},
    {93, "Grad,63.66197723675813430755351,0,0,0,1,0,0,0"},
    {95, "Gram,1000,0,1,0,0,0,0,0"},
    {97, "GramMetre,1,-1,1,0,0,0,0,0"},
    {99, "GregorianMonth,3.80264862081737171574745D-7,0,0,1,0,0,0,0"},
    {102, "Hand,9.84251968503937007874016,1,0,0,0,0,0,0"},
    {105, "Hertz,.1591549430918953357688838,0,0,-1,1,0,0,0"},
    {109, "Hundredweight,.022046226218487758072297,0,1,0,0,0,0,0"},
    {117, "Joule,1,2,1,-2,0,0,0,0"},
    {118, "Kilohm,1D-3,2,1,-1,0,0,-2,0"},
    {123, "Lambda,1D9,3,0,0,0,0,0,0"},
    {125, "League,1.79985601151907847372210D-4,1,0,0,0,0,0,0"},
    {131, "Link,4.97096953789867175693947,1,0,0,0,0,0,0"},
    {134, "Lumen,1.00000003871360149874288,0,0,0,0,0,1,0"},
    {135, "Lux,1,-2,0,0,0,0,1,0"},
    {144, "Megohm,1D-6,2,1,-1,0,0,-2,0"},
    {145, "Metre,1.0,1,0,0,0,0,0,0"},
    {146, "MetricCarat,5000.0,0,1,0,0,0,0,0"},
    {154, "Mole,1.036409049923824D-5,0,0,0,0,0,1,0"},
    {155, "Month,3.80517503805175038051750D-7,0,0,1,0,0,0,0"},
    {160, "OtherCurrency,1.344,0,0,0,0,0,0,1"},
    {163, "ParisFoot,3.07843292987391354405822,1,0,0,0,0,0,0"},
    {165, "Pascal,1.000000,-1,1,-2,0,0,0,0"},
    {166, "PascalSecond,1.000000,-1,1,-1,0,0,0,0"},
    {167, "Peck,109.9846241495439,3,0,0,0,0,0,0"},
    {169, "Petrograd,0.21402826885375020332686,3,0,0,0,0,0,0"},
    {170, "Phot,.0001,-2,0,0,0,0,1,0"},
    {171, "PhysicalFaraday,1.03603430931218718239073D-5,0,0,0,0,0,1,0"},
    {172, "Pica,237.1062790959043,1,0,0,0,0,0,0"},
    {173, "Pint,1759.75476057656604975531,3,0,0,0,0,0,0"},
    {174, "Point,2845.275619003937,1,0,0,0,0,0,0"},
    {175, "Poise,10.0,-1,1,-1,0,0,0,0"},
    {181, "Quart,879.877380288283024877653,3,0,0,0,0,0,0"},
    {182, "Quarter,.0787365616373425465608657,0,1,0,0,0,0,0"},
    {183, "Radian,1.0,0,0,0,1,0,0,0"},
    {184, "Ramden'sChain,.0328083989501312335958005,1,0,0,0,0,0,0"},
    {185, "RefrigerationTon,7.8984449541574246D-8,2,1,-2,0,0,0,0"},
    {187, "Roentgen,3875.96899224806201550388,0,-1,0,0,0,1,0"},
    {190, "Second,1,0,0,1,0,0,0,0"},
    {200, "Sphere,7.957747154594775D-2,0,0,0,0,1,0,0"},
    {211, "StatAmpere,2997925435.59856579247161,0,0,-1,0,0,1,0"},
    {212, "StatCoulomb,2997925435.59856579247161,0,0,0,0,0,1,0"},
    {219, "Steradian,1,0,0,0,0,1,0,0"},
    {221, "Stilb,1,-2,0,0,0,0,1,0"},
    {224, "Tablespoon,70372.9767769176636171710,3,0,0,0,0,0,0"},
    {226, "Tex,1000000.0,-1,1,0,0,0,0,0"},
    {228, "Ton,1.10231131092438790361487D-3,0,1,0,0,0,0,0"},
    {229, "TonRegister,0.3531466247128476507803658,3,0,0,0,0,0,0"},
    {234, "TroyCarat,5000.0,0,1,0,0,0,0,0"},
    {243, "UkCup,4399.38225634109360899980,3,0,0,0,0,0,0"},
    {250, "UkLeague,1.79870608279228254362941D-4,1,0,0,0,0,0,0"},
    {258, "UkTablespoon,56179.77528089888,3,0,0,0,0,0,0"},
    {259, "UkTeaspoon,281690.1408450704225352112676056338028169,3,0,0,0,0,0,0"},
    {260, "UnifiedAtomicMass,6.02250006022500060225001D+26,0,1,0,0,0,0,0"},
    {261, "Unit,6.24D18,0,0,0,0,0,1,0"},
    {264, "UsCent,100.0,0,0,0,0,0,0,1"},
    {265, "UsCup,4237.288135593220338983050847457627118644,3,0,0,0,0,0,0"},
    {266, "UsDollar,1.0,0,0,0,0,0,0,1"},
    {267, "UsDryBarrel,8.64849905298935369766577,3,0,0,0,0,0,0"},
    {268, "UsDryBerriesBarrel,10.4743848917472321437924,3,0,0,0,0,0,0"},
    {270, "UsDryPeck,113.510367128850612184112,3,0,0,0,0,0,0"},
    {271, "UsDryPeck,113.510367128850612184112,3,0,0,0,0,0,0"},
    {278, "UsHogshead,4.193206941018804,3,0,0,0,0,0,0"},
    {279, "UsLeague,2.07123730745777989872478D-4,1,0,0,0,0,0,0"},
    {282, "UsOilBarrel,6.28981056977507008421427,3,0,0,0,0,0,0"},
    {289, "UsTablespoon,67567.56756756757,3,0,0,0,0,0,0"},
    {290, "UsTeaspoon,202839.7565922920892494929,3,0,0,0,0,0,0"},
    {297, "Xunit,9980039920159.681,1,0,0,0,0,0,0"},
};
// clang-format on

constexpr int kFirstUnitLine = 34;  // line of unit 0 in the record text

// Cuts the text at each separator and keeps empty pieces, so a field count is also right for empty
// fields. An empty text gives one empty piece, and "a," gives "a" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Equality is let in on purpose: after a trailing separator start equals the size, and that last
  // empty piece still has to be added. substr accepts a start equal to the size but throws beyond
  // it.
  while (start <= text.size()) {
    // When no separator is left, find returns npos, the largest value, and min turns it into the
    // text size. start then becomes size + 1, which ends the loop.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Line i of the result is line i of the record text, counted from 0; unit n therefore stands at
// kFirstUnitLine + n.
std::vector<std::string> RecordLines() {
  std::string_view text = UnitDatabaseText();
  // Split would turn the newline that closes the last record into an extra empty line, and the
  // count would be 334 instead of 333. Just one newline is removed, so a blank line at the end
  // still shows up in the count.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return Split(text, '\n');
}

// Turns the comma-separated list of a group into separate names without their leading blanks. The
// list must hold no empty name: find_first_not_of would give npos for it and substr would throw.
std::vector<std::string> Names(const char* list) {
  std::vector<std::string> names;
  for (std::string& name : Split(list, ',')) names.push_back(name.substr(name.find_first_not_of(' ')));
  return names;
}

// Loaded on the first call and shared by the tests as a constant, so they cannot affect one
// another through it. A test that needs another exchange rate has to load a database of its own.
const UnitDatabase& Db() {
  static const UnitDatabase db = LoadUnitDatabase(kDefaultExchangeRate);
  return db;
}

// A plain scan that minds the case and does not use FindUnit, so a fault in that search cannot
// hide in the factor tests. For the repeated UsDryPeck it gives the lower index, 270.
int IndexOf(std::string_view name) {
  const auto& units = Db().units;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].name == name) return static_cast<int>(i);
  }
  // ASSERT macros need a function that returns void, so the failure is recorded here and the scan
  // ends with 0, an index that callers can still use. The test fails, though it goes on with the
  // data of unit 0.
  ADD_FAILURE() << "no unit " << name;
  return 0;
}

// The name must be spelled as stored. For an unknown name IndexOf has already recorded the
// failure, and the factor of unit 0 comes back, so a second failure about the number may follow
// the first.
double Factor(std::string_view name) {
  return Db().units[static_cast<std::size_t>(IndexOf(name))].factor;
}

// The record's number read by the C library (exponent letter D as E): the
// nearest double to the written digits.
double NearestDouble(std::string text) {
  // strtod does not know D as an exponent letter: it would stop there and read 1D18 as 1. Each D
  // in the text is changed, so pass only the number field and not a whole record.
  std::replace(text.begin(), text.end(), 'D', 'E');
  return std::strtod(text.c_str(), nullptr);
}

// ---------------------------------------------------------------- the text

TEST(UnitRecordText, HoldsTheCountsPrefixesDimensionsAndUnitsOneRecordPerLine) {
  // The layout is one line of counts, 32 prefixes, one line of dimensions and 299 units: 1 + 32 +
  // 1 + 299 = 333.
  const std::vector<std::string> lines = RecordLines();
  // The checks below index into the lines, so the test has to stop here if the count is wrong.
  ASSERT_EQ(lines.size(), 333u);
  // The first line gives the last index of each table, not its size: 6 for seven dimensions, 31
  // for 32 prefixes and 298 for 299 units.
  EXPECT_EQ(lines[0], "6, 31, 298");
  EXPECT_EQ(lines[33], "DISTANCE,MASS,TIME,ANGLE,SOLIDANGLE,QUANTITY,CURRENCY");
  // Each record holds the spelling, the value and the number of letters in the spelling. The rows
  // come in pairs, the full name at an even index and its abbreviation with the same value right
  // after it.
  const char* const prefixRecords[32] = {
      "Exa,1D18,3",   "e,1D18,1", "Peta,1D15,4",  "pe,1D15,2", "Tera,1D12,4",   "t,1D12,1",
      "Giga,1D9,4",   "gi,1D9,2", "Mega,1D6,4",   "ma,1D6,2",  "Kilo,1D3,4",    "k,1D3,1",
      "Hecto,1D2,5",  "h,1D2,1",  "Deca,10,4",    "da,10,2",   "Deci,.1,4",     "d,.1,1",
      "Centi,1D-2,5", "c,1D-2,1", "Milli,1D-3,5", "mi,1D-3,2", "Micro,1D-6,5",  "u,1D-6,1",
      "Nano,1D-9,4",  "n,1D-9,1", "Pico,1D-12,4", "p,1D-12,1", "Femto,1D-15,5", "f,1D-15,1",
      "Atto,1D-18,4", "a,1D-18,1"};
  for (int i = 0; i < 32; ++i)
    EXPECT_EQ(lines[static_cast<std::size_t>(1 + i)], prefixRecords[i]) << "prefix " << i;
  // Nine fields are the name, the factor and the seven exponents. This covers the units that have
  // no entry in kFixedRecords too.
  for (std::size_t i = kFirstUnitLine; i < lines.size(); ++i) {
    EXPECT_EQ(Split(lines[i], ',').size(), 9u) << lines[i];
  }
}

// The records are compared as text, because their way of writing matters here: Cent is written
// with 100 and UsCent with 100.0, which load as the same number but are different records.
TEST(UnitRecordText, KeepsTheFixedRecordsDigitForDigit) {
  const std::vector<std::string> lines = RecordLines();
  ASSERT_EQ(lines.size(), 333u);
  for (const IndexedRecord& fixed : kFixedRecords) {
    EXPECT_EQ(lines[static_cast<std::size_t>(kFirstUnitLine + fixed.index)], fixed.record)
        << "unit " << fixed.index;
  }
}

// Only the name and the factor are compared. The comma at the end of each expected start closes
// the number, so a record with further digits would fail.
TEST(UnitRecordText, WritesTheFactorsThatTheExamplesQuote) {
  const struct {
    int index;
    const char* start;
  } cases[] = {
      {151, "Mile,6.21371192237333969617434D-4,"},
      {108, "Hour,2.7777777777777777777777778D-4,"},
      {114, "Inch,39.3700787401574803149606,"},
  };
  const std::vector<std::string> lines = RecordLines();
  for (const auto& c : cases) {
    // rfind with position 0 can match only at the start of the line, so a result of 0 means that
    // the line begins with the expected text.
    EXPECT_EQ(lines[static_cast<std::size_t>(kFirstUnitLine + c.index)].rfind(c.start, 0), 0u) << c.start;
  }
}

// -------------------------------------------------------------- the tables

TEST(UnitDatabaseLoad, FillsSevenDimensionsThirtyTwoPrefixesAndTwoHundredNinetyNineUnits) {
  const UnitDatabase& db = Db();
  // This order gives each place in an exponent vector its meaning, so swapping two names would
  // change the sense of the unit records without touching them.
  EXPECT_EQ(db.dimensionNames, (std::array<std::string_view, 7>{"DISTANCE", "MASS", "TIME", "ANGLE", "SOLIDANGLE",
                                                                "QUANTITY", "CURRENCY"}));
  ASSERT_EQ(db.prefixes.size(), 32u);
  EXPECT_EQ(db.units.size(), 299u);
}

// Checks the loaded form of the prefix lines that the text test reads: the parsed value, the
// length as a number and the spelling in capitals.
TEST(UnitDatabaseLoad, ReadsEveryPrefixRow) {
  const struct {
    const char* spelling;
    const char* upper;
    double value;
    int length;
  } expected[32] = {
      {"Exa", "EXA", 1e18, 3},      {"e", "E", 1e18, 1},   {"Peta", "PETA", 1e15, 4},   {"pe", "PE", 1e15, 2},
      {"Tera", "TERA", 1e12, 4},    {"t", "T", 1e12, 1},   {"Giga", "GIGA", 1e9, 4},    {"gi", "GI", 1e9, 2},
      {"Mega", "MEGA", 1e6, 4},     {"ma", "MA", 1e6, 2},  {"Kilo", "KILO", 1e3, 4},    {"k", "K", 1e3, 1},
      {"Hecto", "HECTO", 1e2, 5},   {"h", "H", 1e2, 1},    {"Deca", "DECA", 10, 4},     {"da", "DA", 10, 2},
      {"Deci", "DECI", .1, 4},      {"d", "D", .1, 1},     {"Centi", "CENTI", 1e-2, 5}, {"c", "C", 1e-2, 1},
      {"Milli", "MILLI", 1e-3, 5},  {"mi", "MI", 1e-3, 2}, {"Micro", "MICRO", 1e-6, 5}, {"u", "U", 1e-6, 1},
      {"Nano", "NANO", 1e-9, 4},    {"n", "N", 1e-9, 1},   {"Pico", "PICO", 1e-12, 4},  {"p", "P", 1e-12, 1},
      {"Femto", "FEMTO", 1e-15, 5}, {"f", "F", 1e-15, 1},  {"Atto", "ATTO", 1e-18, 4},  {"a", "A", 1e-18, 1}};
  const UnitDatabase& db = Db();
  for (std::size_t i = 0; i < 32; ++i) {
    SCOPED_TRACE(expected[i].spelling);
    EXPECT_EQ(db.prefixes[i].spelling, expected[i].spelling);
    EXPECT_EQ(db.prefixes[i].upperSpelling, expected[i].upper);
    // Exact equality holds only if the loader rounds each value to the nearest double, as the
    // compiler does for literals such as 1e-15.
    EXPECT_EQ(db.prefixes[i].value, expected[i].value);
    EXPECT_EQ(db.prefixes[i].length, expected[i].length);
  }
}

// The text test ties these records to their lines; this one ties the same positions to the loaded
// table, so a loader that skipped or doubled a line would be noticed at the next fixed row.
TEST(UnitDatabaseLoad, PutsTheFixedRowsAtTheirIndexes) {
  const UnitDatabase& db = Db();
  for (const IndexedRecord& fixed : kFixedRecords) {
    const std::string name = Split(fixed.record, ',')[0];
    EXPECT_EQ(db.units[static_cast<std::size_t>(fixed.index)].name, name) << "unit " << fixed.index;
  }
}

// The check runs both ways. A unit with wrong exponents is lost from its own group and turns up in
// another list or in none, and the total shows the latter. The group vectors are all different, so
// no unit is counted twice.
TEST(UnitDatabaseLoad, GivesEveryUnitTheExponentsOfItsSignatureGroup) {
  const UnitDatabase& db = Db();
  std::size_t total = 0;
  for (const SignatureGroup& group : kSignatureGroups) {
    std::vector<std::string> found;
    for (const UnitRecord& unit : db.units) {
      if (unit.exponents == group.exponents) found.emplace_back(unit.name);
    }
    // Both lists are in table order, so this comparison also fails when two units of a group
    // change places.
    EXPECT_EQ(found, Names(group.names)) << "group starting " << Names(group.names)[0];
    total += found.size();
  }
  EXPECT_EQ(total, 299u);  // no unit outside the groups
}

// In byte order capitals come before small letters: PoundForcePerSquareInch would precede Poundal,
// since F is less than a. The table has Poundal between PoundForce and PoundForcePerSquareInch, so
// it is left out of the sorted list and its place is checked by index.
TEST(UnitDatabaseLoad, SortsNamesByByteValueExceptPoundalAfterPoundForce) {
  const UnitDatabase& db = Db();
  std::vector<std::string> names;
  for (const UnitRecord& unit : db.units) {
    if (unit.name != "Poundal") names.emplace_back(unit.name);
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // The one repeated name: UsDryPeck at 270 and 271.
  for (std::size_t i = 0; i + 1 < db.units.size(); ++i) {
    // Equal names lie side by side in a sorted table, so comparing neighbours is enough to find a
    // repeat. is_sorted accepts equal neighbours and would not report one.
    EXPECT_EQ(db.units[i].name == db.units[i + 1].name, i == 270) << i;
  }
  EXPECT_EQ(db.units[270].name, "UsDryPeck");
  EXPECT_EQ(db.units[178].name, "PoundForce");
  EXPECT_EQ(db.units[179].name, "Poundal");
  EXPECT_EQ(db.units[180].name, "PoundForcePerSquareInch");
  // Two places where sorting without regard to case would give another order: P comes before c,
  // and K before k, only because they are capitals.
  EXPECT_LT(IndexOf("APscruple"), IndexOf("Acre"));
  EXPECT_LT(IndexOf("UKKnot"), IndexOf("UkApFluidOunce"));
}

TEST(UnitDatabaseLoad, HoldsWellFormedRows) {
  for (const UnitRecord& unit : Db().units) {
    SCOPED_TRACE(unit.name);
    EXPECT_GE(unit.name.size(), 1u);
    // PoundForcePerSquareInch is the longest name, with exactly 23 letters.
    EXPECT_LE(unit.name.size(), 23u);
    for (const char c : unit.name) {
      // The digits 1 and 2 are there for Carbon12Faraday and the apostrophe for Gunter'sChain and
      // Ramden'sChain; other characters, blanks and underscores among them, are refused.
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '1' || c == '2' || c == '\'') << c;
    }
    std::string upper(unit.name);
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(unit.upperName, upper);
    // Conversions divide by powers of the factor, so zero, a negative number or an infinity would
    // spoil each result that uses the unit.
    EXPECT_TRUE(std::isfinite(unit.factor) && unit.factor > 0) << unit.factor;
    // The limits are reached by the present units: 3 by the volumes and -3 by the time exponent of
    // HorsePower and Watt.
    for (const std::int16_t e : unit.exponents) {
      EXPECT_GE(e, -3);
      EXPECT_LE(e, 3);
    }
  }
}

// Compares the loader's own reading of the digits with that of the C library, bit for bit and
// without a tolerance. A loader that rounded in several steps could end one double away and fail.
TEST(UnitDatabaseLoad, ReadsEachFactorAsTheDoubleNearestItsDigits) {
  const std::vector<std::string> lines = RecordLines();
  const UnitDatabase& db = Db();
  for (std::size_t i = 0; i < db.units.size(); ++i) {
    const std::string_view name = db.units[i].upperName;
    // These three factors come from the exchange rate given to the loader and not from the digits
    // in their records; the next test covers them.
    if (name == "CANCENT" || name == "CANDOLLAR" || name == "OTHERCURRENCY") continue;
    const std::string written = Split(lines[kFirstUnitLine + i], ',')[1];
    EXPECT_EQ(db.units[i].factor, NearestDouble(written)) << db.units[i].name << " " << written;
  }
  // Forty significant digits, rounded once to the nearest double.
  EXPECT_EQ(Factor("CanCup"), 4405.286343612334801762114537444933920704);
}

// The second rate matters most: 1.5 differs from the 1.344 written in the records, so a loader
// that took the written factor would pass the first case and fail the second.
TEST(UnitDatabaseLoad, TakesTheCurrencyFactorsFromTheExchangeRate) {
  const struct {
    double rate;
    double canCent, canDollar, otherCurrency;
  } cases[] = {{1.344, 134.4, 1.344, 1.344}, {1.5, 150, 1.5, 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const UnitDatabase db = LoadUnitDatabase(c.rate);
    // The loader must form the product as 100 times the rate, so this is exact. The product may
    // round to a neighbour of the literal 134.4, which is why the next check allows a few units in
    // the last place.
    EXPECT_EQ(db.units[25].factor, 100 * c.rate);
    EXPECT_DOUBLE_EQ(db.units[25].factor, c.canCent);
    EXPECT_EQ(db.units[27].factor, c.canDollar);
    EXPECT_EQ(db.units[160].factor, c.otherCurrency);
    // The rate must leave the United States units alone: cents stay at 100 and the dollar at 1 for
    // both rates.
    EXPECT_EQ(db.units[38].factor, 100);   // Cent
    EXPECT_EQ(db.units[264].factor, 100);  // UsCent
    EXPECT_EQ(db.units[266].factor, 1);    // UsDollar
  }
}

// ----------------------------------------------------------------- factors

// The relative gap between a loaded factor and one computed here in double
// arithmetic from the unit's definition.
double RelativeGap(double actual, double expected) {
  // The gap is relative because the factors tested span many sizes, from about 3.2e-17 for Eon to
  // about 9e11 for StatFarad, and no absolute tolerance would fit both. The expected value must
  // not be zero.
  return std::fabs(actual - expected) / std::fabs(expected);
}

TEST(UnitFactors, FollowTheDefinitionsOfTheirUnits) {
  constexpr double pi = std::numbers::pi;
  // Metres, metres, kilograms, newtons and joules, in this order. The derived rows are built from
  // these few values, so changing one moves several expectations at once.
  constexpr double ft = 0.3048, in = 0.0254, lb = 0.45359237, lbf = 4.448222, btu = 1055.06;
  // Seconds, seconds and metres per second. The year has 365 days, as CalendarYear, Century and
  // Eon need; GregorianYear uses 365.2425 days in its own row.
  constexpr double day = 86400, year = 365 * day, light = 299792458;
  const struct {
    const char* name;
    double expected;
  } cases[] = {
      {"Yard", 1 / 0.9144},
      {"Foot", 1 / ft},
      {"Mile", 1 / (5280 * ft)},
      {"StatuteMile", 1 / (5280 * ft)},
      {"Fathom", 1 / (6 * ft)},
      {"Rod", 1 / (16.5 * ft)},
      {"Gunter'sChain", 1 / (66 * ft)},
      {"UsSurveyFoot", 3937.0 / 1200},
      {"NauticalMile", 1 / 1852.0},
      {"UkNauticalMile", 1 / (6080 * ft)},
      {"Mil", 1 / (in / 1000)},
      {"AstronomicalUnit", 1 / 149597870700.0},
      {"Parsec", pi / (648000 * 149597870700.0)},
      {"Acre", 1 / (43560 * ft * ft)},
      {"SquareMile", 1 / (5280 * ft * 5280 * ft)},
      {"CircularMil", 4 / (pi * (in / 1000) * (in / 1000))},
      {"Pound", 1 / lb},
      {"Ounce", 16 / lb},
      {"Grain", 7000 / lb},
      {"TroyOunce", 7000 / (480 * lb)},
      {"Stone", 1 / (14 * lb)},
      {"LongTon", 1 / (2240 * lb)},
      {"ShortTon", 1 / (2000 * lb)},
      {"Slug", ft / lbf},
      {"UsGallon", 1 / (231 * in * in * in)},
      {"UsFluidOunce", 128 / (231 * in * in * in)},
      {"UsBushel", 1 / (2150.42 * in * in * in)},
      {"ImperialGallon", 1 / 0.00454609},
      {"ImperialPint", 8 / 0.00454609},
      {"UkFluidOunce", 160 / 0.00454609},
      {"CubicFoot", 1 / (ft * ft * ft)},
      {"Litre", 1000},
      {"Day", 1 / day},
      {"Week", 1 / (7 * day)},
      {"CalendarYear", 1 / year},
      {"GregorianYear", 1 / (365.2425 * day)},
      {"Century", 1 / (100 * year)},
      {"Eon", 1 / (1e9 * year)},
      {"BritishThermalUnit", 1 / btu},
      {"Therm", 1 / (1e5 * btu)},
      {"Calorie", 1 / 4.1868},
      {"KilowattHour", 1 / 3.6e6},
      {"FootPoundForce", 1 / (lbf * ft)},
      {"HorsePower", 1 / (550 * ft * lbf)},
      {"PoundForce", 1 / lbf},
      {"Kip", 1 / (1000 * lbf)},
      {"OunceForce", 16 / lbf},
      {"Poundal", 1 / (lb * ft)},
      {"GramForce", 1 / 0.00980665},
      {"PoundForcePerSquareInch", in * in / lbf},
      {"Atmosphere", 1 / 101325.0},
      {"Torr", 760 / 101325.0},
      {"Bar", 1e-5},
      {"Knot", 3600 / 1852.0},
      {"StatVolt", 1e6 / light},
      {"StatFarad", light * light / 1e5},
      {"Gauss", 1e4},
      {"Maxwell", 1e8},
      {"Gilbert", 4 * pi / 10},
      {"Degree", 180 / pi},
      {"ArcMinute", 10800 / pi},
      {"ArcSecond", 648000 / pi},
      {"Grad", 200 / pi},
      {"Hertz", 1 / (2 * pi)},
      {"Oersted", 4 * pi / 1000},
      {"FootCandle", ft * ft},
  };
  for (const auto& c : cases) {
    // 1e-15 is between four and five times the double epsilon of 2.2e-16. It leaves room for the
    // rounding of the few operations in each expected value, where exact equality would not.
    EXPECT_LT(RelativeGap(Factor(c.name), c.expected), 1e-15) << c.name;
  }
}

// One conversion as the unit parser applies it: the value is divided by each
// term's factor raised to the term's signed power.
double Apply(double value, std::string_view unit, double power) {
  // A positive power takes a value out of the unit and a negative one takes it into the unit. From
  // 1 foot to inches: 1 / 3.2808 is 0.3048, and dividing by 39.37 to the power -1 gives 12.
  return value / std::pow(Factor(unit), power);
}

// Source units keep their sign and target units get the opposite one, so Hour has -1 as a divisor
// of the source and Foot has 2 as a squared divisor of the target.
TEST(UnitFactors, GiveTheResultsOfTheWorkedConversions) {
  // 8000 btu per hour in watts.
  const double watts = Apply(Apply(Apply(8000, "BritishThermalUnit", 1), "Hour", -1), "Watt", -1);
  // By hand: 8000 * 1055.06 = 8440480 joules, and divided by 3600 seconds that is 2344.5778 watts.
  EXPECT_NEAR(watts, 2344.57777777778, 5e-12);
  // 10 atmospheres in poundforce per foot^2.
  const double psf = Apply(Apply(Apply(10, "Atmosphere", 1), "PoundForce", -1), "Foot", 2);
  // The tolerance grows with the result: 5e-11 here and 5e-12 above are both a little over 2e-15
  // of the expected value.
  EXPECT_NEAR(psf, 21162.1644063628, 5e-11);
  // 1 hertz in radians per second, 1 degree in radians.
  EXPECT_NEAR(Apply(Apply(1, "Hertz", 1), "Radian", -1), 6.283185307179586, 1e-15);
  // Doubles near 0.01745 lie about 3.5e-18 apart, so this tolerance allows only a couple of
  // rounding steps.
  EXPECT_NEAR(Apply(Apply(1, "Degree", 1), "Radian", -1), 0.017453292519943295, 1e-17);
}

// These pairs check rows against each other, so a change to just one row of a pair is noticed even
// where the definitions test has no entry for it, as for Township or RefrigerationTon.
TEST(UnitFactors, AgreeBetweenRelatedUnits) {
  const struct {
    const char* unit;
    const char* other;
    double count;  // of `other` in one `unit`
  } cases[] = {
      {"RefrigerationTon", "BritishThermalUnit", 12000},
      {"Therm", "BritishThermalUnit", 100000},
      {"HorsePowerHour", "FootPoundForce", 550 * 3600},
      {"Kip", "PoundForce", 1000},
      {"PoundForce", "OunceForce", 16},
      {"Foot", "Inch", 12},
      {"Degree", "ArcMinute", 60},
      {"ArcMinute", "ArcSecond", 60},
      {"Yard", "Foot", 3},
      {"Mile", "Foot", 5280},
      {"Township", "Section", 36},
      {"Section", "LegalSubdivision", 16},
      {"UsGallon", "UsPint", 8},
      {"UsDryBushel", "UsDryPint", 64},
      {"ImperialGallon", "UkFluidOunce", 160},
      {"Century", "CalendarYear", 100},
      {"CalendarYear", "Month", 12},
      {"SiderealDay", "SiderealSecond", 86400},
      {"LinearArpent", "ParisFoot", 180},
  };
  for (const auto& c : cases) {
    // The smaller unit has the larger factor, so it goes above the line: 39.37 for Inch over
    // 3.2808 for Foot gives 12 inches in one foot.
    EXPECT_LT(RelativeGap(Factor(c.other) / Factor(c.unit), c.count), 1e-15) << c.unit << " / " << c.other;
  }
}

// Equality is exact, so both rows of a pair must carry digits that round to the same double. Only
// the factors are compared: StatCoulomb and StatAmpere agree in size but differ in their time
// exponent.
TEST(UnitFactors, AreIdenticalForRowsOfTheSameSize) {
  const struct {
    const char* a;
    const char* b;
  } cases[] = {
      {"Gallon", "ImperialGallon"},  {"Gallon", "CanGallon"},         {"Gallon", "UkGallon"},
      {"Ton", "ShortTon"},           {"Mile", "StatuteMile"},         {"Mile", "LandMile"},
      {"League", "IntLeague"},       {"Month", "MeanCalendarMonth"},  {"Hour", "MeanSolarHour"},
      {"GammaMass", "MassGamma"},    {"Tablespoon", "CanTablespoon"}, {"Caliber", "Inch"},
      {"StatCoulomb", "StatAmpere"}, {"Mole", "Carbon12Faraday"},     {"Lux", "Stilb"},
      {"StatVolt", "EsuPot"},        {"StatOhm", "EsuRst"},           {"StatFarad", "EsuCap"},
  };
  for (const auto& c : cases) EXPECT_EQ(Factor(c.a), Factor(c.b)) << c.a << " " << c.b;
  // Searches by name answer with row 270, while a walk over the table also meets 271. Equal
  // factors and exponents make it irrelevant to a conversion which of the two is used.
  EXPECT_EQ(Db().units[270].factor, Db().units[271].factor);
  EXPECT_EQ(Db().units[270].exponents, Db().units[271].exponents);
}

// ---------------------------------------------------------------- searches

TEST(FindUnit, FindsTheStoredNameWhateverTheCase) {
  const UnitDatabase& db = Db();
  const int ukKnot = db.FindUnit("ukknot");
  // The search ignores the case typed, but the row it leads to keeps its stored spelling, UKKnot.
  ASSERT_EQ(ukKnot, 239);
  EXPECT_EQ(db.units[239].name, "UKKnot");
  // The name stands at 270 and 271; the lower index is the answer, whichever case is typed.
  EXPECT_EQ(db.FindUnit("USDRYPECK"), 270);
  EXPECT_EQ(db.FindUnit("usdrypeck"), 270);
  EXPECT_EQ(db.FindUnit("MICROINCH"), 148);  // a unit, not a prefix and a rest
  EXPECT_EQ(db.FindUnit("micron"), 149);
  EXPECT_EQ(db.FindUnit("gunter'schain"), 101);
  EXPECT_EQ(db.FindUnit("carbon12faraday"), 37);
}

// Defines the right answer by a slow scan and holds FindUnit to it for each row, in small letters
// and in capitals. Whatever method the search uses, it must return the first matching row, so the
// unit at 271 has to lead to 270.
TEST(FindUnit, AnswersAsAScanFromIndexZero) {
  const UnitDatabase& db = Db();
  for (const UnitRecord& unit : db.units) {
    std::string lower(unit.name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int first = -1;
    // The second condition stops the scan at the first match; without it a repeated name would end
    // with its last index.
    for (std::size_t i = 0; i < db.units.size() && first < 0; ++i) {
      if (db.units[i].upperName == unit.upperName) first = static_cast<int>(i);
    }
    EXPECT_EQ(db.FindUnit(lower), first) << unit.name;
    EXPECT_EQ(db.FindUnit(unit.upperName), first) << unit.name;
  }
}

// FindUnit matches whole names only. Plurals, prefixed names, shortened or lengthened names and
// names with a blank inside give -1; taking off prefixes and endings is left to the caller.
TEST(FindUnit, ReturnsMinusOneForNoName) {
  const UnitDatabase& db = Db();
  for (const char* term : {"", "METRES", "KILOMETRE", "METR", "METREX", "A", "ZZZ", "US DOLLAR"}) {
    EXPECT_EQ(db.FindUnit(term), -1) << term;
  }
}

// Full names have even indexes and abbreviations odd ones. Where several spellings fit, length
// decides and not table order: PEMETRE fits pe at 3 and p at 27, and DAMETRE fits da at 15 and d
// at 17.
TEST(FindLongestPrefix, TakesTheLongestSpellingThatStartsTheTerm) {
  const struct {
    const char* term;
    int expected;
  } cases[] = {
      {"MICROMETRE", 22},                      // Micro, not mi (milli)
      {"micrometre", 22},    {"MIMETRE", 21},  // mi
      {"KILOKILOMETRE", 10},                   // Kilo
      {"KMETRE", 11},                          // k
      {"FOO", 29},                             // f
      {"EMETRE", 1},                           // e
      {"PEMETRE", 3},                          // pe, not p
      {"PICOMETRE", 26},     {"DAMETRE", 15},  // da, not d
      {"DECAMETRE", 14},     {"DECIMETRE", 16}, {"ATTOMETRE", 30}, {"HECTOLITRE", 12},
      {"GIGAWATT", 6},       {"GIWATT", 7},     {"MAMETRE", 9},  // ma (mega)
      {"MEGAMETRE", 8},      {"TERAWATT", 4},   {"NANOMETRE", 24}, {"UMETRE", 23},
      {"XMETRE", -1},        {"", -1},
  };
  // The rest of the term is not looked at: FOO answers with f although OO names nothing, and
  // KILOKILOMETRE gives just its first Kilo. An empty term gives -1.
  for (const auto& c : cases) EXPECT_EQ(Db().FindLongestPrefix(c.term), c.expected) << c.term;
}

}  // namespace
}  // namespace tambrell
