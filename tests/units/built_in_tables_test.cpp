// The unit tables read when the program is compiled hold exactly what the
// records give when they are read at run time, field by field, with the
// program's own number reader (as the tables were once filled at start-up).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/ascii.hpp"
#include "console/number_text.hpp"
#include "units/spelling_text.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

// The records read at run time, into tables of their own.
struct ReadRecords {
  struct Prefix {
    std::string spelling, upper;
    double value;
    int length;
  };
  struct Unit {
    std::string name, upper;
    double factor;
    DimensionVector exponents;
  };
  std::vector<std::string> dimensionNames;
  std::vector<Prefix> prefixes;
  std::vector<Unit> units;
  // Hash slots: each holds the position of a unit in `units`, or -1 when it is empty.
  std::vector<std::int16_t> index;
};

// Hands out the fields of the records strictly in order. Each call uses up one field, so a caller
// has to ask for them in the order they are written, one statement at a time.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  // Skips leading spaces, takes everything up to a comma or line end, and steps over that one
  // separator: " 12, abc\n" gives "12" and then "abc". Trailing spaces stay in the field, and at
  // the end of the text the result is empty. The view points into the text given to the
  // constructor, which must outlive it.
  std::string_view Text() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
    const std::string_view field = text_.substr(start, pos_ - start);
    if (pos_ < text_.size()) ++pos_;
    return field;
  }
  double Number() { return TextToNumber(Text()); }
  // Reads through the same number reader as the factors do; the cast drops any fraction.
  int Integer() { return static_cast<int>(Number()); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

ReadRecords ReadAtRunTime() {
  ReadRecords read;
  // The text holds three bounds, then the prefixes, the dimension names and the units. The loops
  // below must keep this order, since the reader cannot go back.
  FieldReader fields(UnitDatabaseText());
  const int dimensionBound = fields.Integer();
  const int prefixBound = fields.Integer();
  const int unitBound = fields.Integer();
  // The bounds are last indices, not counts, hence <= here and in the loops below: a bound of 8
  // means 9 records.
  for (int i = 0; i <= prefixBound; ++i) {
    ReadRecords::Prefix prefix;
    prefix.spelling = fields.Text();
    prefix.upper = AsciiUpper(prefix.spelling);
    prefix.value = fields.Number();
    prefix.length = fields.Integer();
    read.prefixes.push_back(prefix);
  }
  for (int i = 0; i <= dimensionBound; ++i) read.dimensionNames.emplace_back(fields.Text());
  for (int i = 0; i <= unitBound; ++i) {
    ReadRecords::Unit unit;
    unit.name = fields.Text();
    unit.upper = AsciiUpper(unit.name);
    unit.factor = fields.Number();
    // Each unit carries one exponent for each dimension; reading one too few or too many would
    // shift every field after it.
    for (int j = 0; j <= dimensionBound; ++j) {
      unit.exponents[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(fields.Integer());
    }
    read.units.push_back(unit);
  }
  // The index: open addressing, at most a quarter full, the first unit of a
  // name in each slot.
  std::size_t slots = 16;
  while (slots < 4 * read.units.size()) slots *= 2;
  read.index.assign(slots, -1);
  for (std::size_t i = 0; i < read.units.size(); ++i) {
    // Linear probing: the mask wraps the last slot round to slot 0. The loop has no end condition
    // of its own, but with most slots empty it always reaches a free one or the same name.
    for (std::size_t slot = casefold::UpperHash(read.units[i].upper) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
      if (read.index[slot] < 0) {
        read.index[slot] = static_cast<std::int16_t>(i);
        break;
      }
      // A later unit with the same upper-case name gets no slot, so a lookup finds the first.
      if (read.units[static_cast<std::size_t>(read.index[slot])].upper == read.units[i].upper) break;
    }
  }
  return read;
}

// Comparing bits catches a difference in the last digit and tells 0.0 from -0.0, which == would
// not.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(BuiltInUnitTables, HoldEveryFactorBitForBitAsReadAtRunTime) {
  const ReadRecords read = ReadAtRunTime();
  const BuiltInUnitTables& built = BuiltInUnits();
  // The sizes must agree before the loop, which uses one index for both tables.
  ASSERT_EQ(built.units.size(), read.units.size());
  for (std::size_t i = 0; i < read.units.size(); ++i) {
    EXPECT_EQ(Bits(built.units[i].factor), Bits(read.units[i].factor)) << read.units[i].name;
  }
  ASSERT_EQ(built.prefixes.size(), read.prefixes.size());
  for (std::size_t i = 0; i < read.prefixes.size(); ++i) {
    EXPECT_EQ(Bits(built.prefixes[i].value), Bits(read.prefixes[i].value)) << read.prefixes[i].spelling;
  }
  // The loaded tables: the same, apart from the currencies of the exchange rate.
  const UnitDatabase db = LoadUnitDatabase(kDefaultExchangeRate);
  for (std::size_t i = 0; i < read.units.size(); ++i) {
    const std::string& upper = read.units[i].upper;
    if (upper == "CANCENT" || upper == "CANDOLLAR" || upper == "OTHERCURRENCY") continue;
    EXPECT_EQ(Bits(db.units[i].factor), Bits(read.units[i].factor)) << read.units[i].name;
  }
}

TEST(BuiltInUnitTables, HoldTheNamesExponentsAndLengthsAsReadAtRunTime) {
  const ReadRecords read = ReadAtRunTime();
  const BuiltInUnitTables& built = BuiltInUnits();
  for (std::size_t i = 0; i < read.units.size(); ++i) {
    SCOPED_TRACE(read.units[i].name);
    EXPECT_EQ(built.units[i].name, read.units[i].name);
    EXPECT_EQ(built.units[i].upperName, read.units[i].upper);
    EXPECT_EQ(built.units[i].exponents, read.units[i].exponents);
  }
  for (std::size_t i = 0; i < read.prefixes.size(); ++i) {
    SCOPED_TRACE(read.prefixes[i].spelling);
    EXPECT_EQ(built.prefixes[i].spelling, read.prefixes[i].spelling);
    EXPECT_EQ(built.prefixes[i].upperSpelling, read.prefixes[i].upper);
    EXPECT_EQ(built.prefixes[i].length, read.prefixes[i].length);
  }
  ASSERT_EQ(read.dimensionNames.size(), built.dimensionNames.size());
  for (std::size_t i = 0; i < read.dimensionNames.size(); ++i) {
    EXPECT_EQ(built.dimensionNames[i], read.dimensionNames[i]);
  }
  // Compared slot by slot, so the built-in index must agree in size, hash, probing order and
  // treatment of repeated names, not merely find the same units.
  EXPECT_EQ(std::vector<std::int16_t>(built.unitIndex.begin(), built.unitIndex.end()), read.index);
}

TEST(BuiltInUnitTables, NameTheCurrenciesThatFollowTheExchangeRate) {
  const BuiltInUnitTables& built = BuiltInUnits();
  const struct {
    int index;
    std::string_view name;
  } currencies[] = {{built.canCent, "CanCent"}, {built.canDollar, "CanDollar"}, {built.otherCurrency, "OtherCurrency"}};
  for (const auto& currency : currencies) {
    // A negative index would become a huge one in the cast below, so the test stops here first.
    ASSERT_GE(currency.index, 0);
    EXPECT_EQ(built.units[static_cast<std::size_t>(currency.index)].name, currency.name);
  }
}

}  // namespace
}  // namespace tambrell
