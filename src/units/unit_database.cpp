// The unit tables for one exchange rate, and the two searches of those tables.
#include "units/unit_database.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/ascii.hpp"
#include "units/spelling_text.hpp"

namespace tambrell {

using casefold::UpperHash;

// Each call builds its own database from the compiled-in tables. Only the unit rows are copied
// into storage of their own, because the rate rewrites three factors; prefixes and index remain
// views of the built-in data. Both searches return row numbers, with -1 for no match.
UnitDatabase LoadUnitDatabase(double exchangeRate) {
  const BuiltInUnitTables& builtIn = BuiltInUnits();
  UnitDatabase db;
  std::copy(builtIn.dimensionNames.begin(), builtIn.dimensionNames.end(), db.dimensionNames.begin());
  db.prefixes = builtIn.prefixes;
  db.units.assign(builtIn.units.begin(), builtIn.units.end());
  // The index stays valid for the copy because row order and names are unchanged.
  db.unitIndex = builtIn.unitIndex;
  // The currencies that follow the exchange rate chosen at start-up.
  db.units[static_cast<std::size_t>(builtIn.canCent)].factor = 100 * exchangeRate;
  db.units[static_cast<std::size_t>(builtIn.canDollar)].factor = exchangeRate;
  db.units[static_cast<std::size_t>(builtIn.otherCurrency)].factor = exchangeRate;
  return db;
}

int UnitDatabase::FindUnit(std::string_view name) const {
  if (unitIndex.empty()) return -1;
  const std::size_t mask = unitIndex.size() - 1;
  // The mask wraps the probe to slot 0; a miss ends only at a free slot, so the index must keep
  // one.
  for (std::size_t slot = UpperHash(name) & mask;; slot = (slot + 1) & mask) {
    const std::int16_t entry = unitIndex[slot];
    if (entry < 0) return -1;
    const std::string_view upper = units[static_cast<std::size_t>(entry)].upperName;
    // Equal sizes turn the prefix test into whole-name equality.
    if (upper.size() == name.size() && StartsWithUpper(name, upper)) return entry;
  }
}

int UnitDatabase::FindLongestPrefix(std::string_view term) const {
  int best = -1;
  int bestLength = 0;
  const char first = term.empty() ? '\0' : AsciiUpper(term.front());
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    const PrefixRecord& prefix = prefixes[i];
    // Ties keep the earlier row. For "micrometre", "mi" matches first with length 2, then "Micro"
    // replaces it with 5.
    if (prefix.length <= bestLength) continue;
    const std::string_view compared = prefix.upperSpelling.substr(0, static_cast<std::size_t>(prefix.length));
    if (!compared.empty() && compared.front() != first) continue;  // most fail on the first letter
    if (StartsWithUpper(term, compared)) {
      best = static_cast<int>(i);
      bestLength = prefix.length;
    }
  }
  return best;
}

}  // namespace tambrell
