// Reads the built-in records into the three tables, and the two searches of
// those tables.
#include "units/unit_database.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "console/ascii.hpp"
#include "console/number_text.hpp"
#include "units/spelling_text.hpp"

namespace tambrell {
namespace {

using casefold::UpperHash;

// The records as one sequence of fields. A field ends at a comma or at the
// end of its record (line); blanks before a field are skipped. How many
// fields each step takes is decided by the counts of the first record, not
// by the line ends.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  std::string_view Text() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
    const std::string_view field = text_.substr(start, pos_ - start);
    if (pos_ < text_.size()) ++pos_;  // the separator
    return field;
  }

  double Number() { return TextToNumber(Text()); }

  // Counts, lengths and exponents: small whole numbers in the records.
  int Integer() { return static_cast<int>(Number()); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The index holds at most a quarter as many names as slots: probe runs stay short.
std::size_t IndexSlots(std::size_t names) {
  std::size_t slots = 16;
  while (slots < 4 * names) slots *= 2;
  return slots;
}

}  // namespace

UnitDatabase LoadUnitDatabase(double exchangeRate) {
  UnitDatabase db;
  FieldReader fields(UnitDatabaseText());

  const int dimensionBound = fields.Integer();
  const int prefixBound = fields.Integer();
  const int unitBound = fields.Integer();
  // The dimension names and exponents are written into arrays of this size.
  if (dimensionBound + 1 != kDimensionCount || prefixBound < 0 || unitBound < 0) {
    throw std::logic_error("the built-in unit records do not have the shape of the tables");
  }

  db.prefixes.resize(static_cast<std::size_t>(prefixBound + 1));
  for (PrefixRecord& prefix : db.prefixes) {
    prefix.spelling = fields.Text();
    prefix.upperSpelling = AsciiUpper(prefix.spelling);
    prefix.value = fields.Number();
    prefix.length = fields.Integer();
  }

  for (int i = 0; i <= dimensionBound; ++i) db.dimensionNames[static_cast<std::size_t>(i)] = fields.Text();

  db.units.resize(static_cast<std::size_t>(unitBound + 1));
  for (UnitRecord& unit : db.units) {
    unit.name = fields.Text();
    unit.upperName = AsciiUpper(unit.name);
    unit.factor = fields.Number();
    for (int j = 0; j <= dimensionBound; ++j) {
      unit.exponents[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(fields.Integer());
    }
    // The currencies that follow the exchange rate chosen at start-up.
    if (unit.upperName == "CANCENT") {
      unit.factor = 100 * exchangeRate;
    } else if (unit.upperName == "CANDOLLAR" || unit.upperName == "OTHERCURRENCY") {
      unit.factor = exchangeRate;
    }
  }

  // Units are entered in record order and a name already there is skipped,
  // so each slot names the first unit of its name.
  db.unitIndex.assign(IndexSlots(db.units.size()), -1);
  const std::size_t mask = db.unitIndex.size() - 1;
  for (std::size_t i = 0; i < db.units.size(); ++i) {
    for (std::size_t slot = UpperHash(db.units[i].upperName) & mask;; slot = (slot + 1) & mask) {
      std::int16_t& entry = db.unitIndex[slot];
      if (entry < 0) {
        entry = static_cast<std::int16_t>(i);
        break;
      }
      if (db.units[static_cast<std::size_t>(entry)].upperName == db.units[i].upperName) break;
    }
  }
  return db;
}

int UnitDatabase::FindUnit(std::string_view name) const {
  if (unitIndex.empty()) return -1;
  const std::size_t mask = unitIndex.size() - 1;
  for (std::size_t slot = UpperHash(name) & mask;; slot = (slot + 1) & mask) {
    const std::int16_t entry = unitIndex[slot];
    if (entry < 0) return -1;
    const std::string& upper = units[static_cast<std::size_t>(entry)].upperName;
    if (upper.size() == name.size() && StartsWithUpper(name, upper)) return entry;
  }
}

int UnitDatabase::FindLongestPrefix(std::string_view term) const {
  int best = -1;
  int bestLength = 0;
  const char first = term.empty() ? '\0' : AsciiUpper(term.front());
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    const PrefixRecord& prefix = prefixes[i];
    if (prefix.length <= bestLength) continue;
    const std::string_view compared =
        std::string_view(prefix.upperSpelling).substr(0, static_cast<std::size_t>(prefix.length));
    if (!compared.empty() && compared.front() != first) continue;  // most fail on the first letter
    if (StartsWithUpper(term, compared)) {
      best = static_cast<int>(i);
      bestLength = prefix.length;
    }
  }
  return best;
}

}  // namespace tambrell
