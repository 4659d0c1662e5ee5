// The unit knowledge base: dimension names, metric prefixes and units, read
// once at start-up from the built-in records and never changed afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

inline constexpr int kDimensionCount = 7;

// Exponents over DISTANCE, MASS, TIME, ANGLE, SOLIDANGLE, QUANTITY, CURRENCY.
using DimensionVector = std::array<std::int16_t, kDimensionCount>;

struct UnitRecord {
  std::string name;      // as the records spell it ("UKKnot")
  std::string upperName; // precomputed for the case-blind searches
  double factor = 0;     // number of this unit in one base combination
  DimensionVector exponents{};
};

struct PrefixRecord {
  std::string spelling;       // as stored ("Kilo", "k")
  std::string upperSpelling;
  double value = 0;
  int length = 0;
};

struct UnitDatabase {
  std::array<std::string, kDimensionCount> dimensionNames;
  std::vector<PrefixRecord> prefixes;  // 32 rows, in record order
  std::vector<UnitRecord> units;       // 299 rows, in record order
  // A hash index on upperName (open addressing, a power of two of slots):
  // each slot is free (-1) or holds the index of the first unit, in record
  // order, with that name, so that a lookup gives the answer of a scan from
  // index 0.
  std::vector<std::int16_t> unitIndex;

  // The first unit (from index 0) whose name equals `name` ignoring case, or
  // -1. Same answer as a linear scan; uses the index.
  int FindUnit(std::string_view name) const;
  // The longest prefix spelling that matches the start of `term` ignoring
  // case, or -1.
  int FindLongestPrefix(std::string_view term) const;
};

// The 333 built-in records, one per line, in record order.
std::string_view UnitDatabaseText();

// Reads the records; CanCent, CanDollar and OtherCurrency take their factors
// from the exchange rate (Canadian dollars per US dollar).
UnitDatabase LoadUnitDatabase(double exchangeRate);

inline constexpr double kDefaultExchangeRate = 1.344;

}  // namespace tambrell
