#include "units/usual_symbols.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "console/ascii.hpp"
#include "console/cp437.hpp"
#include "units/spelling.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

// The SI prefix symbols, largest first, with the program's spellings of the
// prefix (long and short; none for the prefixes the program lacks).
struct PrefixSymbol {
  std::string_view symbol;
  std::string_view longSpelling;
  std::string_view shortSpelling;
  std::string_view name;  // as a word, for messages
  std::string_view size;
};
constexpr PrefixSymbol kPrefixSymbols[] = {
    {"Q", "", "", "quetta", "1E30"},     {"R", "", "", "ronna", "1E27"},      {"Y", "", "", "yotta", "1E24"},
    {"Z", "", "", "zetta", "1E21"},      {"E", "Exa", "e", "exa", "1E18"},    {"P", "Peta", "pe", "peta", "1E15"},
    {"T", "Tera", "t", "tera", "1E12"},  {"G", "Giga", "gi", "giga", "1E9"},  {"M", "Mega", "ma", "mega", "1E6"},
    {"k", "Kilo", "k", "kilo", "1E3"},   {"h", "Hecto", "h", "hecto", "1E2"}, {"da", "Deca", "da", "deca", "1E1"},
    {"d", "Deci", "d", "deci", "1E-1"},  {"c", "Centi", "c", "centi", "1E-2"}, {"m", "Milli", "mi", "milli", "1E-3"},
    {"µ", "Micro", "u", "micro", "1E-6"},  // the micro sign
    {"μ", "Micro", "u", "micro", "1E-6"},  // the Greek letter mu
    {"u", "Micro", "u", "micro", "1E-6"},  {"n", "Nano", "n", "nano", "1E-9"}, {"p", "Pico", "p", "pico", "1E-12"},
    {"f", "Femto", "f", "femto", "1E-15"}, {"a", "Atto", "a", "atto", "1E-18"}, {"z", "", "", "zepto", "1E-21"},
    {"y", "", "", "yocto", "1E-24"},     {"r", "", "", "ronto", "1E-27"},     {"q", "", "", "quecto", "1E-30"},
};

// How a unit symbol stands alone.
enum class Bare : std::uint8_t {
  Read,        // the unit
  Dialogue,    // left to the dialogue, which reads it as a temperature scale
  Refused,     // the program has no such unit
};

// The symbols of units that take SI prefixes. `prefixes` lists the prefix
// symbols in common use with the unit, or "*" for all; a unit the program
// lacks has no name, only a description for the refusal.
struct UnitSymbol {
  std::string_view symbol;
  std::string_view unit;  // the program's record name, empty when it has none
  std::string_view prefixes;
  Bare bare = Bare::Read;
  std::string_view described = {};  // the unit as a word ("kelvin"), for refusals
};
constexpr UnitSymbol kUnitSymbols[] = {
    {"m", "Metre", "*"},
    {"g", "Gram", "*"},
    {"s", "Second", "*"},
    {"A", "Ampere", "*"},
    {"mol", "Mole", "*"},
    {"cd", "Candela", "*"},
    {"Hz", "Hertz", "*"},
    {"N", "Newton", "*"},
    {"Pa", "Pascal", "*"},
    {"J", "Joule", "*"},
    {"W", "Watt", "*"},
    {"C", "Coulomb", "*", Bare::Dialogue},  // alone, the Celsius scale
    {"V", "Volt", "*"},
    {"F", "Farad", "*", Bare::Dialogue},  // alone, the Fahrenheit scale
    {"Ω", "Ohm", "*"},                    // the Greek capital omega
    {"\u2126", "Ohm", "*"},                    // the ohm sign
    {"ohm", "Ohm", "*"},
    {"S", "Siemens", "*"},
    {"Wb", "Weber", "*"},
    {"T", "Tesla", "*"},
    {"H", "Henry", "*"},
    {"lm", "Lumen", "*"},
    {"lx", "Lux", "*"},
    {"Bq", "Becquerel", "*"},
    {"Gy", "Gray", "*"},
    {"rad", "Radian", "m µ μ u"},
    {"sr", "Steradian", ""},
    {"L", "Litre", "*"},
    {"l", "Litre", "*"},
    {"t", "Tonne", "k M G"},
    {"eV", "ElectronVolt", "*"},
    {"Wh", "WattHour", "*"},
    {"Ah", "AmpereHour", "m k"},
    {"bar", "Bar", "m k M"},
    {"cal", "Calorie", "k"},
    {"pc", "Parsec", "k M G"},
    {"Da", "UnifiedAtomicMass", "k M"},
    {"Ci", "Curie", "*"},
    {"P", "Poise", "c m", Bare::Refused, "poise"},  // alone, too easily the peta prefix
    {"St", "Stokes", "c m", Bare::Refused, "stokes"},  // alone, the stone too
    {"K", "", "*", Bare::Dialogue, "kelvin"},  // temperatures are scales here
    {"Sv", "", "*", Bare::Refused, "sievert"},
    {"kat", "", "*", Bare::Refused, "katal"},
    {"B", "", "k M G T P E", Bare::Refused, "byte"},
};

// The symbols that take no prefix, and the symbols that name two units or a
// unit the program lacks. A row reads `spelling`; with no spelling it is
// refused: `others` lists the right spellings ("|" between them) and `why`
// what the symbol names.
struct CustomarySymbol {
  std::string_view symbol;
  std::string_view spelling;
  std::string_view others = {};
  std::string_view why = {};
  bool caseExact = false;  // the symbol stands only in its own case
};
constexpr CustomarySymbol kCustomarySymbols[] = {
    // Time.
    {"sec", "Second"},
    {"min", "Minute"},
    {"h", "Hour"},
    {"hr", "Hour"},
    {"d", "Day"},
    {"wk", "Week"},
    {"yr", "", "CalendarYear|GregorianYear", "the year of 365 days or the Gregorian year of 365.2425 days"},
    // Speed.
    {"mph", "Mile PER Hour"},
    {"kph", "KiloMetre PER Hour"},
    {"kmh", "KiloMetre PER Hour"},
    {"kmph", "KiloMetre PER Hour"},
    {"fps", "Foot PER Second"},
    {"kn", "Knot"},
    {"kt", "", "Knot|KiloTonne", "the knot or the kilotonne"},
    // Length and area.
    {"ft", "Foot"},
    {"in", "Inch"},
    {"yd", "Yard"},
    {"mi", "Mile"},
    {"nmi", "IntNauticalMile"},
    {"mil", "Mil"},
    {"thou", "Mil"},
    {"fur", "Furlong"},
    {"ftm", "Fathom"},
    {"rd", "Rod"},
    {"Å", "Angstrom"},  // the Latin capital A with ring
    {"\u212B", "Angstrom"},  // the angstrom sign
    {"ly", "LightYear"},
    {"au", "AstronomicalUnit"},
    {"AU", "AstronomicalUnit"},
    {"ha", "Hectare"},
    {"ac", "Acre"},
    {"cc", "CubicCentiMetre"},
    {"ch", "", "Link", "the chain, which the program does not have (a chain is 100 Link)"},
    // Kitchen measures, read (with their notes) as the tables read the words.
    {"tbsp", "Tablespoon"},
    {"tsp", "Teaspoon"},
    // Mass.
    {"lb", "Pound"},
    {"lbs", "Pound"},
    {"lbm", "Pound"},
    {"oz", "Ounce"},
    {"ozt", "TroyOunce"},
    {"st", "Stone"},
    {"gr", "Grain"},
    {"dwt", "Pennyweight"},
    {"ct", "MetricCarat"},
    {"mcg", "MicroGram"},
    {"amu", "UnifiedAtomicMass"},
    {"u", "UnifiedAtomicMass"},
    {"bbl", "UsOilBarrel"},
    // Force, pressure, energy and power.
    {"lbf", "PoundForce"},
    {"ozf", "OunceForce"},
    {"kgf", "KiloGramForce"},
    {"kp", "Kilopond"},
    {"kip", "Kip"},
    {"pdl", "Poundal"},
    {"dyn", "Dyne"},
    {"psi", "PoundForcePerSquareInch"},
    {"ksi", "KiloPoundForcePerSquareInch"},
    {"atm", "Atmosphere"},
    {"mmHg", "", "Torr", "the millimetre of mercury, which the program does not have (Torr is within a millionth of it)"},
    {"inHg", "", "", "the inch of mercury, which the program does not have"},
    {"hp", "HorsePower"},
    {"kWh", "KilowattHour"},
    {"erg", "Erg"},
    {"Btu", "BritishThermalUnit"},
    {"thm", "Therm"},
    // Angles, light and the rest.
    {"deg", "Degree"},
    {"°", "Degree"},
    {"arcmin", "ArcMinute"},
    {"arcsec", "ArcSecond"},
    {"rpm", "", "Hertz", "the revolution per minute, which the program does not have (one Hertz is a turn a second)"},
    {"rev", "", "Degree|Radian", "the revolution, which the program does not have (a turn is 360 Degree)", true},
    {"fc", "FootCandle"},
    {"sb", "Stilb"},
    {"ph", "Phot"},
    {"Oe", "Oersted"},
    {"Mx", "Maxwell"},
    // "gal" in small letters is the gallon, read (with its note) as the tables have it.
    {"Gal", "", "Galileo|UsGallon|ImperialGallon", "the galileo or, in another case, the gallon", true},
    {"dB", "", "", "the decibel, a ratio that the program does not convert"},
    // Temperature scales.
    {"°C", "C"},
    {"℃", "C"},
    {"°F", "F"},
    {"℉", "F"},
    // Currencies.
    {"USD", "UsDollar"},
    {"CAD", "CanDollar"},
    {"EUR", "", "OtherCurrency", "the euro; the program knows USD, CAD and an OtherCurrency at a rate of your own"},
    {"GBP", "", "OtherCurrency", "the pound sterling; the program knows USD, CAD and an OtherCurrency at a rate of your own"},
};

bool TakesPrefix(const UnitSymbol& unit, std::string_view prefix) {
  if (unit.prefixes == "*") return true;
  for (std::size_t at = 0; at < unit.prefixes.size();) {
    const std::size_t end = std::min(unit.prefixes.find(' ', at), unit.prefixes.size());
    if (unit.prefixes.substr(at, end - at) == prefix) return true;
    at = end + 1;
  }
  return false;
}

std::string LowerWord(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

std::string Quoted(std::string_view symbol) { return "'" + std::string(symbol) + "'"; }

// "A, B or C".
std::string Alternatives(const std::vector<std::string>& spellings) {
  std::string text;
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == spellings.size() ? " or " : ", ") + spellings[i];
  }
  return text;
}

std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.find('|', at), list.size());
    parts.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); }

// Whether the dialogue reads `spelling` as `prefix` before `unit`: the
// spelling rules leave the whole term alone (or turn it into a unit of the
// same size), the prefix is the longest that matches, and what it leaves is
// the unit. A unit name ending in one S loses it as a plural first.
bool ReadsAsPrefixed(const BuiltInUnitTables& tables, const UnitDatabase& units, std::string_view spelling,
                     int prefix, int unit) {
  const UnitRecord& record = tables.units[static_cast<std::size_t>(unit)];
  if (EndsWithUpper(record.name, "S") && !EndsWithUpper(record.name, "SS") && !StartsWithUpper(record.name, "SIEMEN")) {
    return false;
  }
  std::string whole(spelling);
  SpellingFlags flags;
  if (ResolveWithoutAsking(whole, flags) != Question::None) return false;
  if (const int found = units.FindUnit(whole); found >= 0) {
    const UnitRecord& same = tables.units[static_cast<std::size_t>(found)];
    return same.exponents == record.exponents &&
           NearlyEqual(same.factor, record.factor / tables.prefixes[static_cast<std::size_t>(prefix)].value);
  }
  if (!EqualsUpper(whole, AsciiUpper(spelling))) return false;
  if (units.FindLongestPrefix(spelling) != prefix) return false;
  std::string rest(spelling.substr(static_cast<std::size_t>(tables.prefixes[static_cast<std::size_t>(prefix)].length)));
  if (ResolveWithoutAsking(rest, flags) != Question::None) return false;
  return units.FindUnit(rest) == unit;
}

int PrefixIndex(const BuiltInUnitTables& tables, std::string_view spelling) {
  for (std::size_t p = 0; p < tables.prefixes.size(); ++p) {
    if (tables.prefixes[p].spelling == spelling) return static_cast<int>(p);
  }
  return -1;
}

UsualSymbol Read(std::string_view symbol, std::string spelling, bool siCase) {
  return UsualSymbol{std::string(symbol), spelling, "", {spelling}, siCase, "", 1};
}

UsualSymbol Refused(std::string_view symbol, std::string why, std::vector<std::string> spellings, bool siCase,
                    bool namesSpellings = false) {
  std::string refusal = Quoted(symbol) + " is the symbol of " + why;
  if (!spellings.empty() && !namesSpellings) refusal += ": write " + Alternatives(spellings);
  return UsualSymbol{std::string(symbol), "", std::move(refusal), std::move(spellings), siCase, "", 1};
}

UsualSymbol CustomaryRow(const CustomarySymbol& row) {
  if (!row.spelling.empty()) return Read(row.symbol, std::string(row.spelling), false);
  return Refused(row.symbol, std::string(row.why), Split(row.others), row.caseExact);
}

// The row of `prefix` before `unit`: the first of the program's two ways to
// write the prefix that the dialogue reads back as that prefix and unit.
UsualSymbol PrefixedRow(const BuiltInUnitTables& tables, const UnitDatabase& units, const PrefixSymbol& prefix,
                        const UnitSymbol& unit) {
  const std::string symbol = std::string(prefix.symbol) + std::string(unit.symbol);
  if (unit.unit.empty()) {
    return Refused(symbol, "the " + std::string(prefix.name) + std::string(unit.described) +
                               ", which the program does not have", {}, true);
  }
  if (prefix.longSpelling.empty()) {
    return Refused(symbol,
                   "the " + std::string(prefix.name) + LowerWord(unit.unit) + ", and the program has no " +
                       std::string(prefix.name) + " prefix (" + std::string(prefix.size) + "): write " +
                       std::string(unit.unit) + ", with the number times " + std::string(prefix.size),
                   {std::string(unit.unit)}, true, true);
  }
  const int index = units.FindUnit(unit.unit);
  for (const std::string_view written : {prefix.longSpelling, prefix.shortSpelling}) {
    const std::string spelling = std::string(written) + std::string(unit.unit);
    const int prefixIndex = PrefixIndex(tables, written);
    if (ReadsAsPrefixed(tables, units, spelling, prefixIndex, index)) {
      UsualSymbol row = Read(symbol, spelling, true);
      row.unit = unit.unit;
      row.prefixValue = tables.prefixes[static_cast<std::size_t>(prefixIndex)].value;
      return row;
    }
  }
  return Refused(symbol,
                 "the " + std::string(prefix.name) + LowerWord(unit.unit) +
                     ", which the program cannot write with its prefix: write " + std::string(unit.unit) +
                     ", with the number times " + std::string(prefix.size),
                 {std::string(unit.unit)}, true, true);
}

std::vector<UsualSymbol> BuildRows() {
  const BuiltInUnitTables& tables = BuiltInUnits();
  const UnitDatabase units = LoadUnitDatabase(kDefaultExchangeRate);
  std::vector<UsualSymbol> rows;
  for (const CustomarySymbol& row : kCustomarySymbols) rows.push_back(CustomaryRow(row));
  // The symbols alone before the prefixed ones, which a case-blind search
  // then finds second ("pa" offers Pascal before the picoampere).
  for (const UnitSymbol& unit : kUnitSymbols) {
    if (unit.bare == Bare::Read) {
      rows.push_back(Read(unit.symbol, std::string(unit.unit), true));
    } else if (unit.bare == Bare::Refused) {
      std::vector<std::string> spellings;
      if (!unit.unit.empty()) spellings.emplace_back(unit.unit);
      rows.push_back(Refused(unit.symbol,
                             "the " + std::string(unit.described) +
                                 (unit.unit.empty() ? ", which the program does not have"
                                                    : ", written alone too easily another unit"),
                             std::move(spellings), true));
    }
  }
  for (const UnitSymbol& unit : kUnitSymbols) {
    for (const PrefixSymbol& prefix : kPrefixSymbols) {
      if (TakesPrefix(unit, prefix.symbol)) rows.push_back(PrefixedRow(tables, units, prefix, unit));
    }
  }
  return rows;
}

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The superscript digits and minus, as the digits of a power.
struct Superscript {
  std::string_view sign;
  char digit;
};
constexpr Superscript kSuperscripts[] = {
    {"⁰", '0'}, {"¹", '1'}, {"²", '2'}, {"³", '3'}, {"⁴", '4'}, {"⁵", '5'},
    {"⁶", '6'}, {"⁷", '7'}, {"⁸", '8'}, {"⁹", '9'}, {"⁻", '-'},
};

// Takes the superscript power off the end of `base`: "km²" leaves "km" and
// gives "^2"; empty when the term ends in none.
std::string TakeSuperscriptPower(std::string& base) {
  std::string digits;
  for (bool found = true; found;) {
    found = false;
    for (const Superscript& s : kSuperscripts) {
      if (base.size() > s.sign.size() && base.ends_with(s.sign)) {
        digits.insert(digits.begin(), s.digit);
        base.resize(base.size() - s.sign.size());
        found = true;
        break;
      }
    }
  }
  return digits.empty() ? "" : "^" + digits;
}

// Whether a piece of a term can be a unit: it begins with no digit, point,
// sign or bracket, which a number would.
bool MayBeUnit(std::string_view piece) {
  if (piece.empty()) return false;
  const char first = piece.front();
  return !IsAsciiDigit(first) && first != '.' && first != '-' && first != '+' && first != '(' && first != '*';
}

struct PieceReading {
  std::string text;
  std::string refusal;
  bool quotient = false;
};

PieceReading ReadPiece(const UsualSymbolTable& table, std::string_view piece) {
  std::string base(piece);
  std::string power;
  if (const std::size_t caret = base.find('^'); caret != std::string::npos) {
    power = base.substr(caret);
    base.resize(caret);
  } else {
    power = TakeSuperscriptPower(base);
  }
  const UsualSymbol* row = table.Find(base);
  if (row == nullptr && power.empty()) {
    // A symbol followed by plain digits: "km2", "cm3". Digits that begin
    // with 0 are no power ("g0" is a name, not the gram to the power 0).
    std::size_t digits = base.size();
    while (digits > 0 && IsAsciiDigit(base[digits - 1])) --digits;
    if (digits > 0 && digits < base.size() && base[digits] != '0') {
      if (const UsualSymbol* powered = table.Find(std::string_view(base).substr(0, digits))) {
        row = powered;
        power = "^" + base.substr(digits);
        base.resize(digits);
      }
    }
  }
  if (row == nullptr) return {base + power, "", false};
  if (!row->refusal.empty()) {
    // The refusal quotes the symbol as typed ("KT" for kt).
    return {"", Quoted(base) + row->refusal.substr(Quoted(row->symbol).size()), false};
  }
  const bool quotient = row->spelling.find(" PER ") != std::string::npos;
  if (!power.empty() && row->spelling.find(' ') != std::string::npos) {
    return {"", Quoted(std::string(piece)) + " raises " + Quoted(row->symbol) + ", which stands for " +
                    row->spelling + ", to a power: write its words with their powers", false};
  }
  return {row->spelling + power, "", quotient};
}

}  // namespace

// Every term of a request is looked up as typed: found without a copy.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct UsualSymbolTable::Index {
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> exact;
  std::unordered_map<std::string, std::size_t> customaryUpper;
  std::unordered_set<std::string> siUpper;
  std::unordered_map<std::string, std::vector<std::size_t>> anyCase;
};

UsualSymbolTable::UsualSymbolTable() : rows_(BuildRows()), index_(std::make_unique<Index>()) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const UsualSymbol& row = rows_[i];
    const std::string upper = AsciiUpper(row.symbol);
    // The first row of a symbol wins: the customary rows come first.
    index_->exact.emplace(row.symbol, i);
    index_->anyCase[upper].push_back(i);
    if (row.siCase) {
      index_->siUpper.insert(upper);
    } else {
      index_->customaryUpper.emplace(upper, i);
    }
  }
}

UsualSymbolTable::~UsualSymbolTable() = default;

const UsualSymbol* UsualSymbolTable::Find(std::string_view symbol) const {
  if (const auto exact = index_->exact.find(symbol); exact != index_->exact.end()) return &rows_[exact->second];
  const std::string upper = AsciiUpper(symbol);
  const auto customary = index_->customaryUpper.find(upper);
  if (customary == index_->customaryUpper.end()) return nullptr;
  // A refusal stands in any case ("KT"); a reading only where no SI symbol
  // could be meant.
  const UsualSymbol& row = rows_[customary->second];
  return row.refusal.empty() && index_->siUpper.count(upper) != 0 ? nullptr : &row;
}

std::vector<const UsualSymbol*> UsualSymbolTable::FindAnyCase(std::string_view symbol) const {
  std::vector<const UsualSymbol*> found;
  const auto any = index_->anyCase.find(AsciiUpper(symbol));
  if (any == index_->anyCase.end()) return found;
  for (const std::size_t i : any->second) found.push_back(&rows_[i]);
  const auto caseChanges = [&](const UsualSymbol* row) {
    std::size_t changes = 0;
    for (std::size_t i = 0; i < row->symbol.size() && i < symbol.size(); ++i) changes += row->symbol[i] != symbol[i];
    return changes;
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](const UsualSymbol* a, const UsualSymbol* b) { return caseChanges(a) < caseChanges(b); });
  return found;
}

const UsualSymbolTable& UsualSymbols() {
  static const UsualSymbolTable table;
  return table;
}

SymbolTermReading ReadSymbolTerm(const UsualSymbolTable& table, std::string_view term) {
  SymbolTermReading reading;
  if (term.empty()) return reading;
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t slash = term.find('/', at);
    pieces.push_back(term.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  // A slash only between units: "1/2" is a number, "m/" a term the dialogue
  // reads as it stands.
  if (pieces.size() > 1) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!(MayBeUnit(pieces[i]) || (i == 0 && pieces[i].empty()))) {
        reading.text.assign(term);
        return reading;
      }
    }
    reading.hasSlash = true;
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i == 0 && pieces[i].empty()) {
      reading.text = "PER";
      continue;
    }
    const PieceReading piece = ReadPiece(table, pieces[i]);
    if (!piece.refusal.empty()) {
      reading.refusal = piece.refusal;
      return reading;
    }
    if (piece.quotient && i > 0) {
      reading.refusal = Quoted(term) + " divides by " + Quoted(pieces[i]) + ", which is itself a quotient (" +
                        piece.text + "): write the units one by one";
      return reading;
    }
    reading.isQuotient = reading.isQuotient || piece.quotient;
    if (!reading.text.empty()) reading.text += " PER ";
    reading.text += piece.text;
  }
  reading.rewritten = reading.text != term;
  return reading;
}

std::vector<std::string> SpellingsForSymbol(std::string_view term) {
  const std::string utf8 = Utf8Of(term);
  const UsualSymbolTable& table = UsualSymbols();
  // A term in capitals tells nothing by its case: "KM/H" is read as km/h,
  // and "MG" may be the milligram as well as the megagram.
  const bool capitals = std::none_of(utf8.begin(), utf8.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (const std::vector<const UsualSymbol*> rows = table.FindAnyCase(utf8); !rows.empty()) {
    if (!capitals || rows.front()->symbol == utf8) return rows.front()->spellings;
    std::vector<std::string> spellings;
    for (const UsualSymbol* row : rows) {
      for (const std::string& spelling : row->spellings) {
        // One spelling of a unit is enough (KilowattHour, KiloWattHour).
        const bool known = std::any_of(spellings.begin(), spellings.end(),
                                       [&](const std::string& s) { return AsciiUpper(s) == AsciiUpper(spelling); });
        if (!known) spellings.push_back(spelling);
      }
    }
    return spellings;
  }
  if (capitals) {
    std::string lower = utf8;
    for (char& c : lower) c = AsciiLower(c);
    const SymbolTermReading reading = ReadSymbolTerm(table, lower);
    if (reading.rewritten && reading.refusal.empty()) return {reading.text};
  }
  const SymbolTermReading reading = ReadSymbolTerm(table, utf8);
  if (reading.rewritten && reading.refusal.empty()) return {reading.text};
  return {};
}

}  // namespace tambrell
