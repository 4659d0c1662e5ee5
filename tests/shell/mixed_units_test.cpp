// Mixed parts against exact arithmetic: for many random quantities and unit
// lists, every whole part is whole and below one of the unit before, the
// parts add up to the quantity within half the finest digit shown, and the
// last part is the exact rest correctly rounded to that digit.
#include "shell/mixed_units.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tambrell {
namespace {

// A non-negative whole number of any size, least significant limb first;
// only what the checks below need.
class Whole {
 public:
  explicit Whole(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }
  bool IsZero() const { return limbs_.empty(); }
  // `factor` is below 2^32.
  Whole& Times(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      carry += limb * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    for (; carry != 0; carry >>= 32) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
    return *this;
  }
  Whole& TimesPowerOfTen(int exponent) {
    for (int i = 0; i < exponent; ++i) Times(10);
    return *this;
  }
  Whole& ShiftedLeft(int bits) {
    for (; bits >= 32; bits -= 32) limbs_.insert(limbs_.begin(), 0);
    if (bits > 0) Times(std::uint64_t{1} << bits);
    Trim();
    return *this;
  }
  Whole ShiftedRight(int bits) const {
    Whole result = *this;
    for (; bits >= 32 && !result.limbs_.empty(); bits -= 32) result.limbs_.erase(result.limbs_.begin());
    if (bits > 0) {
      for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
        const std::uint64_t high = i + 1 < result.limbs_.size() ? result.limbs_[i + 1] : 0;
        result.limbs_[i] = static_cast<std::uint32_t>((result.limbs_[i] | high << 32) >> bits);
      }
    }
    result.Trim();
    return result;
  }
  Whole Plus(const Whole& other) const {
    Whole sum;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(limbs_.size(), other.limbs_.size()) || carry != 0; ++i) {
      carry += std::uint64_t{Limb(i)} + other.Limb(i);
      sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
      carry >>= 32;
    }
    sum.Trim();
    return sum;
  }
  // The difference, whichever is larger.
  Whole Distance(const Whole& other) const {
    const Whole& big = Compare(*this, other) >= 0 ? *this : other;
    const Whole& small = &big == this ? other : *this;
    Whole difference;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < big.limbs_.size(); ++i) {
      std::int64_t value = std::int64_t{big.Limb(i)} - small.Limb(i) - borrow;
      borrow = value < 0 ? 1 : 0;
      difference.limbs_.push_back(static_cast<std::uint32_t>(value + (borrow << 32)));
    }
    difference.Trim();
    return difference;
  }
  friend int Compare(const Whole& a, const Whole& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

Whole PowerOfTen(int exponent) { return Whole(1).TimesPowerOfTen(exponent); }

// A number as written (3.36, 4.5e-09, 12): digits * 10^exponent.
struct Written {
  bool negative = false;
  Whole digits;
  int exponent = 0;
};

Written Read(const std::string& text) {
  Written written;
  std::size_t at = 0;
  if (text[at] == '-') {
    written.negative = true;
    ++at;
  }
  bool afterPoint = false;
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') {
      afterPoint = true;
      continue;
    }
    written.digits.Times(10);
    written.digits = written.digits.Plus(Whole(static_cast<std::uint64_t>(text[at] - '0')));
    if (afterPoint) --written.exponent;
  }
  if (at < text.size()) written.exponent += std::atoi(text.c_str() + at + 1);
  return written;
}

// The place of the last digit written (trailing zeros of a whole number
// written in full count as digits).
int LastPlace(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::size_t e = text.find('e');
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const std::size_t end = e == std::string::npos ? text.size() : e;
  return exponent - (point == std::string::npos ? 0 : static_cast<int>(end - point - 1));
}

// The place of the leading digit of numerator / 2^shift, not zero.
int LeadingPlace(const Whole& numerator, int shift) {
  int place = 0;
  Whole scaled = numerator;
  Whole bound = Whole(1).ShiftedLeft(shift);
  // numerator / 2^shift >= 10^place, stepping the side that needs it.
  for (; Compare(scaled, bound) < 0; --place) scaled.Times(10);
  for (; Compare(scaled, Whole(bound).Times(10)) >= 0; ++place) bound.Times(10);
  return place;
}

// |a / 2^shift - b * 10^exponent| <= 10^place / 2, in whole numbers.
bool WithinHalfOf(const Whole& a, int shift, const Written& b, int place) {
  const int scale = std::max({0, -b.exponent, -place});
  const Whole left = Whole(a).Times(2).TimesPowerOfTen(scale);
  const Whole right = Whole(b.digits).TimesPowerOfTen(b.exponent + scale).ShiftedLeft(shift + 1);
  const Whole half = PowerOfTen(place + scale).ShiftedLeft(shift);
  return Compare(left.Distance(right), half) <= 0;
}

struct UnitList {
  const char* name;
  std::vector<std::uint64_t> perPrevious;  // from the second unit
};

const UnitList kUnitLists[] = {
    {"miles;yards;feet;inches", {1760, 3, 12}},
    {"feet;inches", {12}},
    {"days;hours;minutes;seconds", {24, 60, 60}},
    {"stones;pounds;ounces", {14, 16}},
    {"gallons;quarts;pints;gills", {4, 2, 4}},
    {"degrees;arcminutes;arcseconds", {60, 60}},
    {"dollars;cents", {100}},
    {"kilometres;metres;millimetres", {1000, 1000}},
};

std::vector<MixedUnit> UnitsFor(double quantity, const UnitList& list) {
  std::vector<MixedUnit> units(list.perPrevious.size() + 1);
  units[0].quantity = quantity;
  for (std::size_t k = 1; k < units.size(); ++k) {
    // A whole-number size as the unit records may give it, off by an ulp.
    units[k].perPrevious = std::nextafter(static_cast<double>(list.perPrevious[k - 1]), k % 2 == 0 ? 0.0 : 1e9);
    units[k].singular = "One" + std::to_string(k);
    units[k].plural = "Many" + std::to_string(k);
  }
  return units;
}

// Checks one answer against the exact parts of `quantity`.
void ExpectExactParts(double quantity, const UnitList& list, int digits) {
  SCOPED_TRACE(std::string(list.name) + " " + std::to_string(digits) + " digits, quantity " +
               [&] { char text[40]; std::snprintf(text, sizeof text, "%.17g", quantity); return std::string(text); }());
  const MixedAnswer answer = MixedAnswerFor(UnitsFor(quantity, list), digits, true);
  ASSERT_FALSE(answer.failure);
  ASSERT_EQ(answer.parts.size(), list.perPrevious.size() + 1);

  // quantity = mantissa * 2^exponent; everything below is over 2^shift.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(quantity), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  const int shift = std::max(0, -exponent);
  const Whole exact = Whole(mantissa).ShiftedLeft(exponent + shift);

  std::uint64_t lastPerFirst = 1;
  for (const std::uint64_t size : list.perPrevious) lastPerFirst *= size;
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", std::fabs(quantity));
  const int quantityLeading = std::atoi(std::strchr(text, 'e') + 1);
  int finest = quantityLeading - 14 + static_cast<int>(std::to_string(lastPerFirst).size()) - 1;

  // The exact whole parts and the rest in the last unit.
  Whole rest = exact;
  Whole total;  // the whole parts shown, in the last unit
  std::uint64_t lastPerUnit = lastPerFirst;
  for (std::size_t k = 0; k + 1 < answer.parts.size(); ++k) {
    if (k > 0) {
      rest.Times(list.perPrevious[k - 1]);
      lastPerUnit /= list.perPrevious[k - 1];
    }
    const Written shown = Read(answer.parts[k]);
    EXPECT_GE(shown.exponent, 0) << answer.parts[k];
    EXPECT_EQ(answer.parts[k].find_first_of(".e"), std::string::npos) << "a whole part written in full";
    EXPECT_EQ(shown.negative, quantity < 0 && !shown.digits.IsZero());
    if (k > 0) {
      EXPECT_LT(Compare(shown.digits, Whole(list.perPrevious[k - 1])), 0) << answer.parts[k];
    }
    const Whole whole = rest.ShiftedRight(shift);
    rest = rest.Distance(Whole(whole).ShiftedLeft(shift));
    total = total.Plus(Whole(shown.digits).Times(lastPerUnit));
  }
  rest.Times(list.perPrevious.back());

  const std::string& lastText = answer.parts.back();
  const Written last = Read(lastText);
  EXPECT_EQ(last.negative, quantity < 0 && !last.digits.IsZero());
  if (!rest.IsZero()) finest = std::max(finest, LeadingPlace(rest, shift) - digits + 1);
  if (!last.digits.IsZero()) {
    EXPECT_GE(LastPlace(lastText), finest) << lastText << ": a digit finer than the quantity carries";
  }
  // The exact rest rounded to the finest digit, unless it came to one of
  // the unit before and was carried.
  const bool carried = last.digits.IsZero() && !WithinHalfOf(rest, shift, last, finest);
  if (!carried) {
    EXPECT_TRUE(WithinHalfOf(rest, shift, last, finest)) << lastText;
  } else {
    const Written oneBefore{false, Whole(list.perPrevious.back()), 0};
    EXPECT_TRUE(WithinHalfOf(rest, shift, oneBefore, finest)) << "carried a rest short of one of the unit before";
  }
  // Altogether, within half the finest digit of the quantity.
  Written sum{false, Whole(total).TimesPowerOfTen(std::max(0, -last.exponent)), std::min(0, last.exponent)};
  sum.digits = sum.digits.Plus(Whole(last.digits).TimesPowerOfTen(last.exponent - sum.exponent));
  EXPECT_TRUE(WithinHalfOf(Whole(exact).Times(lastPerFirst), shift, sum, finest)) << answer.line;
}

TEST(MixedParts, AgreeWithExactArithmeticForRandomQuantities) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> mantissa(1, 10);
  const int digitChoices[] = {15, 15, 15, 17, 6, 3, 1};
  for (int round = 0; round < 3000; ++round) {
    const UnitList& list = kUnitLists[random() % std::size(kUnitLists)];
    const int digits = digitChoices[random() % std::size(digitChoices)];
    std::uint64_t lastPerFirst = 1;
    for (const std::uint64_t size : list.perPrevious) lastPerFirst *= size;
    double quantity = 0;
    switch (round % 4) {
      case 0:  // ordinary
        quantity = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 12) - 3);
        break;
      case 1:  // tiny
        quantity = mantissa(random) * std::pow(10.0, -static_cast<int>(random() % 300) - 5);
        break;
      case 2: {  // a whole number of the first unit and a hair
        const double whole = static_cast<double>(random() % 100000);
        const double hair = std::pow(10.0, -static_cast<int>(random() % 14) - 1) / static_cast<double>(lastPerFirst);
        quantity = random() % 2 == 0 ? whole + hair : std::max(0.0, whole - hair);
        break;
      }
      case 3:  // just below or above a whole number of it
        quantity = std::nextafter(static_cast<double>(random() % 100000 + 1), random() % 2 == 0 ? 0.0 : 1e9);
        break;
    }
    if (random() % 3 == 0) quantity = -quantity;
    ExpectExactParts(quantity, list, digits);
    if (HasFailure()) return;
  }
}

TEST(MixedParts, AHugeQuantityIsWholeInTheFirstUnit) {
  for (const double quantity : {3.966792e71, 1e16, 9007199254740993.0 * 2, -1e300}) {
    const MixedAnswer answer = MixedAnswerFor(UnitsFor(quantity, kUnitLists[3]), 15, true);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.15g", quantity);
    EXPECT_EQ(answer.line, std::string(expected) + ";0;0");
  }
  // Up to 2^53 every whole number is written in full, whatever the digits.
  EXPECT_EQ(MixedAnswerFor(UnitsFor(9007199254740992.0, kUnitLists[1]), 3, true).line, "9007199254740992;0");
  EXPECT_EQ(MixedAnswerFor(UnitsFor(12345678.5, kUnitLists[1]), 1, true).line, "12345678;6");
}

TEST(MixedParts, ASizeOutOfTheRangeOfNumbersIsAFailure) {
  for (const double size : {0.0, 1e-310, HUGE_VAL}) {
    std::vector<MixedUnit> units = UnitsFor(5, kUnitLists[1]);
    units[0].singular = "Foot";
    units[1].plural = "Inches";
    units[1].perPrevious = size;
    const MixedAnswer answer = MixedAnswerFor(units, 15, false);
    ASSERT_TRUE(answer.failure);
    EXPECT_EQ(*answer.failure, "1 Foot in Inches is out of the range of numbers");
  }
}

TEST(MixedParts, NamesTheCountsOneAndOthers) {
  std::vector<MixedUnit> units = UnitsFor(-1.5, kUnitLists[1]);
  units[0].singular = "Foot";
  units[0].plural = "Feet";
  units[1].singular = "Inch";
  units[1].plural = "Inches";
  EXPECT_EQ(MixedAnswerFor(units, 15, false).line, "-1 Foot + -6 Inches");
  units[0].quantity = 2 + 1.0 / 12;
  EXPECT_EQ(MixedAnswerFor(units, 15, false).line, "2 Feet + 1 Inch");
  units[0].quantity = 0;
  EXPECT_EQ(MixedAnswerFor(units, 15, false).line, "0 Feet + 0 Inches");
}

}  // namespace
}  // namespace tambrell
