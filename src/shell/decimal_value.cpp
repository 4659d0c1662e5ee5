/*
 * Does exact arithmetic on non-negative decimals held as a list of digits, lowest first, beside
 * the place of the lowest one. Operations build a result digit by digit and pass it through Trim,
 * which gives equal values one form; comparing, rounding and finding the leading place rely on
 * that form. Operands of different lengths are lined up by place through DigitAt, which the text
 * methods also use to write digits from the top.
 */
#include "shell/decimal_value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tambrell {
namespace {

// The largest steps that keep a digit times the step, plus the carry, well
// inside 64 bits.
constexpr std::uint32_t kTwoToThe28 = std::uint32_t{1} << 28;
// The next power, 6103515625, no longer fits in 32 bits.
constexpr std::uint32_t kFiveToThe13 = 1220703125;

}  // namespace

DecimalValue DecimalValue::OfWhole(std::uint64_t value) {
  DecimalValue result;
  for (; value != 0; value /= 10) result.digits_.push_back(static_cast<std::uint8_t>(value % 10));
  result.Trim();
  return result;
}

DecimalValue DecimalValue::OfDouble(double value) {
  // Infinities and NaN also become zero, so a caller that must tell them apart tests for them
  // first, as MixedAnswerFor does.
  if (value == 0 || !std::isfinite(value)) return {};
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // The fraction is at least 0.5 and below 1 and has at most 53 significant bits, so scaling it by
  // 2^53 gives a whole number with nothing lost.
  DecimalValue result = OfWhole(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
  exponent -= 53;
  // m * 2^-k is m * 5^k / 10^k.
  for (; exponent >= 28; exponent -= 28) result.MultiplySmall(kTwoToThe28);
  // Here 1 to 27 doublings are left, so the shift stays within 32 bits.
  if (exponent > 0) result.MultiplySmall(std::uint32_t{1} << exponent);
  if (exponent < 0) {
    // Added, not assigned, because OfWhole may already have moved trailing zeros of m into the
    // exponent. For 0.5, m is 2^52 and the exponent -53: 2^52 * 5^53 is 5 * 10^52, which ends as
    // the digit 5 at place -1.
    result.exponent_ += exponent;
    // The power of five goes in by steps of 13: for 53, four full steps and then a single 5.
    for (int k = -exponent; k > 0; k -= 13) {
      std::uint32_t power = 1;
      for (int i = 0; i < std::min(k, 13); ++i) power *= 5;
      result.MultiplySmall(k >= 13 ? kFiveToThe13 : power);
    }
  }
  result.Trim();
  return result;
}

// Dropping high zeros leaves the value alone, but each low zero dropped must raise the exponent:
// 500 as 0, 0, 5 at place 0 becomes 5 at place 2. Zero ends as no digits and exponent 0.
void DecimalValue::Trim() {
  while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
  const auto firstNonZero = std::find_if(digits_.begin(), digits_.end(), [](std::uint8_t d) { return d != 0; });
  exponent_ += static_cast<int>(firstNonZero - digits_.begin());
  digits_.erase(digits_.begin(), firstNonZero);
  if (digits_.empty()) exponent_ = 0;
}

// Places outside the stored digits read as 0, on either side, so callers need no bounds check.
int DecimalValue::DigitAt(int place) const {
  const long index = static_cast<long>(place) - exponent_;
  return index >= 0 && index < static_cast<long>(digits_.size()) ? digits_[static_cast<std::size_t>(index)] : 0;
}

void DecimalValue::MultiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint8_t& digit : digits_) {
    const std::uint64_t current = digit * std::uint64_t{factor} + carry;
    digit = static_cast<std::uint8_t>(current % 10);
    carry = current / 10;
  }
  // The carry left after the top digit can hold several digits, so it is written out one by one.
  for (; carry != 0; carry /= 10) digits_.push_back(static_cast<std::uint8_t>(carry % 10));
  Trim();
}

DecimalValue DecimalValue::Times(const DecimalValue& other) const {
  if (IsZero() || other.IsZero()) return {};
  // Column i + j gathers the products for one place, and carries wait until all are summed. For 12
  // * 34 the columns from the lowest are 8, 10, 3, 0, which carry into 408.
  std::vector<std::uint64_t> sums(digits_.size() + other.digits_.size() + 1, 0);
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    for (std::size_t j = 0; j < other.digits_.size(); ++j) sums[i + j] += digits_[i] * other.digits_[j];
  }
  DecimalValue result;
  result.exponent_ = exponent_ + other.exponent_;
  std::uint64_t carry = 0;
  for (const std::uint64_t sum : sums) {
    const std::uint64_t current = sum + carry;
    result.digits_.push_back(static_cast<std::uint8_t>(current % 10));
    carry = current / 10;
  }
  for (; carry != 0; carry /= 10) result.digits_.push_back(static_cast<std::uint8_t>(carry % 10));
  result.Trim();
  return result;
}

DecimalValue DecimalValue::Plus(const DecimalValue& other) const {
  if (IsZero()) return other;
  if (other.IsZero()) return *this;
  DecimalValue result;
  result.exponent_ = std::min(exponent_, other.exponent_);
  // Two digits and a carry make at most 19, so one place above the higher operand takes the last
  // carry, as in 999 + 1.
  const int top = std::max(LeadingPlace(), other.LeadingPlace()) + 1;
  int carry = 0;
  for (int place = result.exponent_; place <= top; ++place) {
    const int sum = DigitAt(place) + other.DigitAt(place) + carry;
    result.digits_.push_back(static_cast<std::uint8_t>(sum % 10));
    carry = sum / 10;
  }
  result.Trim();
  return result;
}

DecimalValue DecimalValue::Minus(const DecimalValue& other) const {
  if (other.IsZero()) return *this;
  DecimalValue result;
  result.exponent_ = std::min(exponent_, other.exponent_);
  int borrow = 0;
  // Stops at this value's own leading place: a borrow left there would be lost, which is why
  // `other` must not be larger. 100 - 1 gives 9, 9, 0 from the lowest, and Trim drops the 0.
  for (int place = result.exponent_; place <= LeadingPlace(); ++place) {
    int difference = DigitAt(place) - other.DigitAt(place) - borrow;
    borrow = difference < 0 ? 1 : 0;
    result.digits_.push_back(static_cast<std::uint8_t>(difference + 10 * borrow));
  }
  result.Trim();
  return result;
}

DecimalValue DecimalValue::WholePart() const {
  if (IsWhole()) return *this;
  DecimalValue result;
  // Below 1 the leading place is negative, so the loop adds nothing and the result is zero.
  for (int place = 0; place <= LeadingPlace(); ++place) result.digits_.push_back(static_cast<std::uint8_t>(DigitAt(place)));
  result.Trim();
  return result;
}

DecimalValue DecimalValue::RoundedAt(int place) const {
  if (IsZero() || exponent_ >= place) return *this;
  DecimalValue kept;
  kept.exponent_ = place;
  for (int at = place; at <= LeadingPlace(); ++at) kept.digits_.push_back(static_cast<std::uint8_t>(DigitAt(at)));
  kept.Trim();
  // The lowest digit is never 0, so digits below the first one dropped
  // exist exactly when the value reaches below it.
  const int firstDropped = DigitAt(place - 1);
  const bool moreBelow = exponent_ < place - 1;
  // An exact half goes to the even neighbour: at place 0, 2.5 stays 2 and 3.5 becomes 4, while
  // 2.51 has more below the 5 and becomes 3.
  const bool up = firstDropped > 5 || (firstDropped == 5 && (moreBelow || DigitAt(place) % 2 == 1));
  if (!up) return kept;
  DecimalValue unit = OfWhole(1);
  unit.exponent_ = place;
  // The carry can lengthen the number, 999.6 becoming 1000, and `kept` may be zero, as when 7 is
  // rounded to tens and gives 10.
  return kept.Plus(unit);
}

int Compare(const DecimalValue& a, const DecimalValue& b) {
  if (a.IsZero() || b.IsZero()) return (a.IsZero() ? 0 : 1) - (b.IsZero() ? 0 : 1);
  // With no zeros at the top, a higher leading place alone decides.
  if (a.LeadingPlace() != b.LeadingPlace()) return a.LeadingPlace() < b.LeadingPlace() ? -1 : 1;
  for (int place = a.LeadingPlace(); place >= std::min(a.exponent_, b.exponent_); --place) {
    const int difference = a.DigitAt(place) - b.DigitAt(place);
    if (difference != 0) return difference < 0 ? -1 : 1;
  }
  return 0;
}

std::string DecimalValue::WholeText() const {
  if (IsZero()) return "0";
  std::string text;
  for (int place = LeadingPlace(); place >= 0; --place) text += static_cast<char>('0' + DigitAt(place));
  return text;
}

std::string DecimalValue::GeneralText(int precision) const {
  if (IsZero()) return "0";
  precision = std::max(precision, 1);
  const DecimalValue shown = RoundedAt(LeadingPlace() - precision + 1);
  // Read again after rounding, which can raise it: 99.96 to three digits is 100, with leading
  // place 2 instead of 1.
  const int leading = shown.LeadingPlace();
  const int last = leading - precision + 1;
  const bool scientific = leading < -4 || leading >= precision;
  // The digits from `from` down to `last`, with a point after place `pointAfter`.
  std::string text;
  // Plain notation starts no lower than place 0, so that 0.0304 gets its zeros before the 3.
  const int from = scientific ? leading : std::max(leading, 0);
  const int pointAfter = scientific ? leading : 0;
  for (int place = from; place >= std::min(last, pointAfter); --place) {
    text += static_cast<char>('0' + shown.DigitAt(place));
    if (place == pointAfter && place > last) text += '.';
  }
  // Zeros are stripped only after a point; without this test 100 would turn into 1.
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (scientific) {
    const int magnitude = std::abs(leading);
    text += std::string(leading < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  }
  return text;
}

}  // namespace tambrell
