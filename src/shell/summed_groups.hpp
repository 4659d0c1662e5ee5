// The sum of a quantity written in groups of a number and units (5 ft 10
// in), so that every digit of it is right. The dialogue converts each group
// to the units of one of them; each value is taken at the digits a double
// carries, and the values are added exactly.
#pragma once

#include <span>
#include <string>

#include "shell/decimal_value.hpp"

namespace tambrell {

// A group's quantity as the dialogue converted it, rounded to the 15
// significant digits that every double carries: the dialogue's own rounding
// error lies beyond them. Only for a finite value of at least zero.
DecimalValue CarriedValue(double value);

// Values of at most this many significant digits are short decimals, which
// unit sizes are defined by (60, 0.9144) and which the 15 digits carried
// show in full: their sum is exact. A value cut at the 15th digit is not.
inline constexpr int kShortDigits = 12;

// The most significant digits of any of the values.
int LongestDigits(std::span<const DecimalValue> values);

// The sum of the values as a number the dialogue reads as written: all its
// digits, up to 17 significant ones.
std::string SumText(std::span<const DecimalValue> values);

}  // namespace tambrell
