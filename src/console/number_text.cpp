// The four number conversions: every number shown or read passes here.
//
// Each layout works in two stages: first the digits (DecimalDigits: sign,
// digit string, decimal exponent, rounded half away from zero), then the
// text. Texts are built in a stack buffer and copied into the result once.
#include "console/number_text.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "console/control_flow.hpp"
#include "console/decimal_digits.hpp"

namespace tambrell {
namespace {

constexpr int kDoubleDigits = 15;  // significant digits shown for a double
constexpr int kSingleDigits = 7;   // ... and for a single

// Not reachable from the engine, which checks every operation; written so
// that a stray infinity or NaN shows instead of crashing.
NumberText NonFiniteNumberText(double value) {
  NumberText text;
  const std::string_view written = std::isnan(value) ? " NAN" : value < 0 ? "-INF" : " INF";
  text.length = written.copy(text.bytes.data(), written.size());
  return text;
}

// Digit `place` of `number` (place 0 is the units, -1 the tenths, ...).
char DigitAt(const DecimalDigits& number, int place) {
  const int index = number.exponent - place;
  return index >= 0 && index < number.count ? number.digits[index] : '0';
}

// The first digit, "." and the remaining digits if there are any, `letter`
// and the exponent (number not zero, sign not written).
char* WriteExponentForm(char* out, const DecimalDigits& number, char letter) {
  *out++ = number.digits[0];
  if (number.count > 1) {
    *out++ = '.';
    for (int i = 1; i < number.count; ++i) *out++ = number.digits[i];
  }
  *out++ = letter;
  return WriteExponent(out, number.exponent);
}

// The digits without exponent: trailing zeros up to the point for an
// integer, otherwise the point among or before the digits, with the leading
// zeros it needs and no "0" before it.
char* WriteFixedForm(char* out, const DecimalDigits& number) {
  const int before_point = number.exponent + 1;
  if (before_point <= 0) {
    *out++ = '.';
    for (int i = before_point; i < 0; ++i) *out++ = '0';
    for (int i = 0; i < number.count; ++i) *out++ = number.digits[i];
  } else {
    for (int place = number.exponent; place >= 0; --place) *out++ = DigitAt(number, place);
    if (before_point < number.count) {
      *out++ = '.';
      for (int i = before_point; i < number.count; ++i) *out++ = number.digits[i];
    }
  }
  return out;
}

// Shortest text form, rule 3: with the rounded value written as D x 10^e, D
// an integer of `digit_count` digits, the fixed form is used when |e| and
// digit_count + e are both at most `precision` (15 or 7).
bool UsesFixedForm(int digit_count, int e, int precision) {
  return (e < 0 ? -e : e) <= precision && digit_count + e <= precision;
}

NumberText DigitsText(const DecimalDigits& number, int precision, char letter) {
  // At most 18 characters in the fixed form, 22 in the exponent form.
  NumberText text;
  char* const start = text.bytes.data();
  char* out = start;
  *out++ = number.negative ? '-' : ' ';
  if (number.IsZero()) {
    *out++ = '0';
  } else if (UsesFixedForm(number.count, number.exponent - (number.count - 1), precision)) {
    out = WriteFixedForm(out, number);
  } else {
    out = WriteExponentForm(out, number, letter);
  }
  text.length = static_cast<std::size_t>(out - start);
  return text;
}

NumberText ShortestTextOf(double value, int precision, char letter) {
  if (!std::isfinite(value)) return NonFiniteNumberText(value);
  return DigitsText(SignificantDigits(value, precision), precision, letter);
}

// The double nearest to the digits, when one correctly rounded operation on
// exact doubles gives it: the digits as an integer (at most 15 of them, so
// exact) times or divided by an exact power of ten. Otherwise nullopt.
std::optional<double> ExactlyReadDigits(const DecimalDigits& number) {
  if (number.IsZero()) return 0.0;
  std::int64_t whole = 0;
  for (int i = 0; i < number.count; ++i) whole = whole * 10 + (number.digits[i] - '0');
  const int scale = number.exponent - (number.count - 1);  // value = whole x 10^scale
  constexpr int kExactPowers = static_cast<int>(std::size(kExactPowersOfTen)) - 1;
  double magnitude;
  if (scale <= 0 && -scale <= kExactPowers) {
    magnitude = static_cast<double>(whole) / kExactPowersOfTen[-scale];
  } else if (scale > 0 && scale <= kExactPowers) {
    magnitude = static_cast<double>(whole) * kExactPowersOfTen[scale];
  } else {
    return std::nullopt;
  }
  return number.negative ? -magnitude : magnitude;
}

// What a digit mask asks for: positions before the point, grouping, sign, decimals.
struct MaskShape {
  int positions = 0;  // before the point: "#", "," and a leading "+"
  bool sign_always = false;
  bool grouping = false;
  bool has_point = false;
  int decimals = 0;
};

MaskShape ReadMask(std::string_view mask) {
  MaskShape shape;
  if (!mask.empty() && mask.front() == '+') {
    shape.sign_always = true;
    ++shape.positions;
    mask.remove_prefix(1);
  }
  for (const char c : mask) {
    if (shape.has_point) {
      if (c == '#') ++shape.decimals;
    } else if (c == '#') {
      ++shape.positions;
    } else if (c == ',') {
      ++shape.positions;
      shape.grouping = true;
    } else if (c == '.') {
      shape.has_point = true;
    }
  }
  return shape;
}

// Up to this many positions beyond the mask the field grows after the "%";
// beyond it the "%" is followed by the exponent form.
constexpr int kMaxExtraPositions = 4;

// The "%" and the exponent form, for numbers far too wide for a mask. We write
// the shortest-text exponent form of the number to 15 digits, without its
// leading blank: "%1.5D+20", "%-1.23456789012346D+15". No point or decimal
// places of the mask follow it.
char* WriteMaskExponentForm(char* out, const DecimalDigits& number) {
  *out++ = '%';
  if (number.negative) *out++ = '-';
  return WriteExponentForm(out, number, 'D');
}

// Writes the masked text into `out` when it fits; returns its length either
// way.
std::size_t WriteMask(std::string_view mask, double value, std::span<char> out) {
  auto copied = [&out](std::string_view text) {
    if (text.size() <= out.size()) text.copy(out.data(), text.size());
    return text.size();
  };
  if (!std::isfinite(value)) return copied(std::isnan(value) ? "%NAN" : value < 0 ? "%-INF" : "%INF");
  const MaskShape shape = ReadMask(mask);

  // Halves are decided on the 15 digits that NumberToText shows.
  const DecimalDigits shown = SignificantDigits(value, kDoubleDigits);
  DecimalDigits number = shown;
  RoundToDecimals(number, shape.decimals);  // a negative rounding to 0 loses its sign

  const char sign = number.negative ? '-' : (shape.sign_always ? '+' : '\0');
  const int sign_length = sign != '\0' ? 1 : 0;
  const int integer_digits = !number.IsZero() && number.exponent >= 0 ? number.exponent + 1 : 0;
  const int separators = shape.grouping && integer_digits > 0 ? (integer_digits - 1) / 3 : 0;
  const bool leading_zero = integer_digits == 0 && shape.positions - sign_length >= 1;
  const int needed = sign_length + integer_digits + separators + (leading_zero ? 1 : 0);

  if (needed - shape.positions > kMaxExtraPositions) {
    char exponentForm[32];
    const char* end = WriteMaskExponentForm(exponentForm, shown);
    return copied(std::string_view(exponentForm, static_cast<std::size_t>(end - exponentForm)));
  }
  const bool overflow = needed > shape.positions;
  const int blanks = overflow ? 0 : shape.positions - needed;
  const int tail = shape.has_point ? 1 + shape.decimals : 0;
  const auto size = static_cast<std::size_t>((overflow ? 1 : 0) + blanks + needed + tail);
  if (size > out.size()) return size;

  char* next = out.data();
  for (int i = 0; i < blanks; ++i) *next++ = ' ';
  if (overflow) *next++ = '%';
  if (sign != '\0') *next++ = sign;
  if (leading_zero) *next++ = '0';
  for (int i = 0; i < integer_digits; ++i) {
    const int place = integer_digits - 1 - i;
    if (i > 0 && shape.grouping && (place + 1) % 3 == 0) *next++ = ',';
    *next++ = DigitAt(number, place);
  }
  if (shape.has_point) {
    *next++ = '.';
    for (int place = -1; place >= -shape.decimals; --place) *next++ = DigitAt(number, place);
  }
  return size;
}

}  // namespace

std::string FormatMask(std::string_view mask, double value) {
  NumberText text;
  const std::size_t size = WriteMask(mask, value, text.bytes);
  if (size <= text.bytes.size()) return std::string(text.bytes.data(), size);
  std::string longer(size, ' ');
  WriteMask(mask, value, longer);
  return longer;
}

NumberText MaskText(std::string_view mask, double value) {
  NumberText text;
  text.length = std::min(WriteMask(mask, value, text.bytes), text.bytes.size());
  return text;
}

std::string FormatScientific(double value) { return std::string(ScientificText(value).view()); }

NumberText ScientificText(double value) {
  if (!std::isfinite(value)) return NonFiniteNumberText(value);
  // Reduced to the nearest IEEE single, denormal singles and zero included
  // (1e-40 gives 9.999 946 E-41, 1e-46 gives zero, which shows no sign).
  // Beyond the top of the single range, where the single would be infinite,
  // the double itself is written in the same layout: 1e39 gives
  // 1.000 000 E+39.
  const bool single_range = std::fabs(value) <= FLT_MAX;
  double reduced = single_range ? static_cast<double>(static_cast<float>(value)) : value;
  if (reduced == 0) reduced = 0;  // no "-0.000 000"
  const DecimalDigits number = SignificantDigits(reduced, kSingleDigits);

  // "-d.ddd ddd E+xx  "; zero has count 0 and exponent 0, so all its digits
  // are "0" and it reads 0.000 000 E+00.
  NumberText text;
  char* const start = text.bytes.data();
  char* out = start;
  if (number.negative) *out++ = '-';
  auto digit = [&number](int i) { return i < number.count ? number.digits[i] : '0'; };
  *out++ = digit(0);
  *out++ = '.';
  for (int i = 1; i <= 3; ++i) *out++ = digit(i);
  *out++ = ' ';
  for (int i = 4; i <= 6; ++i) *out++ = digit(i);
  *out++ = ' ';
  *out++ = 'E';
  out = WriteExponent(out, number.exponent);
  *out++ = ' ';
  *out++ = ' ';
  text.length = static_cast<std::size_t>(out - start);
  return text;
}

std::string NumberToText(double value) { return std::string(ShortestText(value).view()); }

NumberText ShortestText(double value) { return ShortestTextOf(value, kDoubleDigits, 'D'); }

ShortestNumber ShortestTextAndValue(double value) {
  if (!std::isfinite(value)) return ShortestNumber{NonFiniteNumberText(value), std::nullopt};
  const DecimalDigits number = SignificantDigits(value, kDoubleDigits);
  return ShortestNumber{DigitsText(number, kDoubleDigits, 'D'), ExactlyReadDigits(number)};
}

std::string NumberToText(float value) {
  // The double holds the single exactly, so its digits are the single's.
  return std::string(ShortestTextOf(static_cast<double>(value), kSingleDigits, 'E').view());
}

std::string GeneralText(double value, int digits) {
  // The same characters as "%.*g" in the C locale (the standard defines
  // them so), found in a fraction of printf's time.
  char text[40];
  return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

}  // namespace tambrell
