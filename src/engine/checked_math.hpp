// Arithmetic of the engine that raises a fault instead of quietly
// producing an infinity or a NaN: IEEE doubles never trap by themselves.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "console/control_flow.hpp"

namespace tambrell::checked {

inline double Divide(double dividend, double divisor) {
  if (divisor == 0) RaiseFault(FaultKind::DivisionByZero);
  const double quotient = dividend / divisor;
  if (!std::isfinite(quotient)) RaiseFault(FaultKind::Overflow);
  return quotient;
}

inline double Finite(double result) {
  if (std::isnan(result)) RaiseFault(FaultKind::Domain);
  if (std::isinf(result)) RaiseFault(FaultKind::Overflow);
  return result;
}

inline double Multiply(double left, double right) { return Finite(left * right); }
inline double Add(double left, double right) { return Finite(left + right); }
inline double Subtract(double left, double right) { return Finite(left - right); }

// std::pow, with 0 to a negative power counted as a division by zero and a
// negative base to a fractional power as undefined.
inline double Power(double base, double exponent) {
  if (exponent == 1 && std::isfinite(base)) return base;  // what std::pow gives, at once
  const double result = std::pow(base, exponent);
  if (std::isnan(result)) RaiseFault(FaultKind::Domain);
  if (std::isinf(result)) RaiseFault(base == 0 ? FaultKind::DivisionByZero : FaultKind::Overflow);
  return result;
}

// Rounded to the nearest 16-bit integer, halves to even (the default
// rounding mode); a value outside the range is a fault.
inline std::int16_t RoundToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) RaiseFault(FaultKind::IntegerRange);
  return static_cast<std::int16_t>(rounded);
}

// Nearest 32-bit integer, halves to even. x - floor(x) is exact for every
// double, so the half is recognised exactly.
inline std::int32_t RoundToInt32(double x) {
  double rounded = std::floor(x);
  const double fraction = x - rounded;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
    RaiseFault(FaultKind::IntegerRange);
  }
  return static_cast<std::int32_t>(rounded);
}

// Both operands rounded to 32-bit integers, the quotient truncated towards zero.
inline double IntegerDivide(double dividend, double divisor) {
  const std::int64_t a = RoundToInt32(dividend);
  const std::int64_t b = RoundToInt32(divisor);
  if (b == 0) RaiseFault(FaultKind::DivisionByZero);
  const std::int64_t quotient = a / b;
  // Only -2147483648 \ -1 leaves the 32-bit range.
  if (quotient > std::numeric_limits<std::int32_t>::max()) RaiseFault(FaultKind::Overflow);
  return static_cast<double>(quotient);
}

// Whether `value` reduced to single precision exceeds 1. Values beyond the
// single range are compared directly, so the reduction never overflows.
inline bool SingleAboveOne(double value) {
  if (value > FLT_MAX) return true;
  if (value < -FLT_MAX) return false;
  return static_cast<float>(value) > 1.0F;
}

}  // namespace tambrell::checked
