// Reading the built-in unit records into the unit tables while the program is
// compiled: the names are views of the records (and of an upper-case copy of
// them), the numbers are read to the nearest double, and the name index is
// filled as a lookup would probe it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "console/ascii.hpp"
#include "units/exact_decimal.hpp"
#include "units/spelling_text.hpp"
#include "units/unit_database.hpp"

namespace tambrell::unit_records {

// The records as one sequence of fields. A field ends at a comma or at the
// end of its record (line); blanks before a field are skipped. How many
// fields each step takes is decided by the counts of the first record, not
// by the line ends.
class FieldReader {
 public:
  constexpr explicit FieldReader(std::string_view text) : text_(text) {}

  constexpr std::string_view Text() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
    const std::string_view field = text_.substr(start, pos_ - start);
    if (pos_ < text_.size()) ++pos_;  // the separator
    return field;
  }

  constexpr double Number() { return exact_decimal::Read(Text()); }

  // Counts, lengths and exponents: small whole numbers, signed.
  constexpr int Integer() {
    std::string_view field = Text();
    const bool negative = !field.empty() && field.front() == '-';
    if (negative) field.remove_prefix(1);
    if (field.empty() || field.size() > 4) throw std::logic_error("a bad whole number in the unit records");
    int value = 0;
    for (const char c : field) {
      if (!exact_decimal::IsDigit(c)) throw std::logic_error("a bad whole number in the unit records");
      value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// How many prefixes and units the first record announces (as highest indexes).
struct RecordCounts {
  std::size_t prefixes = 0;
  std::size_t units = 0;
};

constexpr RecordCounts CountsOf(std::string_view records) {
  FieldReader fields(records);
  const int dimensionBound = fields.Integer();
  const int prefixBound = fields.Integer();
  const int unitBound = fields.Integer();
  // The dimension names and exponents are written into arrays of this size.
  if (dimensionBound + 1 != kDimensionCount || prefixBound < 0 || unitBound < 0) {
    throw std::logic_error("the built-in unit records do not have the shape of the tables");
  }
  return {static_cast<std::size_t>(prefixBound + 1), static_cast<std::size_t>(unitBound + 1)};
}

// The records with every letter in upper case, place for place.
template <std::size_t N>
constexpr std::array<char, N> UpperCopy(const char (&text)[N]) {
  std::array<char, N> upper{};
  for (std::size_t i = 0; i < N; ++i) upper[i] = AsciiUpper(text[i]);
  return upper;
}

// The index holds at most a quarter as many names as slots: probe runs stay short.
constexpr std::size_t IndexSlots(std::size_t names) {
  std::size_t slots = 16;
  while (slots < 4 * names) slots *= 2;
  return slots;
}

template <std::size_t Prefixes, std::size_t Units>
struct Tables {
  std::array<std::string_view, kDimensionCount> dimensionNames;
  std::array<PrefixRecord, Prefixes> prefixes;
  std::array<UnitRecord, Units> units;
  std::array<std::int16_t, IndexSlots(Units)> unitIndex;
};

// Reads the records; `upper` is their upper-case copy, which the upper-case
// names view at the places of the names.
template <std::size_t Prefixes, std::size_t Units>
constexpr Tables<Prefixes, Units> Read(std::string_view records, std::string_view upper) {
  static_assert(Units < 0x7FFF, "unit indexes are 16 bits");
  Tables<Prefixes, Units> tables{};
  FieldReader fields(records);
  const auto upperOf = [&](std::string_view field) {
    return upper.substr(static_cast<std::size_t>(field.data() - records.data()), field.size());
  };
  for (int i = 0; i < 3; ++i) fields.Integer();  // the counts

  for (PrefixRecord& prefix : tables.prefixes) {
    prefix.spelling = fields.Text();
    prefix.upperSpelling = upperOf(prefix.spelling);
    prefix.value = fields.Number();
    prefix.length = fields.Integer();
  }
  for (std::string_view& name : tables.dimensionNames) name = fields.Text();
  for (UnitRecord& unit : tables.units) {
    unit.name = fields.Text();
    unit.upperName = upperOf(unit.name);
    unit.factor = fields.Number();
    for (std::int16_t& exponent : unit.exponents) exponent = static_cast<std::int16_t>(fields.Integer());
  }
  if (!fields.Text().empty()) throw std::logic_error("the unit records hold more than their counts say");

  // Units are entered in record order and a name already there is skipped,
  // so each slot names the first unit of its name.
  for (std::int16_t& entry : tables.unitIndex) entry = -1;
  constexpr std::size_t kMask = IndexSlots(Units) - 1;
  for (std::size_t i = 0; i < Units; ++i) {
    for (std::size_t slot = casefold::UpperHash(tables.units[i].upperName) & kMask;; slot = (slot + 1) & kMask) {
      std::int16_t& entry = tables.unitIndex[slot];
      if (entry < 0) {
        entry = static_cast<std::int16_t>(i);
        break;
      }
      if (tables.units[static_cast<std::size_t>(entry)].upperName == tables.units[i].upperName) break;
    }
  }
  return tables;
}

// The index of the one unit with this upper-case name; the compilation stops
// when there is none or more than one.
template <std::size_t Units>
constexpr int SoleUnitNamed(const std::array<UnitRecord, Units>& units, std::string_view upperName) {
  int found = -1;
  for (std::size_t i = 0; i < Units; ++i) {
    if (units[i].upperName != upperName) continue;
    if (found >= 0) throw std::logic_error("a currency unit is held twice in the unit records");
    found = static_cast<int>(i);
  }
  if (found < 0) throw std::logic_error("a currency unit is missing from the unit records");
  return found;
}

}  // namespace tambrell::unit_records
