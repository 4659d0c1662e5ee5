// The first stage of every number layout: a finite double as a sign, a digit
// string and a decimal exponent, rounded half away from zero.
//
// std::to_chars rounds ties to even, so it is asked for more digits (its
// shortest round-trip text, or in rare cases the exact expansion) and the
// digit string is rounded here. The decision is that of the exact decimal
// expansion of the double (see the .cpp for why the shortest text suffices).
#pragma once

namespace tambrell {

// 10^0 to 10^15, each exactly a double: a whole number of at most 15 digits
// divided or multiplied by one of them is one correctly rounded operation.
inline constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

struct DecimalDigits {
  static constexpr int kMaxDigits = 15;

  bool negative = false;  // never set for zero
  int count = 0;          // digits in use; 0 means the value is zero
  int exponent = 0;       // value = d1.d2d3...dn x 10^exponent
  char digits[kMaxDigits] = {};  // '1'..'9' first, no trailing '0'

  bool IsZero() const { return count == 0; }
};

// `value` (finite) rounded half away from zero to `significant` digits
// (1 to DecimalDigits::kMaxDigits; beyond 15 the shortest text of a double
// would no longer decide), trailing zeros dropped.
DecimalDigits SignificantDigits(double value, int significant);

// Rounds `number` half away from zero to `decimals` places after the point
// (decimals >= 0). A number that rounds to zero becomes zero, without sign.
void RoundToDecimals(DecimalDigits& number, int decimals);

// Writes the exponent sign ("+" or "-") and at least two digits (three when
// the exponent is 100 or more) at `out`; returns the end.
char* WriteExponent(char* out, int exponent);

}  // namespace tambrell
