// Arithmetic of the unit engine that raises a fault instead of quietly
// producing an infinity or a NaN: IEEE doubles never trap by themselves.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "console/control_flow.hpp"

namespace tambrell::unitmath {

inline double Divide(double dividend, double divisor) {
  if (divisor == 0) RaiseFault(FaultKind::DivisionByZero);
  const double quotient = dividend / divisor;
  if (!std::isfinite(quotient)) RaiseFault(FaultKind::Overflow);
  return quotient;
}

inline double Multiply(double left, double right) {
  const double product = left * right;
  if (!std::isfinite(product)) RaiseFault(FaultKind::Overflow);
  return product;
}

// std::pow, with 0 to a negative power counted as a division by zero and a
// negative base to a fractional power as undefined.
inline double Power(double base, double exponent) {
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

// Whether `value` reduced to single precision exceeds 1. Values beyond the
// single range are compared directly, so the reduction never overflows.
inline bool SingleAboveOne(double value) {
  if (value > FLT_MAX) return true;
  if (value < -FLT_MAX) return false;
  return static_cast<float>(value) > 1.0F;
}

}  // namespace tambrell::unitmath
