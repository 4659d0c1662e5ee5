/*
 * Builds random request text from fixed word lists and small grammars, mixing well-formed and
 * malformed pieces. The generators spend choices from the caller's Draw, so the text depends on
 * the order of the calls as well as on the seed. Larger pieces are made from smaller ones:
 * Expression joins operands, an operand is a bracketed group or a Number, and Temperature puts a
 * scale word after a number. Adding a word to a list or a case to a switch can therefore change
 * what is drawn after it.
 */
#include "request_words.hpp"

#include <cctype>
#include <vector>

namespace tambrell::end_to_end {
namespace {

using Words = std::vector<std::string_view>;

// Units and spellings that share a dimension, so that a quantity and a
// target from one group convert.
const std::vector<Words>& UnitGroups() {
  // The position of a row matters: shell_requests.cpp asks for group 0 when it needs lengths and
  // group 2 when it needs times, so new rows belong at the end. The last row mixes units of
  // several dimensions, such as AMPERE and VOLT, so two words from it need not convert.
  static const std::vector<Words> groups{
      {"MILE", "MILES", "METRE", "METRES", "KILO_METRES", "FEET", "FOOT", "FT", "INCH", "INCHES", "IN", "YARD",
       "YD", "KM", "M", "MI", "FURLONG", "FATHOM", "ANGSTROM", "LIGHTYEAR", "PARSEC", "NAUTICALMILE", "ROD",
       "Gunter'sChain", "LINK", "HAND", "MICRON", "MIL", "POINT", "PICA", "LEAGUE", "CENTI_METRE", "METER"},
      {"POUND", "POUNDS", "LB", "KG", "GRAM", "GRAMS", "OUNCE", "OZ", "STONE", "TON", "TONNE", "GRAIN", "SLUG",
       "TROYOUNCE", "CARAT", "METRICCARAT", "SHORTTON", "LONGTON", "PENNYWEIGHT", "KILO_GRAMS", "DRAM"},
      {"HOUR", "HOURS", "SECOND", "SECONDS", "MINUTE", "MINUTES", "DAY", "DAYS", "WEEK", "FORTNIGHT", "YEAR",
       "MONTH", "DECADE", "CENTURY", "MILLENNIUM", "SIDEREALDAY", "LEAPYEAR", "SSEC", "MILLI_SECONDS"},
      {"GALLON", "GALLONS", "LITRE", "LITRES", "L", "ML", "PINT", "QUART", "CUP", "TEASPOON", "TABLESPOON",
       "USGAL", "UKGAL", "CUBICFOOT", "CUBICINCH", "CC", "CCS", "STERE", "CORD", "PECK", "FLOZ", "METRE^3",
       "FEET^3", "USDRYPINT", "BOARDFOOT"},
      {"ACRE", "ACRES", "HECTARE", "SQUAREFEET", "SQUAREMILE", "SQUAREMETRE", "ARE", "BARN", "ROOD",
       "SECTION", "TOWNSHIP", "METRE^2", "FEET^2", "MILE^2"},
      {"JOULE", "JOULES", "CALORIE", "CAL", "BTU", "ERG", "ELECTRONVOLT", "KILOWATTHOUR", "THERM",
       "FOOTPOUNDFORCE", "WATT SECOND", "NEWTON METRE", "WATTHOUR"},
      {"WATT", "WATTS", "HORSEPOWER", "HP", "JOULE PER SECOND", "KILO_WATTS", "BTU PER HOUR",
       "REFRIGERATIONTON", "ERG PER SECOND"},
      {"MILES PER HOUR", "KILO_METRES PER HOUR", "METRES PER SECOND", "FEET PER SECOND", "KNOT", "KNOTS",
       "UKKNOT", "INCHES PER MINUTE", "FURLONGS PER FORTNIGHT", "MPH", "KM PER HOUR"},
      {"PASCAL", "ATM", "ATMOSPHERE", "BAR", "TORR", "PSI", "POUNDFORCEPERSQUAREINCH", "NEWTON PER METRE^2",
       "MILLI_BAR", "Pa"},
      {"USDOLLAR", "USDOLLARS", "CANDOLLAR", "CANDOLLARS", "$", "CAN$", "US$", "CENT", "CENTS", "CANCENT",
       "OC", "OTHERCURRENCY", "|"},
      {"DEGREE", "DEGREES", "RADIAN", "RADIANS", "GRAD", "ARCMINUTE", "ARCSECOND", "RAD"},
      {"NEWTON", "NEWTONS", "DYNE", "POUNDFORCE", "LBF", "KGF", "OUNCEFORCE", "KIP", "POUNDAL", "KILOPOND"},
      {"AMPERE", "AMP", "VOLT", "OHM", "COULOMB", "FARAD", "HENRY", "TESLA", "GAUSS", "WEBER", "SIEMENS",
       "MOLE", "CANDELA", "LUMEN", "LUX", "HERTZ", "HZ", "BECQUEREL", "CURIE", "GRAY", "ROENTGEN", "STEREADIAN",
       "STERADIAN", "SPHERE", "POISE", "STOKES", "TEX"},
  };
  return groups;
}

// Long names, short forms and joined forms stand side by side, and PrefixedUnit picks among them
// without checking that the result makes sense. K before GRAMS gives KGRAMS, for example.
const Words kPrefixes{"KILO", "MEGA", "GIGA", "TERA", "PETA", "EXA", "HECTO", "DECA", "DECI", "CENTI",
                      "MILLI", "MICRO", "NANO", "PICO", "FEMTO", "ATTO", "K", "MA", "GI", "T", "PE", "E",
                      "H", "DA", "D", "C", "MI", "U", "N", "P", "F", "A", "KILO_", "KILOKILO", "MILLIMICRO"};

const Words kPrefixableUnits{"METRE", "METRES", "GRAM", "GRAMS", "SECOND", "LITRE", "WATT", "JOULE", "VOLT",
                             "OHM", "HERTZ", "NEWTON", "PASCAL", "AMPERE", "TONNE", "BAR", "MOLE", "CALORIE"};

// Abbreviations, symbols and set phrases, some of them unknown on purpose.
const Words kSpellings{"km", "mph", "hp", "Pa", "ft", "in", "lb", "lbs", "oz", "yd", "mi", "gal", "kg", "g",
                       "l", "ml", "cc", "psi", "btu", "cal", "kwh", "hz", "au", "ly", "atm", "$us", "us$",
                       "can$", "dollarscan", "centsus", "|s", "ocs", "feetus", "ftussurvey", "usft", "frft",
                       "bdft", "boardfeet", "cuft", "cubicyd", "squareyd", "liter", "meter", "millennia",
                       "teaspoons", "tablespoon", "hosptablespoon", "stoneuk", "troylb", "uam", "tropyear",
                       "syear", "ltyear", "registerton", "coolton", "engineer'schain", "surveyor'schain",
                       "12carbonfaraday", "faradaychem", "gammamass", "gammamagnetic", "mpg", "furlongs",
                       "fortnights", "foots", "inchs", "feets", "metres", "kilometers", "xyzzy", "qwerty",
                       "metre_s", "mile_", "_mile", "MiLeS", "centimetres^3", "ccs", "pound_s"};

// AmbiguousWord returns its pick unchanged, so a variant in small letters occurs only if it is
// listed here.
const Words kAmbiguous{"FARADAY", "GAMMA", "CHAIN", "CHAINS", "PERCH", "PERCHES", "ARPENT", "ARPENTS",
                       "EMU", "ESU", "BARREL", "BARRELS", "BUSHEL", "BUSHELS", "faraday", "gamma", "chain",
                       "barrel", "bushel", "Perch", "KILO_CHAIN", "MILLI_FARADAY"};

// Two entries hold a blank. AppendWords in shell_requests.cpp splits those into two arguments,
// while a direct push_back keeps them as one.
const Words kScaleWords{"C", "F", "K", "R", "c", "f", "k", "r", "CELSIUS", "FAHRENHEIT", "celsius",
                        "fahrenheit", "Celsius", "KELVIN", "RANKINE", "DEGREES C", "DEG F"};

// The value of most has to be at least 1. Leading zeros are kept, so draws of 0, 0 and 7 give 007.
std::string Digits(Draw& draw, int most) {
  std::string digits;
  const int count = draw.Between(1, most);
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + draw.Below(10));
  return digits;
}

// An operand of an expression, bracketed now and then.
std::string Operand(Draw& draw, int depth) {
  // The depth test ends the recursion: Expression starts at depth 0, a group may open at depths 0
  // and 1, and an operand at depth 2 is a plain Number. The groups made here thus nest two deep at
  // most.
  if (depth < 2 && draw.OneIn(4)) {
    // A blank stands for a bracket left out, so the last two pairs give an unclosed and an
    // unopened group, and the pair before them closes with the wrong kind. The pair is taken by
    // value because the vector it comes from is a temporary that ends with this statement.
    const auto [open, close] = draw.Pick(std::vector<std::pair<char, char>>{
        {'(', ')'}, {'[', ']'}, {'{', '}'}, {'(', ']'}, {'(', ' '}, {' ', ')'}});
    std::string inner = Operand(draw, depth + 1);
    const int more = draw.Between(0, 2);
    for (int i = 0; i < more; ++i) {
      inner += draw.Pick({"+", "-", "*", "/", "^", "\\", " + ", "*-", "^-"});
      inner += Operand(draw, depth + 1);
    }
    std::string group;
    if (open != ' ') group += open;
    group += inner;
    if (close != ' ') group += close;
    return group;
  }
  return Number(draw);
}

}  // namespace

// Two of the four outcomes fall to the default, so about half of the words keep the case they came
// with.
std::string InSomeCase(Draw& draw, std::string_view word) {
  std::string text(word);
  switch (draw.Below(4)) {
    case 0:
      // The cast to unsigned char is needed because toupper is undefined for negative values other
      // than EOF, and a plain char may be signed.
      for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    case 1:
      for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      break;
    default:
      break;
  }
  return text;
}

// The result need not be a valid number. Ten of the fourteen outcomes each give a special form,
// and the other four give one to four plain digits.
std::string Number(Draw& draw) {
  switch (draw.Below(14)) {
    case 0:
      return "." + Digits(draw, 4);
    case 1:
      return Text() << Digits(draw, 3) << "." << Digits(draw, 6);
    case 2:
      return Text() << Digits(draw, 2) << draw.Pick({"D", "E", "d", "e"}) << draw.Pick({"", "+", "-"})
                    << Digits(draw, 2);
    case 3:
      // The second part can be all zeros, so this form also produces divisions by zero such as
      // 12/0.
      return Text() << Digits(draw, 2) << "/" << Digits(draw, 2);
    case 4:
      return "+" + Digits(draw, 3);
    case 5:
      return std::string(draw.Pick({"0", "0.0", "00", "0*5", "5-5", "1\\2"}));
    case 6:
      return Text() << Digits(draw, 1) << "," << Digits(draw, 3);
    case 7:
      // Seventeen digits can exceed 2^53, beyond which a double no longer holds every whole number
      // exactly.
      return Digits(draw, 17);
    case 8:
      // The first few sit at or past the limits of a double: 1E308 still fits, 1E-320 is
      // subnormal, and an exponent of 400 overflows. Entries such as 1.2.3 and 1e are malformed
      // instead.
      return std::string(draw.Pick({"1E308", "1D400", "1E-320", "9^999", "2^0.5", "(-8)^.5", "1/0", "7\\0",
                                    "99999999999\\2", "1e", "1.2.3", "..5", "5.", "-0"}));
    case 9:
      return "_" + Digits(draw, 2);
    default:
      return Digits(draw, 4);
  }
}

std::string Expression(Draw& draw) {
  std::string text = Operand(draw, 0);
  const int more = draw.Between(1, 4);
  for (int i = 0; i < more; ++i) {
    // An operator can run into the operand after it: "+." followed by 42 reads as +.42, but
    // followed by .5 it becomes +..5.
    text += draw.Pick({"+", "-", "*", "/", "^", "\\", "*+", "*-", "^+", "^-", "--", "/-", "+."});
    text += Operand(draw, 0);
  }
  return text;
}

int UnitGroupCount() { return static_cast<int>(UnitGroups().size()); }

std::string UnitsOfGroup(Draw& draw, int group) {
  // The index is not checked, so group has to lie from 0 to UnitGroupCount() - 1. A negative one
  // would turn into a huge size_t.
  const Words& words = UnitGroups()[static_cast<std::size_t>(group)];
  std::string units = InSomeCase(draw, draw.Pick(words));
  // A ratio on one side only, such as MILES against FEET PER INCH, makes a pair of unlike
  // dimensions even though both words come from the same group.
  if (draw.OneIn(8)) units += " PER " + InSomeCase(draw, draw.Pick(words));  // a ratio of one dimension
  return units;
}

std::string AnyUnitTerm(Draw& draw) {
  std::string term;
  switch (draw.Below(4)) {
    case 0:
      term = PrefixedUnit(draw);
      break;
    case 1:
      term = Spelling(draw);
      break;
    default:
      // The group is drawn before the word, so a word in a short group comes up more often than
      // one in a long group.
      term = InSomeCase(draw, draw.Pick(UnitGroups()[draw.Below(UnitGroups().size())]));
      break;
  }
  // The power is added without looking at the term, so METRE^2 can become METRE^2^3. Its letters
  // are not recased, as this follows InSomeCase.
  if (draw.OneIn(6)) term += std::string(draw.Pick({"^2", "^3", "^-1", "^0", "^2.5", "^X", "^", "^1D3"}));
  return term;
}

std::string PrefixedUnit(Draw& draw) {
  std::string term = std::string(draw.Pick(kPrefixes));
  if (draw.OneIn(5)) term += std::string(draw.Pick(kPrefixes));
  term += std::string(draw.Pick(kPrefixableUnits));
  // The case is applied after joining, so prefix and unit change together: KILO, MEGA and METRE
  // give KILOMEGAMETRE or kilomegametre.
  return InSomeCase(draw, term);
}

std::string Spelling(Draw& draw) { return InSomeCase(draw, draw.Pick(kSpellings)); }

std::string AmbiguousWord(Draw& draw) { return std::string(draw.Pick(kAmbiguous)); }

std::string OneKeyAnswer(Draw& draw) {
  // One key can be several bytes, as the arrow sequence at the end shows, so a caller must not
  // assume a string of length 1.
  return std::string(draw.Pick({"1", "C", "P", "S", "G", "R", "L", "F", "I", "U", "K", "D", "B", "Y", "c",
                                "p", "s", "r", "d", "\n", "\x1b", "Z", " ", "?", "\x7f", "\x1b[A"}));
}

std::string ScaleWord(Draw& draw) { return std::string(draw.Pick(kScaleWords)); }

std::string Temperature(Draw& draw) {
  std::string number;
  switch (draw.Below(4)) {
    case 0:
      // Number may bring its own sign, so this can also give -+12 or --0.
      number = "-" + Number(draw);
      break;
    case 1:
      // Celsius and Fahrenheit agree at -40; -273.15 and -459.67 are absolute zero on those two
      // scales, and -500 lies below it on either.
      number = std::string(draw.Pick({"-40", "-273.15", "-459.67", "0", "100", "212", "37", "98.6", "-500",
                                      "1E5", "-1E400", "32"}));
      break;
    default:
      number = Number(draw);
      break;
  }
  return number + " " + ScaleWord(draw);
}

std::string EditingKey(Draw& draw) {
  // A hex escape in a literal takes in every hex digit that follows, so a new entry with a digit
  // or a letter from A to F right after the escape must be split into two literals.
  return std::string(draw.Pick({"\x1b[D", "\x1b[C", "\x1b[H", "\x1b[F", "\x1b[1~", "\x1b[4~", "\x1bOH",
                                "\x1bOF", "\x1b[3~", "\x7f", "\b", "\t", "\t\t", "\x1b[A", "\x1b[B", "\x1b[2~",
                                "\x1b[5~", "\x1b[6~", "\x1bOP", "\x1b[15~", "\x1b[1;5C", "\x1b[1;5D", "\x1bOM",
                                "\x1bOk", "\x1bOq", "\x1b[D\x1b[D", "\x1b[3~\x1b[3~", "\x15", "\x0b", "\x01",
                                "\x05"}));
}

std::string Garbage(Draw& draw) {
  switch (draw.Below(8)) {
    case 0:
      // This range includes the line feed, which cuts a line in two when the result goes into a
      // script.
      return std::string(1, static_cast<char>(draw.Below(0x20)));
    case 1:
      return std::string(draw.Pick({"\xc0\x80", "\xff", "\xfe", "\x80", "\xbf", "\xe2\x82", "\xf0\x9f\x98",
                                    "\xed\xa0\x80", "\xf5\x80\x80\x80", "\xc2\x85", "\xc2\x9b", "\xe0\x80\xaf"}));
    case 2:
      return std::string(draw.Pick({"\xc3\xa9", "\xe2\x82\xac", "\xe2\x98\xba", "\xe2\x99\xa6", "\xc2\xb5",
                                    "\xc2\xb0", "\xe2\x96\x88", "\xf0\x9f\x98\x80", "\xc2\xa2"}));
    case 3:
      return std::string(draw.Pick({"\x1b]0;title\x07", "\x1b]2;x\x1b\\", "\x1bP1$r\x1b\\", "\x1b[?1049h",
                                    "\x1b[31m", "\x1b[200~", "\x1b[201~", "\x1b[", "\x1bO", "\x1b[99~",
                                    "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16X", "\x1b\x1b", "\x9b"}));
    case 4:
      // The count constructor is needed, since a string made from the literal "\0" would be empty.
      // Code that passes the result on through c_str() sees it end at this byte.
      return std::string(1, '\0');
    case 5:
      // Gives 0x80 to 0xFF, none of which is valid UTF-8 on its own.
      return std::string(1, static_cast<char>(0x80 + draw.Below(0x80)));
    default:
      // Gives 0x21 to 0x7E, the visible ASCII characters without the blank. With two of the eight
      // outcomes, it is the commonest form.
      return std::string(1, static_cast<char>(0x21 + draw.Below(0x5E)));
  }
}

}  // namespace tambrell::end_to_end
