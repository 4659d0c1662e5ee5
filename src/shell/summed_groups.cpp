#include "shell/summed_groups.hpp"

#include <algorithm>

namespace tambrell {
namespace {

constexpr int kCarriedDigits = 15;
// As many significant digits as tell every double apart.
constexpr int kWrittenDigits = 17;

}  // namespace

DecimalValue CarriedValue(double value) {
  const DecimalValue exact = DecimalValue::OfDouble(value);
  if (exact.IsZero()) return exact;
  return exact.RoundedAt(exact.LeadingPlace() - kCarriedDigits + 1);
}

int LongestDigits(std::span<const DecimalValue> values) {
  int longest = 0;
  for (const DecimalValue& value : values) longest = std::max(longest, value.SignificantDigits());
  return longest;
}

std::string SumText(std::span<const DecimalValue> values) {
  DecimalValue sum;
  for (const DecimalValue& value : values) sum = sum.Plus(value);
  if (sum.IsZero()) return "0";
  sum = sum.RoundedAt(sum.LeadingPlace() - kWrittenDigits + 1);
  // Written without an exponent where the digits allow: up to the units place.
  const int precision = std::min(std::max(sum.SignificantDigits(), sum.LeadingPlace() + 1), kWrittenDigits);
  return sum.GeneralText(precision);
}

}  // namespace tambrell
