// The built-in unit records, one per line, in the order they are read into
// the unit tables when the program is compiled: the three highest indexes,
// the 32 metric prefixes, the seven dimension names and the 299 units.
//
// A unit's factor is the number of that unit in one base combination of its
// exponents (metre, kilogram, second, radian, steradian, coulomb, US dollar),
// so it is the reciprocal of the unit's size in those base units. Each record
// carries the definition of that size. Several records hold the reciprocal of
// a rounded size (the imperial pint and quart, the faradays, ...): those
// values are conventions of the program, and results depend on their exact
// digits, so they stay as they are. Every other factor
// is the exact reciprocal of the unit's definition, to 25 significant digits.
//
// Sizes shared across rows:
// - pound-force 4.448222 N and British thermal unit 1055.06 J; every unit
//   built on them (Slug, Kip, OunceForce, FootPoundForce, HorsePower,
//   PoundForcePerSquareInch, Therm, RefrigerationTon) uses these values, so
//   related units agree with each other;
// - calendar year 365 days (Month is 1/12 of it; Decade, Century,
//   Millennium and Eon count calendar years);
// - electrostatic units from c = 299792458 m/s, electromagnetic units from
//   the cgs relations;
// - French measures from the French foot of 12.789 in (ParisFoot).
// The unqualified names take the North American meaning: imperial
// (Canadian) measure for volumes, the short ton and hundredweight, the
// international nautical mile.
#include <string_view>

#include "units/unit_database.hpp"
#include "units/unit_record_reading.hpp"

namespace tambrell {
namespace {

// clang-format off
constexpr char kUnitRecords[] =
    "6, 31, 298\n"                                                             // highest index of the dimensions, prefixes and units
    // Metric prefixes: spelling, value, length. Each long form stands before
    // its short form.
    "Exa,1D18,3\n"
    "e,1D18,1\n"
    "Peta,1D15,4\n"
    "pe,1D15,2\n"
    "Tera,1D12,4\n"
    "t,1D12,1\n"
    "Giga,1D9,4\n"
    "gi,1D9,2\n"
    "Mega,1D6,4\n"
    "ma,1D6,2\n"
    "Kilo,1D3,4\n"
    "k,1D3,1\n"
    "Hecto,1D2,5\n"
    "h,1D2,1\n"
    "Deca,10,4\n"
    "da,10,2\n"
    "Deci,.1,4\n"
    "d,.1,1\n"
    "Centi,1D-2,5\n"
    "c,1D-2,1\n"
    "Milli,1D-3,5\n"
    "mi,1D-3,2\n"
    "Micro,1D-6,5\n"
    "u,1D-6,1\n"
    "Nano,1D-9,4\n"
    "n,1D-9,1\n"
    "Pico,1D-12,4\n"
    "p,1D-12,1\n"
    "Femto,1D-15,5\n"
    "f,1D-15,1\n"
    "Atto,1D-18,4\n"
    "a,1D-18,1\n"
    // The seven dimension names.
    "DISTANCE,MASS,TIME,ANGLE,SOLIDANGLE,QUANTITY,CURRENCY\n"
    // Units: name, factor, then the exponents of DISTANCE, MASS, TIME, ANGLE,
    // SOLIDANGLE, QUANTITY and CURRENCY.
    "APdrachm,257.2059725490238441768028,0,1,0,0,0,0,0\n"                      // 1 apothecaries' drachm = 3 scruples = 60 grains = 3.8879346 g
    "APscruple,771.6179176470715325304083,0,1,0,0,0,0,0\n"                     // 1 apothecaries' scruple = 20 grains = 1.2959782 g
    "Acre,2.471053814671653422482439D-4,2,0,0,0,0,0,0\n"                       // 1 acre = 43560 ft^2 = 4046.8564224 m^2 (international foot)
    "AcreFoot,8.107131937899125401845273D-4,3,0,0,0,0,0,0\n"                   // 1 acre foot = 43560 ft^3 = 1233.48183754752 m^3 (international foot)
    "Ampere,1,0,0,-1,0,0,1,0\n"                                                // 1 A = 1 C/s: current is charge per time
    "AmpereHour,.277777777777777777777778D-3,0,0,0,0,0,1,0\n"                  // 1 Ah = 3600 C
    "AmpereTurn,1,0,0,-1,0,0,1,0\n"                                            // 1 ampere turn = 1 A (the turn is a count)
    "Angstrom,1D10,1,0,0,0,0,0,0\n"                                            // 1 angstrom = 1D-10 m
    "ArcMinute,3437.746770784939252607889,0,0,0,1,0,0,0\n"                     // 1 arcmin = pi/10800 rad
    "ArcSecond,206264.8062470963551564734,0,0,0,1,0,0,0\n"                     // 1 arcsec = pi/648000 rad
    "Are,.01,2,0,0,0,0,0,0\n"                                                  // 1 are = 100 m^2
    "AstronomicalUnit,6.684587122268445495995953D-12,1,0,0,0,0,0,0\n"          // 1 au = 149597870700 m exactly
    "Atmosphere,9.869232667160128300024673D-6,-1,1,-2,0,0,0,0\n"               // 1 atm = 101325 Pa exactly
    "Bar,1D-5,-1,1,-2,0,0,0,0\n"                                               // 1 bar = 100000 Pa
    "Barn,1D28,2,0,0,0,0,0,0\n"                                                // 1 barn = 1D-28 m^2
    "Becquerel,1,0,0,-1,1,0,0,0\n"                                             // activity is angle per time: 1 Bq = 1 rad/s
    "BoardFoot,423.776039448464,3,0,0,0,0,0,0\n"                               // 144 in^3 = 0.002359737216 m^3
    "BritishThermalUnit,9.478133944988910583284363D-4,2,1,-2,0,0,0,0\n"        // 1 Btu = 1055.06 J (the international table Btu is 1055.05585262 J)
    "CUnit,.3531472482766414284099898,3,0,0,0,0,0,0\n"                         // 100 ft^3, taken as 2.83168 m^3
    "Cable,.0045567220764071157771945,1,0,0,0,0,0,0\n"                         // 120 fathoms = 219.456 m
    "CalendarYear,3.170979198376458650431253D-8,0,0,1,0,0,0,0\n"               // 1 calendar year = 365 days = 31536000 s
    "Caliber,39.3700787401574803149606,1,0,0,0,0,0,0\n"                        // the size of the inch
    "Calorie,.2388458966274959396197573,2,1,-2,0,0,0,0\n"                      // 1 cal = 4.1868 J (the international table calorie)
    "CanBarrel,6.110265857667467,3,0,0,0,0,0,0\n"                              // 36 Canadian gallons, taken as 0.163659 m^3
    "CanBushel,27.49615603738597344091296,3,0,0,0,0,0,0\n"                     // 1 Canadian bushel = 8 Canadian (imperial) gallons = 36.36872 L
    "CanCent,134.4,0,0,0,0,0,0,1\n"                                            // replaced at load by 100 x the exchange rate
    "CanCup,4405.286343612334801762114537444933920704,3,0,0,0,0,0,0\n"         // 227 mL
    "CanDollar,1.344,0,0,0,0,0,0,1\n"                                          // replaced at load by the exchange rate
    "CanFluidOunce,35195.07972785404600436859,3,0,0,0,0,0,0\n"                 // 1 Canadian fluid ounce = 1/160 Canadian gallon = 28.4130625 mL
    "CanGallon,219.969248299087787527304,3,0,0,0,0,0,0\n"                      // 1 Canadian gallon = 1 imperial gallon = 4.54609 L exactly
    "CanHospitalTablespoon,66666.6666666666666666667,3,0,0,0,0,0,0\n"          // 15 mL
    "CanHospitalTeaspoon,200000.0,3,0,0,0,0,0,0\n"                             // 5 mL
    "CanPint,1759.753986392702300218429,3,0,0,0,0,0,0\n"                       // 1 Canadian pint = 1/8 Canadian gallon = 568.26125 mL (Pint rounds it to 568.261 mL)
    "CanQuart,879.8769931963511501092147,3,0,0,0,0,0,0\n"                      // 1 Canadian quart = 1/4 Canadian gallon = 1136.5225 mL (Quart rounds it to 1136.522 mL)
    "CanTablespoon,70372.9767769176636171710,3,0,0,0,0,0,0\n"                  // 1 Canadian tablespoon = 14.21 mL, as Tablespoon
    "CanTeaspoon,210970.464135021097046414,3,0,0,0,0,0,0\n"                    // 4.74 mL
    "Candela,1,0,0,0,0,0,1,0\n"                                                // light is carried by QUANTITY: 1 cd is the unit
    "Carbon12Faraday,1.036409049923824D-5,0,0,0,0,0,1,0\n"                     // 96487 C, as Mole
    "Cent,100,0,0,0,0,0,0,1\n"                                                 // 100 per US dollar
    "Cental,2.20462262184877580722974D-2,0,1,0,0,0,0,0\n"                      // 100 lb = 45.359237 kg
    "Century,3.170979198376458650431253D-10,0,0,1,0,0,0,0\n"                   // 1 century = 100 calendar years of 365 days
    "ChemicalFaraday,1.03631560784573820387851D-5,0,0,0,0,0,1,0\n"             // 96495.7 C
    "CircularMil,1973525241.389984943504046,2,0,0,0,0,0,0\n"                   // 1 circular mil = pi/4 mil^2 = pi/4 * 6.4516D-10 m^2
    "CoalTub,2.20462262184877580722974D-2,0,1,0,0,0,0,0\n"                     // 100 lb = 45.359237 kg
    "Cord,.2758925122772167963361474,3,0,0,0,0,0,0\n"                          // 128 ft^3 = 3.624556363776 m^3
    "Coulomb,1,0,0,0,0,0,1,0\n"                                                // the QUANTITY base: electric charge
    "CubicCentiMetre,1.0D+6,3,0,0,0,0,0,0\n"                                   // 1 cm^3 = 1D-6 m^3
    "CubicFoot,35.31466672148859025043801,3,0,0,0,0,0,0\n"                     // 1 ft^3 = 0.028316846592 m^3
    "CubicInch,61023.74409473228395275688,3,0,0,0,0,0,0\n"                     // 1 in^3 = 1.6387064D-5 m^3
    "CubicMetre,1,3,0,0,0,0,0,0\n"                                             // 1 m^3
    "CubicYard,1.307950619314392231497704,3,0,0,0,0,0,0\n"                     // 1 yd^3 = 0.764554857984 m^3
    "Curie,2.70270270270270270270D-11,0,0,-1,1,0,0,0\n"                        // 1 Ci = 3.7D10 Bq
    "Day,1.157407407407407407407407D-5,0,0,1,0,0,0,0\n"                        // 1 day = 86400 s
    "Decade,3.170979198376458650431253D-9,0,0,1,0,0,0,0\n"                     // 1 decade = 10 calendar years of 365 days
    "Degree,57.29577951308232087679815,0,0,0,1,0,0,0\n"                        // 1 degree = pi/180 rad
    "Demiard,3519.51571463766586,3,0,0,0,0,0,0\n"                              // half an imperial pint, taken as 284.13 mL
    "Dram,564.383453405913045,0,1,0,0,0,0,0\n"                                 // avoirdupois dram = 1/256 lb = 1.7718451953125 g
    "Drop,20000000.0,3,0,0,0,0,0,0\n"                                          // 0.05 mL
    "Dyne,1D5,1,1,-2,0,0,0,0\n"                                                // 1 dyn = 1D-5 N
    "ElectronVolt,6.241807627488921D18,2,1,-2,0,0,0,0\n"                       // 1 eV taken as 1.6021D-19 J
    "Ell,.8748906386701662292213473,1,0,0,0,0,0,0\n"                           // 45 in = 1.143 m
    "EmuCap,1D-9,-2,-1,2,0,0,2,0\n"                                            // 1 abfarad = 1D9 F
    "EmuCur,.1,0,0,-1,0,0,1,0\n"                                               // 1 abampere = 10 A
    "EmuInd,1D9,2,1,0,0,0,-2,0\n"                                              // 1 abhenry = 1D-9 H
    "EmuPot,1D8,2,1,-2,0,0,-1,0\n"                                             // 1 abvolt = 1D-8 V
    "EmuRst,1D9,2,1,-1,0,0,-2,0\n"                                             // 1 abohm = 1D-9 ohm
    "Eon,3.170979198376458650431253D-17,0,0,1,0,0,0,0\n"                       // 1 eon = 1D9 calendar years of 365 days
    "Erg,1D7,2,1,-2,0,0,0,0\n"                                                 // 1 erg = 1D-7 J
    "EsuCap,8.9875517873681764D11,-2,-1,2,0,0,2,0\n"                           // 1 statfarad = 1D5/c^2 F (c = 299792458 m/s), as StatFarad
    "EsuCur,2997961386.25734500539633,0,0,-1,0,0,1,0\n"                        // esu of current taken as 3.3356D-10 A
    "EsuInd,1.11265005605361843217409D-12,2,1,0,0,0,-2,0\n"                    // 1 stathenry = c^2 * 1D-5 H, as StatHenry
    "EsuPot,3.335640951981520495755767D-3,2,1,-2,0,0,-1,0\n"                   // 1 statvolt = c * 1D-6 V = 299.792458 V, as StatVolt
    "EsuRst,1.11265005605361843217409D-12,2,1,-1,0,0,-2,0\n"                   // 1 statohm = c^2 * 1D-5 ohm, as StatOhm
    "Farad,1,-2,-1,2,0,0,2,0\n"                                                // 1 F = 1 C/V
    "Fathom,.5468066491688538932633421,1,0,0,0,0,0,0\n"                        // 1 fathom = 6 ft = 1.8288 m
    "Fermi,1D15,1,0,0,0,0,0,0\n"                                               // 1 fermi = 1 femtometre
    "FluidDram,281560.622958509508,3,0,0,0,0,0,0\n"                            // the imperial fluid drachm, taken as 3.551633 mL
    "Foot,3.2808398950131233595800525,1,0,0,0,0,0,0\n"                         // 1 ft = 0.3048 m exactly
    "FootCandle,.09290304,-2,0,0,0,0,1,0\n"                                    // 1 fc = 1 lm/ft^2 = 1/0.09290304 lux
    "FootLambert,.2918635079601587048246245,-2,0,0,0,0,1,0\n"                  // 1 fL = 1/pi cd/ft^2 = 1/(pi * 0.09290304) cd/m^2
    "FootPoundForce,.7375620854833961433534685,2,1,-2,0,0,0,0\n"               // 1 ft lbf = 0.3048 m * 4.448222 N = 1.3558180656 J
    "FootPoundal,23.73036040423193694447176,2,1,-2,0,0,0,0\n"                  // 1 ft pdl = 0.3048 m * 0.138254954376 N = 0.0421401100938048 J
    "Fortnight,8.267195767195767195767196D-7,0,0,1,0,0,0,0\n"                  // 1 fortnight = 14 days = 1209600 s
    "FrenchArpent,.01710240516596618635587902,1,0,0,0,0,0,0\n"                 // 1 arpent = 180 French feet of 12.789 in = 58.471308 m, as LinearArpent
    "FrenchFoot,3.07842913917885981141543,1,0,0,0,0,0,0\n"                     // the old French foot, taken as 0.324841 m
    "FrenchLinearPerch,.1710240458098168144342926,1,0,0,0,0,0,0\n"             // 18 French feet, taken as 5.847131 m
    "Furlong,4.970969537898671756939473D-3,1,0,0,0,0,0,0\n"                    // 1 furlong = 660 ft = 201.168 m
    "Galileo,100,1,0,-2,0,0,0,0\n"                                             // 1 Gal = 1 cm/s^2
    "Gallon,219.969248299087787527304,3,0,0,0,0,0,0\n"                         // the imperial gallon, 4.54609 L
    "GammaMagnetic,1D9,0,1,-1,0,0,-1,0\n"                                      // 1 gamma (magnetic) = 1 nT
    "GammaMass,1000000000.,0,1,0,0,0,0,0\n"                                    // 1 gamma (mass) = 1 microgram
    "Gauss,10000,0,1,-1,0,0,-1,0\n"                                            // 1 G = 1D-4 T
    "Gilbert,1.256637061435917295385057,0,0,-1,0,0,1,0\n"                      // 1 Gb = 10/(4 pi) ampere turns (with mu0 = 4 pi 1D-7 H/m exactly)
    "Grad,63.66197723675813430755351,0,0,0,1,0,0,0\n"                          // 1 grad = pi/200 rad
    "Grain,15432.35835294143065060817,0,1,0,0,0,0,0\n"                         // 1 grain = 64.79891 mg exactly (1/7000 lb)
    "Gram,1000,0,1,0,0,0,0,0\n"                                                // the MASS base is the kilogram
    "GramForce,101.9716212977928242570093,1,1,-2,0,0,0,0\n"                    // 1 gf = 1 g * 9.80665 m/s^2
    "GramMetre,1,-1,1,0,0,0,0,0\n"                                             // same signature and factor as kg/m
    "Gray,1,2,0,-2,0,0,0,0\n"                                                  // 1 Gy = 1 J/kg
    "GregorianMonth,3.80264862081737171574745D-7,0,0,1,0,0,0,0\n"              // 1/12 Gregorian year = 2629746 s
    "GregorianYear,3.16887385068114309645621D-8,0,0,1,0,0,0,0\n"               // 1 Gregorian year = 365.2425 days = 31556952 s
    "Gunter'sChain,.04970969537898671756939473,1,0,0,0,0,0,0\n"                // 1 Gunter's chain = 66 ft = 20.1168 m
    "Hand,9.84251968503937007874016,1,0,0,0,0,0,0\n"                           // 4 in = 0.1016 m
    "Hectare,1D-4,2,0,0,0,0,0,0\n"                                             // 1 ha = 10000 m^2
    "Henry,1,2,1,0,0,0,-2,0\n"                                                 // 1 H = 1 V s/A
    "Hertz,.1591549430918953357688838,0,0,-1,1,0,0,0\n"                        // frequency is angle per time: 1 Hz = 2 pi rad/s
    "HorsePower,1.341021973606174806097216D-3,2,1,-3,0,0,0,0\n"                // 1 hp = 550 ft lbf/s = 745.69993608 W with the 4.448222 N lbf (745.69987158 W with the exact one)
    "HorsePowerHour,3.72506103779493001693671D-7,2,1,-2,0,0,0,0\n"             // 1 hp h = 3600 s * 745.69993608 W
    "Hour,2.7777777777777777777777778D-4,0,0,1,0,0,0,0\n"                      // 1 h = 3600 s
    "Hundredweight,.022046226218487758072297,0,1,0,0,0,0,0\n"                  // the short hundredweight, 100 lb = 45.359237 kg
    "ImperialBarrel,6.110256897196882986869547,3,0,0,0,0,0,0\n"                // 1 imperial barrel = 36 imperial gallons = 163.65924 L
    "ImperialGallon,219.969248299087787527304,3,0,0,0,0,0,0\n"                 // 1 imperial gallon = 4.54609 L exactly
    "ImperialPint,1759.753986392702300218429,3,0,0,0,0,0,0\n"                  // 1 imperial pint = 1/8 imperial gallon = 568.26125 mL (Pint rounds it to 568.261 mL)
    "ImperialQuart,879.8769931963511501092147,3,0,0,0,0,0,0\n"                 // 1 imperial quart = 1/4 imperial gallon = 1136.5225 mL (Quart rounds it to 1136.522 mL)
    "Inch,39.3700787401574803149606,1,0,0,0,0,0,0\n"                           // 1 in = 0.0254 m exactly
    "IntLeague,1.79985601151907847372210D-4,1,0,0,0,0,0,0\n"                   // 1 international league = 3 international nautical miles = 5556 m
    "IntNauticalMile,5.399568034557235421166307D-4,1,0,0,0,0,0,0\n"            // 1 international nautical mile = 1852 m exactly
    "Joule,1,2,1,-2,0,0,0,0\n"                                                 // 1 J = 1 kg m^2/s^2
    "Kilohm,1D-3,2,1,-1,0,0,-2,0\n"                                            // 1 kilohm = 1000 ohm
    "Kilopond,.1019716212977928242570093,1,1,-2,0,0,0,0\n"                     // 1 kp = 1 kg * 9.80665 m/s^2
    "KilowattHour,2.777777777777777777777778D-7,2,1,-2,0,0,0,0\n"              // 1 kWh = 3.6D6 J
    "Kip,2.248089236553391444941372D-4,1,1,-2,0,0,0,0\n"                       // 1 kip = 1000 lbf = 4448.222 N
    "Knot,1.94384449244060475161987,1,0,-1,0,0,0,0\n"                          // 1 knot = 1 international nautical mile per hour = 1852/3600 m/s
    "Lambda,1D9,3,0,0,0,0,0,0\n"                                               // 1 lambda = 1 microlitre
    "LandMile,6.21371192237333969617434D-4,1,0,0,0,0,0,0\n"                    // 1 land mile = 1 statute mile = 5280 ft = 1609.344 m
    "League,1.79985601151907847372210D-4,1,0,0,0,0,0,0\n"                      // 3 nautical miles = 5556 m
    "LeapYear,3.162315320785266140457397D-8,0,0,1,0,0,0,0\n"                   // 1 leap year = 366 days = 31622400 s
    "LegalSubdivision,6.177634536679133556206098D-6,2,0,0,0,0,0,0\n"           // 1 legal subdivision = 1/16 section = 40 acres = 161874.256896 m^2
    "LightYear,1.057000834024615463709461D-16,1,0,0,0,0,0,0\n"                 // 1 ly = 9460730472580800 m (c times a Julian year of 365.25 days)
    "LinearArpent,.01710240516596618635587902,1,0,0,0,0,0,0\n"                 // 1 arpent = 180 French feet of 12.789 in = 58.471308 m
    "LinearPerch,.1988387815159468702775789,1,0,0,0,0,0,0\n"                   // 1 perch = 1 rod = 16.5 ft = 5.0292 m
    "Link,4.97096953789867175693947,1,0,0,0,0,0,0\n"                           // 1/100 Gunter's chain = 0.201168 m
    "Litre,1000,3,0,0,0,0,0,0\n"                                               // 1 L = 1 dm^3
    "LongTon,9.842065276110606282275616D-4,0,1,0,0,0,0,0\n"                    // 1 long ton = 2240 lb = 1016.0469088 kg
    "Lumen,1.00000003871360149874288,0,0,0,0,0,1,0\n"                          // 1 lm taken as 0.9999999612864 cd (no SOLIDANGLE exponent)
    "Lux,1,-2,0,0,0,0,1,0\n"                                                   // 1 lx = 1 lm/m^2
    "MagneticGamma,1D9,0,1,-1,0,0,-1,0\n"                                      // 1 gamma (magnetic) = 1 nT
    "MassGamma,1000000000.,0,1,0,0,0,0,0\n"                                    // 1 gamma (mass) = 1 microgram, as GammaMass
    "Maxwell,1D8,2,1,-1,0,0,-1,0\n"                                            // 1 Mx = 1D-8 Wb
    "MeanCalendarMonth,3.80517503805175038051750D-7,0,0,1,0,0,0,0\n"           // 1 mean calendar month = 1/12 of 365 days = 2628000 s, as Month
    "MeanSolarDay,1.157407407407407407407407D-5,0,0,1,0,0,0,0\n"               // 1 mean solar day = 86400 s
    "MeanSolarHour,2.7777777777777777777777778D-4,0,0,1,0,0,0,0\n"             // 1 mean solar hour = 3600 s
    "MeanSolarMinute,.01666666666666666666666667,0,0,1,0,0,0,0\n"              // 1 mean solar minute = 60 s
    "MeanSolarSecond,1,0,0,1,0,0,0,0\n"                                        // 1 mean solar second = 1 s
    "Megohm,1D-6,2,1,-1,0,0,-2,0\n"                                            // 1 megohm = 1D6 ohm
    "Metre,1.0,1,0,0,0,0,0,0\n"                                                // the DISTANCE base
    "MetricCarat,5000.0,0,1,0,0,0,0,0\n"                                       // 0.2 g
    "MetricTon,1D-3,0,1,0,0,0,0,0\n"                                           // 1 metric ton = 1000 kg
    "MicroInch,39370078.74015748031496063,1,0,0,0,0,0,0\n"                     // 1 microinch = 2.54D-8 m
    "Micron,1D6,1,0,0,0,0,0,0\n"                                               // 1 micron = 1 micrometre
    "Mil,39370.07874015748031496063,1,0,0,0,0,0,0\n"                           // 1 mil = 0.001 in = 2.54D-5 m
    "Mile,6.21371192237333969617434D-4,1,0,0,0,0,0,0\n"                        // 1 mi = 5280 ft = 1609.344 m
    "Millennium,3.170979198376458650431253D-11,0,0,1,0,0,0,0\n"                // 1 millennium = 1000 calendar years of 365 days
    "Minute,.01666666666666666666666667,0,0,1,0,0,0,0\n"                       // 1 min = 60 s
    "Mole,1.036409049923824D-5,0,0,0,0,0,1,0\n"                                // held as a Faraday of charge: 96487 C
    "Month,3.80517503805175038051750D-7,0,0,1,0,0,0,0\n"                       // the mean calendar month, 1/12 of 365 days = 2628000 s
    "NauticalMile,5.399568034557235421166307D-4,1,0,0,0,0,0,0\n"               // 1 nautical mile = 1852 m (the international one)
    "Newton,1,1,1,-2,0,0,0,0\n"                                                // 1 N = 1 kg m/s^2
    "Oersted,.01256637061435917295385057,-1,0,-1,0,0,1,0\n"                    // 1 Oe = 1000/(4 pi) A/m (with mu0 = 4 pi 1D-7 H/m exactly)
    "Ohm,1,2,1,-1,0,0,-2,0\n"                                                  // 1 ohm = 1 V/A
    "OtherCurrency,1.344,0,0,0,0,0,0,1\n"                                      // replaced at load by the exchange rate
    "Ounce,35.27396194958041291567581,0,1,0,0,0,0,0\n"                         // 1 avoirdupois ounce = 1/16 lb = 28.349523125 g
    "OunceForce,3.596942778485426311906195,1,1,-2,0,0,0,0\n"                   // 1 ozf = 1/16 lbf = 4.448222/16 N
    "ParisFoot,3.07843292987391354405822,1,0,0,0,0,0,0\n"                      // the old French foot, 12.789 in = 0.3248406 m
    "Parsec,3.240779289444365023237688D-17,1,0,0,0,0,0,0\n"                    // 1 pc = 648000/pi au (au/tan(1 arcsec) is 8D-12 smaller)
    "Pascal,1.000000,-1,1,-2,0,0,0,0\n"                                        // 1 Pa = 1 N/m^2
    "PascalSecond,1.000000,-1,1,-1,0,0,0,0\n"                                  // 1 Pa s
    "Peck,109.9846241495439,3,0,0,0,0,0,0\n"                                   // the imperial peck, 2 imperial gallons = 9.09218 L
    "Pennyweight,643.0149313725596104420069,0,1,0,0,0,0,0\n"                   // 1 pennyweight = 24 grains = 1.55517384 g (troy)
    "Petrograd,0.21402826885375020332686,3,0,0,0,0,0,0\n"                      // Petrograd standard of timber, 165 ft^3, taken as 4.67228 m^3
    "Phot,.0001,-2,0,0,0,0,1,0\n"                                              // 1 ph = 1D4 lx
    "PhysicalFaraday,1.03603430931218718239073D-5,0,0,0,0,0,1,0\n"             // 96521.9 C
    "Pica,237.1062790959043,1,0,0,0,0,0,0\n"                                   // 12 points = 4.217518 mm
    "Pint,1759.75476057656604975531,3,0,0,0,0,0,0\n"                           // the imperial pint, taken as 0.568261 L
    "Point,2845.275619003937,1,0,0,0,0,0,0\n"                                  // printer's point, 1/72.27 in, taken as 0.3514598 mm
    "Poise,10.0,-1,1,-1,0,0,0,0\n"                                             // 1 P = 0.1 Pa s
    "Pole,.1988387815159468702775789,1,0,0,0,0,0,0\n"                          // 1 pole = 1 rod = 16.5 ft = 5.0292 m
    "Pound,2.204622621848775807229738,0,1,0,0,0,0,0\n"                         // 1 lb = 0.45359237 kg exactly
    "PoundForce,.2248089236553391444941372,1,1,-2,0,0,0,0\n"                   // 1 lbf = 4.448222 N (1 lb * 9.80665 m/s^2 is 4.4482216152605 N)
    "Poundal,7.233013851209894380674993,1,1,-2,0,0,0,0\n"                      // 1 pdl = 1 lb ft/s^2 = 0.138254954376 N
    "PoundForcePerSquareInch,1.450377251854786024618376D-4,-1,1,-2,0,0,0,0\n"  // 1 psi = 4.448222 N / 0.0254^2 m^2
    "Quart,879.877380288283024877653,3,0,0,0,0,0,0\n"                          // the imperial quart, taken as 1.136522 L
    "Quarter,.0787365616373425465608657,0,1,0,0,0,0,0\n"                       // 28 lb, taken as 12.70058 kg
    "Radian,1.0,0,0,0,1,0,0,0\n"                                               // the ANGLE base
    "Ramden'sChain,.0328083989501312335958005,1,0,0,0,0,0,0\n"                 // 100 ft = 30.48 m
    "RefrigerationTon,7.8984449541574246D-8,2,1,-2,0,0,0,0\n"                  // 12000 Btu of 1055.06 J
    "Rod,.1988387815159468702775789,1,0,0,0,0,0,0\n"                           // 1 rod = 16.5 ft = 5.0292 m
    "Roentgen,3875.96899224806201550388,0,-1,0,0,0,1,0\n"                      // 1 R = 0.000258 C/kg
    "Rood,9.884215258686613689929757D-4,2,0,0,0,0,0,0\n"                       // 1 rood = 1/4 acre = 1210 yd^2 = 1011.7141056 m^2
    "Scruple,771.6179176470715325304083,0,1,0,0,0,0,0\n"                       // 1 scruple = 20 grains, as APscruple
    "Second,1,0,0,1,0,0,0,0\n"                                                 // the TIME base
    "Section,3.861021585424458472628811D-7,2,0,0,0,0,0,0\n"                    // 1 section = 1 square mile = 640 acres = 2589988.110336 m^2
    "ShortTon,1.10231131092438790361487D-3,0,1,0,0,0,0,0\n"                    // 1 short ton = 2000 lb = 907.18474 kg, as Ton
    "SiderealDay,1.160576284386127188332592D-5,0,0,1,0,0,0,0\n"                // 1 sidereal day = 86164.0905 s = 23 h 56 min 4.0905 s (86164.09053 s more closely)
    "SiderealHour,2.785383082526705251998221D-4,0,0,1,0,0,0,0\n"               // 1 sidereal hour = 1/24 sidereal day
    "SiderealMinute,.01671229849516023151198932,0,0,1,0,0,0,0\n"               // 1 sidereal minute = 1/1440 sidereal day
    "SiderealSecond,1.002737909709613890719359,0,0,1,0,0,0,0\n"                // 1 sidereal second = 1/86400 sidereal day
    "SiderealYear,3.168753604748750733340844D-8,0,0,1,0,0,0,0\n"               // 1 sidereal year = 365.25636 days (365.256363 days more closely)
    "Siemens,1,-2,-1,1,0,0,2,0\n"                                              // 1 S = 1 A/V
    "Slug,.06852175993014737124181302,0,1,0,0,0,0,0\n"                         // 1 slug = 1 lbf s^2/ft = 4.448222/0.3048 kg with the 4.448222 N lbf (14.5939029 kg with the exact one)
    "Sphere,7.957747154594775D-2,0,0,0,0,1,0,0\n"                              // 1 sphere = 4 pi sr
    "SquareArpent,2.924922624608668982722094D-4,2,0,0,0,0,0,0\n"               // 1 square arpent = 32400 square French feet (French foot 12.789 in)
    "SquareFoot,10.76391041670972230833351,2,0,0,0,0,0,0\n"                    // 1 ft^2 = 0.09290304 m^2
    "SquareFrenchArpent,2.924922624608668982722094D-4,2,0,0,0,0,0,0\n"         // 1 square French arpent = 32400 square French feet, as SquareArpent
    "SquareFrenchFoot,9.476749303732087504019585,2,0,0,0,0,0,0\n"              // 1 square French foot = (12.789 in)^2 = 0.10552141540836 m^2
    "SquareFrenchPerch,.02924922624608668982722094,2,0,0,0,0,0,0\n"            // 1 square French perch = (18 French feet)^2 = 324 square French feet
    "SquareInch,1550.003100006200012400025,2,0,0,0,0,0,0\n"                    // 1 in^2 = 6.4516D-4 m^2
    "SquareMetre,1,2,0,0,0,0,0,0\n"                                            // 1 m^2
    "SquareMile,3.861021585424458472628811D-7,2,0,0,0,0,0,0\n"                 // 1 mi^2 = 2589988.110336 m^2
    "SquarePerch,.02924922624608668982722094,2,0,0,0,0,0,0\n"                  // 1 square perch = the square French perch, 324 square French feet, as SquareFrenchPerch
    "SquareYard,1.195990046301080256481501,2,0,0,0,0,0,0\n"                    // 1 yd^2 = 0.83612736 m^2
    "StatAmpere,2997925435.59856579247161,0,0,-1,0,0,1,0\n"                    // 1 statA taken as 3.33564D-10 A
    "StatCoulomb,2997925435.59856579247161,0,0,0,0,0,1,0\n"                    // 1 statC taken as 3.33564D-10 C
    "StatFarad,8.9875517873681764D11,-2,-1,2,0,0,2,0\n"                        // 1 statfarad = 1 statC/statV = 1D5/c^2 F (c = 299792458 m/s)
    "StatHenry,1.11265005605361843217409D-12,2,1,0,0,0,-2,0\n"                 // 1 stathenry = 1 statV s/statA = c^2 * 1D-5 H
    "StatOhm,1.11265005605361843217409D-12,2,1,-1,0,0,-2,0\n"                  // 1 statohm = 1 statV/statA = c^2 * 1D-5 ohm
    "StatVolt,3.335640951981520495755767D-3,2,1,-2,0,0,-1,0\n"                 // 1 statvolt = 1 erg/statC = c * 1D-6 V = 299.792458 V
    "Statmho,8.9875517873681764D11,-2,-1,1,0,0,2,0\n"                          // 1 statmho = 1/statohm = 1D5/c^2 S
    "StatuteMile,6.21371192237333969617434D-4,1,0,0,0,0,0,0\n"                 // 1 statute mile = 5280 ft = 1609.344 m
    "Steradian,1,0,0,0,0,1,0,0\n"                                              // the SOLIDANGLE base
    "Stere,1,3,0,0,0,0,0,0\n"                                                  // 1 stere = 1 m^3
    "Stilb,1,-2,0,0,0,0,1,0\n"                                                 // same signature and factor as Lux
    "Stokes,10000,2,0,-1,0,0,0,0\n"                                            // 1 St = 1 cm^2/s
    "Stone,.1574730444177697005164099,0,1,0,0,0,0,0\n"                         // 1 stone = 14 lb = 6.35029318 kg
    "Tablespoon,70372.9767769176636171710,3,0,0,0,0,0,0\n"                     // the Canadian tablespoon, 14.21 mL
    "Tesla,1,0,1,-1,0,0,-1,0\n"                                                // 1 T = 1 Wb/m^2
    "Tex,1000000.0,-1,1,0,0,0,0,0\n"                                           // 1 tex = 1 g/km
    "Therm,9.478133944988910583284363D-9,2,1,-2,0,0,0,0\n"                     // 1 therm = 100000 Btu = 105506000 J (the US therm is 105480400 J)
    "Ton,1.10231131092438790361487D-3,0,1,0,0,0,0,0\n"                         // the short ton, 2000 lb = 907.18474 kg
    "TonRegister,0.3531466247128476507803658,3,0,0,0,0,0,0\n"                  // 100 ft^3, taken as 2.831685 m^3
    "Tonne,1D-3,0,1,0,0,0,0,0\n"                                               // 1 t = 1000 kg
    "Torr,7.500616827041697508018752D-3,-1,1,-2,0,0,0,0\n"                     // 1 torr = 101325/760 Pa
    "Township,1.072505995951238464619114D-8,2,0,0,0,0,0,0\n"                   // 1 township = 36 sections = 36 mi^2
    "TropicalYear,3.168876540268821100342782D-8,0,0,1,0,0,0,0\n"               // 1 tropical year = 365.24219 days, the mean tropical year of about 2000
    "TroyCarat,5000.0,0,1,0,0,0,0,0\n"                                         // 0.2 g
    "TroyGrain,15432.35835294143065060817,0,1,0,0,0,0,0\n"                     // 1 troy grain = 1 grain = 64.79891 mg
    "TroyOunce,32.15074656862798052210035,0,1,0,0,0,0,0\n"                     // 1 troy ounce = 480 grains = 31.1034768 g
    "TroyPennyweight,643.0149313725596104420069,0,1,0,0,0,0,0\n"               // 1 troy pennyweight = 24 grains = 1.55517384 g
    "TroyPound,2.679228880718998376841696,0,1,0,0,0,0,0\n"                     // 1 troy pound = 5760 grains = 373.2417216 g
    "UKKnot,1.942602569415665147119768,1,0,-1,0,0,0,0\n"                       // 1 UK (Admiralty) knot = 6080 ft/h = 1853.184/3600 m/s
    "UkApFluidOunce,35195.07972785404600436859,3,0,0,0,0,0,0\n"                // 1 UK apothecaries' fluid ounce = 1/160 imperial gallon = 28.4130625 mL
    "UkBarrel,6.110256897196882986869547,3,0,0,0,0,0,0\n"                      // 1 UK barrel = 36 imperial gallons = 163.65924 L
    "UkBushel,27.49615603738597344091296,3,0,0,0,0,0,0\n"                      // 1 imperial bushel = 8 imperial gallons = 36.36872 L
    "UkCup,4399.38225634109360899980,3,0,0,0,0,0,0\n"                          // 8 imperial fluid ounces = 227.3045 mL
    "UkDryBushel,27.49615603738597344091296,3,0,0,0,0,0,0\n"                   // 1 imperial dry bushel = 8 imperial gallons = 36.36872 L (the imperial bushel serves dry and liquid goods)
    "UkFluidDrachm,281560.6378228323680349487,3,0,0,0,0,0,0\n"                 // 1 imperial fluid drachm = 1/8 imperial fluid ounce = 3.5516328125 mL (FluidDram rounds it to 3.551633 mL)
    "UkFluidOunce,35195.07972785404600436859,3,0,0,0,0,0,0\n"                  // 1 imperial fluid ounce = 1/160 imperial gallon = 28.4130625 mL
    "UkGallon,219.969248299087787527304,3,0,0,0,0,0,0\n"                       // 1 imperial gallon = 4.54609 L exactly
    "UkGill,7039.015945570809200873718,3,0,0,0,0,0,0\n"                        // 1 imperial gill = 5 imperial fluid ounces = 142.0653125 mL
    "UkHundredweight,.01968413055222121256455123,0,1,0,0,0,0,0\n"              // 1 long hundredweight = 112 lb = 50.80234544 kg
    "UkLeague,1.79870608279228254362941D-4,1,0,0,0,0,0,0\n"                    // 3 British nautical miles = 5559.552 m
    "UkMinim,16893638.26936994208209692,3,0,0,0,0,0,0\n"                       // 1 imperial minim = 1/60 imperial fluid drachm = 1/76800 imperial gallon
    "UkNauticalMile,5.396118248376847630888244D-4,1,0,0,0,0,0,0\n"             // 1 British (Admiralty) nautical mile = 6080 ft = 1853.184 m
    "UkPeck,109.9846241495438937636518,3,0,0,0,0,0,0\n"                        // 1 imperial peck = 2 imperial gallons = 9.09218 L
    "UkPint,1759.753986392702300218429,3,0,0,0,0,0,0\n"                        // 1 imperial pint = 1/8 imperial gallon = 568.26125 mL (Pint rounds it to 568.261 mL)
    "UkQuart,879.8769931963511501092147,3,0,0,0,0,0,0\n"                       // 1 imperial quart = 1/4 imperial gallon = 1136.5225 mL (Quart rounds it to 1136.522 mL)
    "UkQuarter,.07873652220888485025820493,0,1,0,0,0,0,0\n"                    // 1 UK quarter = 28 lb = 12.70058636 kg (Quarter rounds it to 12.70058 kg)
    "UkStone,.1574730444177697005164099,0,1,0,0,0,0,0\n"                       // 1 stone = 14 lb = 6.35029318 kg
    "UkTablespoon,56179.77528089888,3,0,0,0,0,0,0\n"                           // 17.8 mL
    "UkTeaspoon,281690.1408450704225352112676056338028169,3,0,0,0,0,0,0\n"     // 3.55 mL
    "UnifiedAtomicMass,6.02250006022500060225001D+26,0,1,0,0,0,0,0\n"          // 1 u taken as 1.66044D-27 kg
    "Unit,6.24D18,0,0,0,0,0,1,0\n"                                             // the elementary charge: 6.24D18 in a coulomb
    "UnitPole,7957747.154594766788444188,2,1,-1,0,0,-1,0\n"                    // 1 unit pole = 4 pi maxwells = 4 pi * 1D-8 Wb
    "UsBushel,28.37759325840174661357171,3,0,0,0,0,0,0\n"                      // 1 US bushel = 2150.42 in^3 = 35.23907016688 L (UsDryPeck rounds its quarter to 8.809768 L)
    "UsCent,100.0,0,0,0,0,0,0,1\n"                                             // 100 per US dollar
    "UsCup,4237.288135593220338983050847457627118644,3,0,0,0,0,0,0\n"          // 236 mL
    "UsDollar,1.0,0,0,0,0,0,0,1\n"                                             // the CURRENCY base
    "UsDryBarrel,8.64849905298935369766577,3,0,0,0,0,0,0\n"                    // 7056 in^3, taken as 0.115627 m^3
    "UsDryBerriesBarrel,10.4743848917472321437924,3,0,0,0,0,0,0\n"             // 5826 in^3, taken as 0.095471 m^3
    "UsDryBushel,28.37759325840174661357171,3,0,0,0,0,0,0\n"                   // 1 US dry bushel = 2150.42 in^3 = 35.23907016688 L, as UsBushel
    "UsDryPeck,113.510367128850612184112,3,0,0,0,0,0,0\n"                      // 1/4 US bushel, taken as 8.809768 L; the row is held twice
    "UsDryPeck,113.510367128850612184112,3,0,0,0,0,0,0\n"                      // 1/4 US bushel, taken as 8.809768 L; the row is held twice
    "UsDryPint,1816.16596853771178326859,3,0,0,0,0,0,0\n"                      // 1 US dry pint = 1/64 US bushel = 33.6003125 in^3
    "UsDryQuart,908.0829842688558916342948,3,0,0,0,0,0,0\n"                    // 1 US dry quart = 1/32 US bushel = 67.200625 in^3
    "UsFluidDram,270512.1816147439773490175,3,0,0,0,0,0,0\n"                   // 1 US fluid dram = 1/8 US fluid ounce = 3.6966911953125 mL
    "UsFluidOunce,33814.02270184299716862719,3,0,0,0,0,0,0\n"                  // 1 US fluid ounce = 1/128 US gallon = 29.5735295625 mL
    "UsGallon,264.1720523581484153798999,3,0,0,0,0,0,0\n"                      // 1 US gallon = 231 in^3 = 3.785411784 L
    "UsGill,8453.505675460749292156797,3,0,0,0,0,0,0\n"                        // 1 US gill = 4 US fluid ounces = 118.29411825 mL
    "UsHogshead,4.193206941018804,3,0,0,0,0,0,0\n"                             // 63 US gallons, taken as 0.238480956 m^3
    "UsLeague,2.07123730745777989872478D-4,1,0,0,0,0,0,0\n"                    // 3 statute miles = 4828.032 m
    "UsMinim,16230730.89688463864094105,3,0,0,0,0,0,0\n"                       // 1 US minim = 1/60 US fluid dram = 1/61440 US gallon
    "UsNauticalMile,5.395931899022688814449011D-4,1,0,0,0,0,0,0\n"             // 1 US nautical mile (before 1954) = 1853.248 m
    "UsOilBarrel,6.28981056977507008421427,3,0,0,0,0,0,0\n"                    // 42 US gallons, taken as 0.1589873 m^3
    "UsPint,2113.376418865187323039199,3,0,0,0,0,0,0\n"                        // 1 US pint = 1/8 US gallon = 473.176473 mL
    "UsQuart,1056.6882094325936615196,3,0,0,0,0,0,0\n"                         // 1 US quart = 1/4 US gallon = 946.352946 mL
    "UsSurveyAcre,2.471043930466278951127436D-4,2,0,0,0,0,0,0\n"               // 1 US survey acre = 43560 US survey ft^2
    "UsSurveyAcreFoot,8.107083295204783525490596D-4,3,0,0,0,0,0,0\n"           // 1 US survey acre foot = 43560 US survey ft^3
    "UsSurveyFoot,3.280833333333333333333333,1,0,0,0,0,0,0\n"                  // 1 US survey foot = 1200/3937 m exactly
    "UsSurveyMile,6.213699494949494949494949D-4,1,0,0,0,0,0,0\n"               // 1 US survey mile = 5280 survey ft = 6336000/3937 m
    "UsTablespoon,67567.56756756757,3,0,0,0,0,0,0\n"                           // 14.8 mL
    "UsTeaspoon,202839.7565922920892494929,3,0,0,0,0,0,0\n"                    // 4.93 mL
    "Volt,1,2,1,-2,0,0,-1,0\n"                                                 // 1 V = 1 J/C
    "Watt,1,2,1,-3,0,0,0,0\n"                                                  // 1 W = 1 J/s
    "WattHour,2.777777777777777777777778D-4,2,1,-2,0,0,0,0\n"                  // 1 Wh = 3600 J
    "WattSecond,1,2,1,-2,0,0,0,0\n"                                            // 1 Ws = 1 J
    "Weber,1,2,1,-1,0,0,-1,0\n"                                                // 1 Wb = 1 V s
    "Week,1.653439153439153439153439D-6,0,0,1,0,0,0,0\n"                       // 1 week = 7 days = 604800 s
    "Xunit,9980039920159.681,1,0,0,0,0,0,0\n"                                  // 1.002D-13 m
    "Yard,1.093613298337707786526684,1,0,0,0,0,0,0\n"                          // 1 yd = 0.9144 m exactly
    ;
// clang-format on

constexpr std::string_view kRecordText{kUnitRecords, sizeof kUnitRecords - 1};
constexpr auto kUpperRecords = unit_records::UpperCopy(kUnitRecords);
constexpr unit_records::RecordCounts kCounts = unit_records::CountsOf(kRecordText);
constexpr auto kTables =
    unit_records::Read<kCounts.prefixes, kCounts.units>(kRecordText, {kUpperRecords.data(), kRecordText.size()});

constexpr BuiltInUnitTables kBuiltIn{
    .dimensionNames = kTables.dimensionNames,
    .prefixes = kTables.prefixes,
    .units = kTables.units,
    .unitIndex = kTables.unitIndex,
    .canCent = unit_records::SoleUnitNamed(kTables.units, "CANCENT"),
    .canDollar = unit_records::SoleUnitNamed(kTables.units, "CANDOLLAR"),
    .otherCurrency = unit_records::SoleUnitNamed(kTables.units, "OTHERCURRENCY"),
};

}  // namespace

std::string_view UnitDatabaseText() { return kRecordText; }

const BuiltInUnitTables& BuiltInUnits() { return kBuiltIn; }

}  // namespace tambrell
