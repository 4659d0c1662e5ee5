#include "console/decimal_digits.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Kept for speed: the digits of normal doubles straight from exact integer
// arithmetic, with no text made and read on the way, in place of the
// shortest-text road alone (bench/README.md).
// Unsigned 128-bit arithmetic (a GCC and Clang extension).
__extension__ using Wide = unsigned __int128;

// 10^0 to 10^38, the powers that fit in 128 bits.
constexpr auto kWidePowersOfTen = [] {
  std::array<Wide, 39> powers{};
  Wide power = 1;
  for (auto& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

int BitWidth(Wide x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// The first `significant` digits of m x 2^q (m > 0) for the decimal
// exponent `e`, with the rest rounded half away from zero, computed exactly
// in integers: the value times 10^(significant - 1 - e) is split into its
// whole part and the remainder. Gives 0 when the numbers do not fit.
std::uint64_t ScaledDigits(std::uint64_t m, int q, int e, int significant) {
  const int p = significant - 1 - e;  // the power of ten to scale by
  Wide numerator = m;
  Wide denominator = 1;
  int shift = 0;  // the denominator's power of two, when it is one
  if (p >= 0) {
    if (p >= static_cast<int>(kWidePowersOfTen.size()) || BitWidth(numerator) + BitWidth(kWidePowersOfTen[p]) > 127) return 0;
    numerator *= kWidePowersOfTen[static_cast<std::size_t>(p)];
  } else {
    if (-p >= static_cast<int>(kWidePowersOfTen.size())) return 0;
    denominator = kWidePowersOfTen[static_cast<std::size_t>(-p)];
  }
  if (q >= 0) {
    if (BitWidth(numerator) + q > 127) return 0;
    numerator <<= q;
  } else if (denominator == 1) {
    if (-q > 126) return 0;
    shift = -q;
  } else {
    if (BitWidth(denominator) - q > 127) return 0;
    denominator <<= -q;
  }
  Wide whole;
  bool up;
  if (shift > 0) {
    whole = numerator >> shift;
    const Wide remainder = numerator & ((Wide{1} << shift) - 1);
    up = remainder >= (Wide{1} << (shift - 1));
  } else {
    whole = numerator / denominator;
    const Wide remainder = numerator % denominator;
    up = remainder >= denominator - remainder;
  }
  return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

// SignificantDigits for a normal double, exactly and without a text form;
// false when the numbers involved do not fit in 128 bits (the largest and
// smallest magnitudes).
bool ExactDigits(double magnitude, int significant, DecimalDigits& number) {
  // A normal double is m x 2^q with m of 53 bits, the leading one implied.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
  // v lies in [2^(q+52), 2^(q+53)), so floor(log10(v)) is floor((q + 52)
  // log10(2)) or one more; (k x 78913) >> 18 is floor(k log10(2)) for every
  // binary exponent k of a double.
  int e = ((q + 52) * 78913) >> 18;
  const auto limit = static_cast<std::uint64_t>(kWidePowersOfTen[static_cast<std::size_t>(significant)]);
  std::uint64_t digits = ScaledDigits(m, q, e, significant);
  if (digits == 0) return false;
  if (digits > limit) {  // e was one too small
    ++e;
    digits = ScaledDigits(m, q, e, significant);
    if (digits == 0) return false;
  }
  if (digits == limit) {  // 99...9 rounded up
    digits /= 10;
    ++e;
  }
  // Exactly `significant` digits, written from the last, two at a time.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  int i = significant;
  for (; i >= 2; i -= 2) {
    std::memcpy(number.digits + i - 2, kPairs + 2 * (digits % 100), 2);
    digits /= 100;
  }
  if (i == 1) number.digits[0] = static_cast<char>('0' + digits);
  number.exponent = e;
  KeepDigits(number, significant, false);
  return true;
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

  if (magnitude >= DBL_MIN && ExactDigits(magnitude, significant, number)) return number;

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
