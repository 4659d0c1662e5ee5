#include "console/decimal_digits.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tambrell {
namespace {

// The output of std::to_chars in scientific form, "d.ddd...e+XX" or "de+XX".
struct ScientificText {
  const char* text = nullptr;
  int count = 0;     // mantissa digits
  int exponent = 0;  // the decimal exponent after "e"

  // Mantissa digit i, counted from 0 (the point after digit 0 is skipped).
  char Digit(int i) const { return i == 0 ? text[0] : text[i + 1]; }
};

ScientificText ParseScientific(const char* first, const char* last) {
  const char* e = last;
  while (*--e != 'e') {
  }
  ScientificText parsed;
  parsed.text = first;
  parsed.count = e - first == 1 ? 1 : static_cast<int>(e - first - 1);
  int exponent = 0;
  for (const char* p = e + 2; p != last; ++p) exponent = exponent * 10 + (*p - '0');
  parsed.exponent = e[1] == '-' ? -exponent : exponent;
  return parsed;
}

// Keeps the first `keep` (>= 1) digits of `number`, adds one unit in the last
// kept place when `up`, and drops trailing zeros.
void KeepDigits(DecimalDigits& number, int keep, bool up) {
  number.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {  // 99...9 became 100...0
      number.digits[0] = '1';
      number.count = 1;
      ++number.exponent;
    }
  }
  while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
  if (number.count == 0) number.negative = false;
}

void SetZero(DecimalDigits& number) {
  number.count = 0;
  number.exponent = 0;
  number.negative = false;
}

}  // namespace

DecimalDigits SignificantDigits(double value, int significant) {
  DecimalDigits number;
  significant = std::clamp(significant, 1, DecimalDigits::kMaxDigits);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return number;
  number.negative = value < 0;

  // A whole number below 2^53 is its own exact expansion: the digits come
  // straight from the integer, and the digit after the kept ones decides the
  // rounding exactly.
  if (magnitude < 0x1p53 && magnitude == std::floor(magnitude)) {
    char reversed[16];  // 2^53 has 16 digits
    int count = 0;
    for (auto whole = static_cast<std::uint64_t>(magnitude); whole != 0; whole /= 10) {
      reversed[count++] = static_cast<char>('0' + whole % 10);
    }
    const int kept = count < significant ? count : significant;
    for (int i = 0; i < kept; ++i) number.digits[i] = reversed[count - 1 - i];
    number.exponent = count - 1;
    KeepDigits(number, kept, count > significant && reversed[count - 1 - significant] >= '5');
    return number;
  }

  // The shortest text that reads back as `value` (fast) decides nearly
  // always. Let S be that text and v the exact value. If S has at most
  // `significant` digits, v lies within half an ulp of S, far closer than any
  // half-way point of the kept digits, so the digits are those of S. Else the
  // decision turns on the half-way point H next to S, a text of
  // significant + 1 digits ending in 5. H cannot lie strictly between S and v:
  // it would round to v and be shorter (or as short and closer), so to_chars
  // would have chosen it. Hence v lies on the same side of H as S, unless S
  // is H itself; only then is the exact expansion needed. (Both steps need
  // half an ulp to be below half a unit of the 15th digit, which fails for
  // the denormals: they always take the exact expansion.)
  char buffer[32];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  ScientificText text = ParseScientific(buffer, result.ptr);

  char exact[800];  // 768 significant digits hold every double exactly
  if ((text.count == significant + 1 && text.Digit(significant) == '5') || magnitude < DBL_MIN) {
    result = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific,
                           767);
    text = ParseScientific(exact, result.ptr);
  }

  const int kept = text.count < significant ? text.count : significant;
  for (int i = 0; i < kept; ++i) number.digits[i] = text.Digit(i);
  number.exponent = text.exponent;
  KeepDigits(number, kept, text.count > significant && text.Digit(significant) >= '5');
  return number;
}

void RoundToDecimals(DecimalDigits& number, int decimals) {
  // Digits to keep: those down to the place 10^-decimals.
  const int keep = number.exponent + 1 + decimals;
  if (keep >= number.count) return;
  if (keep < 0) {
    SetZero(number);
  } else if (keep == 0) {  // every digit lies below the last place
    if (number.digits[0] >= '5') {
      number.digits[0] = '1';
      number.count = 1;
      ++number.exponent;
    } else {
      SetZero(number);
    }
  } else {
    KeepDigits(number, keep, number.digits[keep] >= '5');
  }
}

char* WriteExponent(char* out, int exponent) {
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace tambrell
