// The unit knowledge base: dimension names, metric prefixes and units, read
// from the built-in records when the program is compiled and never changed
// afterwards, apart from the factors of the currencies that follow the
// exchange rate.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "units/exact_decimal.hpp"

namespace tambrell {

inline constexpr int kDimensionCount = 7;

// Exponents over DISTANCE, MASS, TIME, ANGLE, SOLIDANGLE, QUANTITY, CURRENCY.
using DimensionVector = std::array<std::int16_t, kDimensionCount>;

// The texts are views of the built-in records (or of texts that outlive the
// tables, in tests).
struct UnitRecord {
  std::string_view name;       // as the records spell it ("UKKnot")
  std::string_view upperName;  // precomputed for the case-blind searches
  double factor = 0;     // number of this unit in one base combination
  DimensionVector exponents{};
};

struct PrefixRecord {
  std::string_view spelling;  // as stored ("Kilo", "k")
  std::string_view upperSpelling;
  double value = 0;
  int length = 0;
};

struct UnitDatabase {
  std::array<std::string_view, kDimensionCount> dimensionNames;
  std::span<const PrefixRecord> prefixes;  // 32 rows, in record order
  std::vector<UnitRecord> units;           // 299 rows, in record order
  // A hash index on upperName (open addressing, a power of two of slots):
  // each slot is free (-1) or holds the index of the first unit, in record
  // order, with that name, so that a lookup gives the answer of a scan from
  // index 0.
  std::span<const std::int16_t> unitIndex;

  // The first unit (from index 0) whose name equals `name` ignoring case, or
  // -1. Same answer as a linear scan; uses the index.
  int FindUnit(std::string_view name) const;
  // The longest prefix spelling that matches the start of `term` ignoring
  // case, or -1.
  int FindLongestPrefix(std::string_view term) const;
};

// The 333 built-in records, one per line, in record order.
std::string_view UnitDatabaseText();

// The tables as the records give them, read when the program was compiled.
struct BuiltInUnitTables {
  std::span<const std::string_view, kDimensionCount> dimensionNames;
  std::span<const PrefixRecord> prefixes;
  std::span<const UnitRecord> units;
  std::span<const std::int16_t> unitIndex;
  // The units whose factors follow the exchange rate.
  int canCent = -1;
  int canDollar = -1;
  int otherCurrency = -1;
};
const BuiltInUnitTables& BuiltInUnits();

// The built-in tables; CanCent, CanDollar and OtherCurrency take their
// factors from the exchange rate (Canadian dollars per US dollar).
UnitDatabase LoadUnitDatabase(double exchangeRate);

// The exchange rate taken by default, written once: as the screens and the
// help show it (a macro, so that fixed texts can hold it), and the number it
// reads as.
#define TAMBRELL_DEFAULT_RATE "1.344"
inline constexpr std::string_view kDefaultExchangeRateText = TAMBRELL_DEFAULT_RATE;
inline constexpr double kDefaultExchangeRate = exact_decimal::Read(kDefaultExchangeRateText);

}  // namespace tambrell
