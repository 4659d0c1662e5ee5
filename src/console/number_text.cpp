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

// Blanks that a number may hold after its first character.
constexpr bool IsBlankWithin(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that may continue the digits of a number: a point, an
// exponent letter or more digits.
constexpr bool CouldContinueNumber(char c) {
  switch (c) {
    case '.': case 'E': case 'e': case 'D': case 'd': return true;
    default: return c >= '0' && c <= '9';
  }
}

// 10^0 to 10^15, each exactly a double.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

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

// Reading a number:
// - Blanks, tabs and line feeds before the number are skipped; after its
//   first character blanks, tabs, line feeds and carriage returns are ignored
//   everywhere (also between "&" and "H" and between the digits).
// - "&H" + hexadecimal digits, "&O" or "&" + octal digits: a non-negative
//   integer. Accumulated in a double: exact up to 2^53, and an infinite
//   result is an overflow.
// - Otherwise: [+|-] digits [. digits] [E|D [+|-] digits], letters in either
//   case. There must be at least one mantissa digit ("." and "-" read as 0);
//   an exponent letter without digits is not part of the number ("1e" is 1).
// - Reading stops at the first character that cannot continue the number.
// - The characters are collected into a clean buffer and read by
//   std::from_chars, which gives the correctly rounded double. A magnitude
//   beyond the double range raises an Overflow fault; one below the smallest
//   denormal reads as 0.
double TextToNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n')) ++pos;
  if (pos < text.size() && text[pos] == '\r') return 0;  // not skipped before the number

  // The next character of the number, skipping the blanks inside it.
  auto peek = [&]() -> char {
    while (pos < text.size() && IsBlankWithin(text[pos])) ++pos;
    return pos < text.size() ? text[pos] : '\0';
  };
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };

  // Fast path for the commonest texts, a short plain integer or decimal
  // ("0", "-2", "62", "1.37") that nothing continues, even after blanks.
  // Its digits, at most 15, form an exact integer, and dividing that by the
  // exact power of ten of its decimals is one correctly rounded operation:
  // the double that from_chars gives for the same digits.
  {
    std::size_t end = pos;
    const bool negative = end < text.size() && (text[end] == '-' || text[end] == '+') && text[end++] == '-';
    std::int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    while (end < text.size() && count < kDoubleDigits && is_digit(text[end])) {
      digits = digits * 10 + (text[end++] - '0');
      ++count;
    }
    if (end < text.size() && text[end] == '.') {
      ++end;
      while (end < text.size() && count < kDoubleDigits && is_digit(text[end])) {
        digits = digits * 10 + (text[end++] - '0');
        ++count;
        ++decimals;
      }
    }
    while (end < text.size() && IsBlankWithin(text[end])) ++end;
    if (count > 0 && (end == text.size() || !CouldContinueNumber(text[end]))) {
      const double value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
      return negative ? -value : value;
    }
  }

  if (peek() == '&') {
    ++pos;
    int base = 8;
    const char kind = peek();
    if (kind == 'H' || kind == 'h') {
      base = 16;
      ++pos;
    } else if (kind == 'O' || kind == 'o') {
      ++pos;
    }
    double value = 0;
    for (;;) {
      const char c = peek();
      int digit = -1;
      if (is_digit(c)) {
        digit = c - '0';
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      }
      if (digit < 0 || digit >= base) break;
      value = value * base + digit;
      ++pos;
    }
    if (std::isinf(value)) RaiseFault(FaultKind::Overflow);
    return value;
  }

  // The clean text is never longer than the text read.
  char stack_buffer[256];
  std::string heap_buffer;
  char* const buffer = text.size() <= sizeof stack_buffer
                           ? stack_buffer
                           : (heap_buffer.resize(text.size()), heap_buffer.data());
  char* out = buffer;

  bool negative = false;
  if (const char c = peek(); c == '+' || c == '-') {
    negative = c == '-';
    ++pos;
  }
  int mantissa_digits = 0;
  bool nonzero = false;   // a digit other than 0 has been read
  int leading_place = 0;  // the place (power of ten) of the first such digit
  while (is_digit(peek())) {
    const char c = text[pos++];
    *out++ = c;
    ++mantissa_digits;
    if (nonzero) {
      ++leading_place;
    } else if (c != '0') {
      nonzero = true;
    }
  }
  if (peek() == '.') {
    ++pos;
    *out++ = '.';
    int place = 0;
    while (is_digit(peek())) {
      const char c = text[pos++];
      *out++ = c;
      ++mantissa_digits;
      --place;
      if (!nonzero && c != '0') {
        nonzero = true;
        leading_place = place;
      }
    }
  }
  if (mantissa_digits == 0) return 0;

  int exponent = 0;
  if (const char c = peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++pos;
    bool exponent_negative = false;
    if (const char s = peek(); s == '+' || s == '-') {
      exponent_negative = s == '-';
      ++pos;
    }
    bool exponent_digits = false;
    constexpr int kExponentLimit = 99'999'999;  // far beyond any double; no int overflow
    while (is_digit(peek())) {
      const int digit = text[pos++] - '0';
      exponent = exponent > (kExponentLimit - digit) / 10 ? kExponentLimit : exponent * 10 + digit;
      exponent_digits = true;
    }
    if (exponent_digits) {
      if (exponent_negative) exponent = -exponent;
      *out++ = 'e';
      out = std::to_chars(out, buffer + text.size(), exponent).ptr;
    }
  }

  double value = 0;
  const auto result = std::from_chars(buffer, out, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large, or below the smallest denormal; the digits tell which.
    if (nonzero && leading_place + exponent > 0) RaiseFault(FaultKind::Overflow);
    value = 0;
  } else if (std::isinf(value)) {
    RaiseFault(FaultKind::Overflow);
  }
  return negative ? -value : value;
}

}  // namespace tambrell
