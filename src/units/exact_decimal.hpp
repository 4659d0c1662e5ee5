// Reading a decimal number to the nearest double while the program is
// compiled, so that the unit tables need no reading at start-up. The result is
// the one std::from_chars gives at run time: the digits are kept as an exact
// integer, divided or multiplied by the power of ten in whole-number
// arithmetic, and rounded once, half to even.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tambrell::exact_decimal {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An unsigned integer of a few hundred bits, least significant limb first:
// enough for 40 significant digits shifted past a division by 10^45. Only
// the limbs in use are visited, which keeps the work within what compilers
// allow a constant expression.
class WideInteger {
 public:
  static constexpr int kLimbs = 12;

  constexpr bool IsZero() const { return used_ == 0; }

  constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < used_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Append(static_cast<std::uint32_t>(carry));
    Trim();
  }

  // Divides in place; reports whether a remainder was left.
  constexpr bool Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = used_; i-- > 0;) {
      const std::uint64_t current = remainder << 32 | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return remainder != 0;
  }

  constexpr int BitLength() const {
    if (used_ == 0) return 0;
    int bits = 32 * (used_ - 1);
    for (std::uint32_t top = limbs_[used_ - 1]; top != 0; top >>= 1) ++bits;
    return bits;
  }

  constexpr bool Bit(int place) const { return (limbs_[place / 32] >> (place % 32) & 1) != 0; }

  // True when a bit below `place` is set.
  constexpr bool AnyBitBelow(int place) const {
    for (int i = 0; i < place / 32; ++i) {
      if (limbs_[i] != 0) return true;
    }
    return place % 32 != 0 && (limbs_[place / 32] & ((std::uint32_t{1} << (place % 32)) - 1)) != 0;
  }

  // The bits from `place` up, at most 64 of them: they lie in the limb that
  // holds `place` and the two above it.
  constexpr std::uint64_t BitsFrom(int place) const {
    std::uint64_t bits = 0;
    for (int i = 0; i < 3 && place / 32 + i < used_; ++i) {
      const std::uint64_t limb = limbs_[place / 32 + i];
      const int shift = 32 * i - place % 32;
      if (shift < 0) {
        bits |= limb >> -shift;
      } else if (shift < 64) {
        bits |= limb << shift;
      }
    }
    return bits;
  }

  constexpr void ShiftLeft(int places) {
    for (; places >= 32; places -= 32) {
      Append(0);
      for (int i = used_ - 1; i > 0; --i) limbs_[i] = limbs_[i - 1];
      limbs_[0] = 0;
    }
    if (places > 0) MultiplyAdd(std::uint32_t{1} << places, 0);
  }

 private:
  constexpr void Append(std::uint32_t limb) {
    if (used_ == kLimbs) throw std::logic_error("a number of the unit records is too long");
    limbs_[used_++] = limb;
  }
  constexpr void Trim() {
    while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
  }

  std::uint32_t limbs_[kLimbs] = {};
  int used_ = 0;
};

// The powers of ten that one limb holds, up to 10^9.
constexpr std::uint32_t PowerOfTen(int exponent) {
  std::uint32_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// `mantissa` * 2^exponent, exact for a mantissa below 2^53 and a result in
// the range of normal doubles.
constexpr double Scaled(std::uint64_t mantissa, int exponent) {
  double value = static_cast<double>(mantissa);
  for (; exponent > 0; --exponent) value *= 2;
  for (; exponent < 0; ++exponent) value /= 2;
  return value;
}

// `whole` * 2^exponent rounded to 53 bits, half to even; `inexact` says that
// the true value lies a little above `whole` * 2^exponent.
constexpr double Rounded(const WideInteger& whole, int exponent, bool inexact) {
  const int dropped = whole.BitLength() > 53 ? whole.BitLength() - 53 : 0;
  std::uint64_t mantissa = whole.BitsFrom(dropped);
  if (dropped > 0 && whole.Bit(dropped - 1) &&
      (inexact || whole.AnyBitBelow(dropped - 1) || (mantissa & 1) != 0)) {
    ++mantissa;  // a carry to 2^53 is still exact as a double
  }
  if (exponent + dropped < -1000 || exponent + dropped > 1000) {
    throw std::logic_error("a number of the unit records is out of the range of the tables");
  }
  return Scaled(mantissa, exponent + dropped);
}

// digits [. digits] [E|e|D|d [+|-] digits], as the unit records write their
// numbers. Anything else stops the compilation.
constexpr double Read(std::string_view text) {
  WideInteger digits;
  int decimalExponent = 0;
  int digitCount = 0;
  std::size_t pos = 0;
  bool afterPoint = false;
  // Up to nine digits are gathered in one limb before they join the rest.
  std::uint32_t pending = 0;
  int pendingDigits = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (IsDigit(c)) {
      pending = pending * 10 + static_cast<std::uint32_t>(c - '0');
      ++digitCount;
      if (afterPoint) --decimalExponent;
      if (++pendingDigits == 9) {
        digits.MultiplyAdd(PowerOfTen(9), pending);
        pending = 0;
        pendingDigits = 0;
      }
    } else {
      break;
    }
  }
  digits.MultiplyAdd(PowerOfTen(pendingDigits), pending);
  if (digitCount == 0) throw std::logic_error("a number of the unit records has no digits");
  if (pos < text.size()) {
    const char letter = text[pos++];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
      throw std::logic_error("a number of the unit records is not a decimal");
    }
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    if (pos == text.size()) throw std::logic_error("a number of the unit records has no exponent digits");
    int exponent = 0;
    for (; pos < text.size(); ++pos) {
      if (!IsDigit(text[pos]) || exponent > 1000) throw std::logic_error("a bad exponent in the unit records");
      exponent = exponent * 10 + (text[pos] - '0');
    }
    decimalExponent += negative ? -exponent : exponent;
  }
  if (digits.IsZero()) return 0;

  if (decimalExponent >= 0) {
    for (int left = decimalExponent; left > 0; left -= 9) digits.MultiplyAdd(PowerOfTen(left < 9 ? left : 9), 0);
    return Rounded(digits, 0, false);
  }
  // Enough bits before the division that the quotient keeps 64 of them
  // (10^n < 2^(4n)); the remainders say whether it is exact.
  const int divisions = -decimalExponent;
  const int shift = 64 + 4 * divisions - digits.BitLength();
  if (shift > 0) digits.ShiftLeft(shift);
  bool inexact = false;
  for (int left = divisions; left > 0; left -= 9) {
    if (digits.Divide(PowerOfTen(left < 9 ? left : 9))) inexact = true;
  }
  return Rounded(digits, shift > 0 ? -shift : 0, inexact);
}

}  // namespace tambrell::exact_decimal
