// Exact non-negative decimal numbers: every double is one, and so is every
// product, difference, whole part and decimal rounding of them, so the parts
// of a mixed answer can be worked out without a rounding error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tambrell {

class DecimalValue {
 public:
  DecimalValue() = default;
  // The exact value of a finite double, without its sign.
  static DecimalValue OfDouble(double value);
  static DecimalValue OfWhole(std::uint64_t value);

  bool IsZero() const { return digits_.empty(); }
  bool IsWhole() const { return exponent_ >= 0 || IsZero(); }
  // The place of the leading digit (2 for 345.6); only for a value not zero.
  int LeadingPlace() const { return exponent_ + static_cast<int>(digits_.size()) - 1; }
  // The digits from the leading one to the last that is not zero (3 for 0.0304).
  int SignificantDigits() const { return static_cast<int>(digits_.size()); }

  DecimalValue Times(const DecimalValue& other) const;
  // This less `other`, which is not larger.
  DecimalValue Minus(const DecimalValue& other) const;
  DecimalValue Plus(const DecimalValue& other) const;
  DecimalValue WholePart() const;
  // Rounded to a multiple of 10^place, half to even.
  DecimalValue RoundedAt(int place) const;
  friend int Compare(const DecimalValue& a, const DecimalValue& b);
  friend bool operator==(const DecimalValue& a, const DecimalValue& b) { return Compare(a, b) == 0; }

  // The digits of a whole value (0 for zero).
  std::string WholeText() const;
  // As C's %g writes it with `precision` significant digits, for a value
  // whose digits end at or above the last of them.
  std::string GeneralText(int precision) const;

 private:
  void Trim();
  int DigitAt(int place) const;
  void MultiplySmall(std::uint32_t factor);

  std::vector<std::uint8_t> digits_;  // least significant first, no zeros at either end
  int exponent_ = 0;                  // the place of digits_[0]
};

}  // namespace tambrell
