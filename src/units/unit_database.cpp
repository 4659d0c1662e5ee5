// Reads the built-in records into the three tables, and the two searches of
// those tables.
#include "units/unit_database.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "console/ascii.hpp"
#include "console/number_text.hpp"

namespace tambrell {
namespace {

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

// -1, 0 or 1 as `upper` (already in capitals) sorts before, equal to or
// after `text` in capitals.
int CompareUpper(std::string_view upper, std::string_view text) {
  const std::size_t common = std::min(upper.size(), text.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto a = static_cast<unsigned char>(upper[i]);
    const auto b = static_cast<unsigned char>(AsciiUpper(text[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (upper.size() == text.size()) return 0;
  return upper.size() < text.size() ? -1 : 1;
}

// Whether `text` starts with `upper` (already in capitals), ignoring case.
bool StartsWithUpper(std::string_view text, std::string_view upper) {
  return text.size() >= upper.size() && CompareUpper(upper, text.substr(0, upper.size())) == 0;
}

}  // namespace

UnitDatabase LoadUnitDatabase(double exchangeRate) {
  UnitDatabase db;
  FieldReader fields(UnitDatabaseText());

  const int dimensionBound = fields.Integer();
  const int prefixBound = fields.Integer();
  const int unitBound = fields.Integer();
  assert(dimensionBound + 1 == kDimensionCount);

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

  // Equal names keep their index order, so the first of them is found first.
  db.unitsByUpperName.resize(db.units.size());
  for (std::size_t i = 0; i < db.units.size(); ++i) db.unitsByUpperName[i] = static_cast<std::int16_t>(i);
  std::stable_sort(db.unitsByUpperName.begin(), db.unitsByUpperName.end(),
                   [&db](std::int16_t a, std::int16_t b) {
                     return db.units[static_cast<std::size_t>(a)].upperName <
                            db.units[static_cast<std::size_t>(b)].upperName;
                   });
  return db;
}

int UnitDatabase::FindUnit(std::string_view name) const {
  const auto found =
      std::lower_bound(unitsByUpperName.begin(), unitsByUpperName.end(), name,
                       [this](std::int16_t index, std::string_view wanted) {
                         return CompareUpper(units[static_cast<std::size_t>(index)].upperName, wanted) < 0;
                       });
  if (found == unitsByUpperName.end() ||
      CompareUpper(units[static_cast<std::size_t>(*found)].upperName, name) != 0) {
    return -1;
  }
  return *found;
}

int UnitDatabase::FindLongestPrefix(std::string_view term) const {
  int best = -1;
  int bestLength = 0;
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    const PrefixRecord& prefix = prefixes[i];
    const std::string_view compared =
        std::string_view(prefix.upperSpelling).substr(0, static_cast<std::size_t>(prefix.length));
    if (prefix.length > bestLength && StartsWithUpper(term, compared)) {
      best = static_cast<int>(i);
      bestLength = prefix.length;
    }
  }
  return best;
}

}  // namespace tambrell
