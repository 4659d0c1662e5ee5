// The fourth number conversion: reading a number from a text.
#include "console/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "console/control_flow.hpp"
#include "console/decimal_digits.hpp"

namespace tambrell {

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
// - The characters are collected into a clean text and read by
//   std::from_chars, which gives the correctly rounded double. A magnitude
//   beyond the double range raises an Overflow fault; one below the smallest
//   denormal reads as 0.
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks that a number may hold after its first character.
bool IsBlankWithin(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that may continue the digits of a number: a point, an
// exponent letter or more digits.
bool CouldContinueNumber(char c) {
  switch (c) {
    case '.': case 'E': case 'e': case 'D': case 'd': return true;
    default: return IsDigit(c);
  }
}

// The characters of a number from its first one on, the blanks within it
// passed over.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  // The next character, or '\0' at the end.
  char Peek() {
    while (pos_ < text_.size() && IsBlankWithin(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Skip() { ++pos_; }
  // Takes the next character when it is one of the two given.
  bool TakeEither(char a, char b) {
    const char c = Peek();
    if (c != a && c != b) return false;
    Skip();
    return true;
  }
  // Takes a digit when one comes next; -1 otherwise.
  int TakeDigit() {
    const char c = Peek();
    if (!IsDigit(c)) return -1;
    Skip();
    return c - '0';
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The value of `c` as a digit of base 16, or -1.
int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The digits after "&": "H" and hexadecimal ones, or "O" (or nothing) and
// octal ones.
double ReadRadixInteger(NumberScanner& in) {
  int base = 8;
  if (in.TakeEither('H', 'h')) {
    base = 16;
  } else {
    in.TakeEither('O', 'o');
  }
  double value = 0;
  for (int digit = HexDigitValue(in.Peek()); digit >= 0 && digit < base; digit = HexDigitValue(in.Peek())) {
    value = value * base + digit;
    in.Skip();
  }
  if (std::isinf(value)) RaiseFault(FaultKind::Overflow);
  return value;
}

// A decimal number without its sign, as a clean text for std::from_chars,
// with what tells an overflow from an underflow.
struct CleanDecimal {
  std::string text;  // digits [. digits] [e exponent]
  int mantissaDigits = 0;
  bool nonzero = false;   // a digit other than 0 has been read
  int leadingPlace = 0;   // the place (power of ten) of the first such digit
  int exponent = 0;
};

// The digits before and after the point.
void ReadMantissa(NumberScanner& in, CleanDecimal& number) {
  for (int digit; (digit = in.TakeDigit()) >= 0;) {
    number.text += static_cast<char>('0' + digit);
    ++number.mantissaDigits;
    if (number.nonzero) {
      ++number.leadingPlace;
    } else if (digit != 0) {
      number.nonzero = true;
    }
  }
  if (in.Peek() != '.') return;
  in.Skip();
  number.text += '.';
  for (int digit, place = -1; (digit = in.TakeDigit()) >= 0; --place) {
    number.text += static_cast<char>('0' + digit);
    ++number.mantissaDigits;
    if (!number.nonzero && digit != 0) {
      number.nonzero = true;
      number.leadingPlace = place;
    }
  }
}

// The exponent after "E" or "D", if any; a letter without digits adds nothing.
void ReadExponent(NumberScanner& in, CleanDecimal& number) {
  if (!in.TakeEither('E', 'e') && !in.TakeEither('D', 'd')) return;
  bool negative = false;
  if (const char s = in.Peek(); s == '+' || s == '-') {
    negative = s == '-';
    in.Skip();
  }
  bool hasDigits = false;
  int exponent = 0;
  constexpr int kExponentLimit = 99'999'999;  // far beyond any double; no int overflow
  for (int digit; (digit = in.TakeDigit()) >= 0; hasDigits = true) {
    exponent = exponent > (kExponentLimit - digit) / 10 ? kExponentLimit : exponent * 10 + digit;
  }
  if (!hasDigits) return;
  number.exponent = negative ? -exponent : exponent;
  number.text += 'e';
  number.text += std::to_string(number.exponent);
}

double ValueOf(const CleanDecimal& number) {
  double value = 0;
  const auto result = std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large, or below the smallest denormal; the digits tell which.
    if (number.nonzero && number.leadingPlace + number.exponent > 0) RaiseFault(FaultKind::Overflow);
    return 0;
  }
  if (std::isinf(value)) RaiseFault(FaultKind::Overflow);
  return value;
}

// The commonest texts, a plain integer or decimal of at most 15 digits that
// nothing continues, even after blanks ("0", "-2", "62", "1.37 FEET"): the
// digits form an exact integer, and dividing it by the exact power of ten of
// its decimals is one correctly rounded operation, so the value is the one
// the general reader gives. (This road spares the commonest numbers the
// general reader's scan and rounding: bench/README.md.)
std::optional<double> ReadShortDecimal(std::string_view text) {
  constexpr int kMostDigits = 15;  // any 15 digits form an integer below 2^53
  static_assert(std::size(kExactPowersOfTen) == kMostDigits + 1);
  std::size_t end = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    end = 1;
  }
  std::int64_t digits = 0;
  int count = 0;
  int decimals = 0;
  auto read_digits = [&](bool after_point) {
    while (end < text.size() && count < kMostDigits && IsDigit(text[end])) {
      digits = digits * 10 + (text[end++] - '0');
      ++count;
      if (after_point) ++decimals;
    }
  };
  read_digits(false);
  if (end < text.size() && text[end] == '.') {
    ++end;
    read_digits(true);
  }
  while (end < text.size() && IsBlankWithin(text[end])) ++end;
  if (count == 0 || (end < text.size() && CouldContinueNumber(text[end]))) return std::nullopt;
  const double value = static_cast<double>(digits) / kExactPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

namespace {

// The text from the first character a number may begin with.
std::string_view FromNumberStart(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && (text[first] == ' ' || text[first] == '\t' || text[first] == '\n')) ++first;
  return text.substr(first);
}

}  // namespace

bool BeginsWithNumber(std::string_view text) {
  text = FromNumberStart(text);
  if (!text.empty() && text[0] == '\r') return false;
  NumberScanner in(text);
  if (in.Peek() == '&') return true;
  if (const char c = in.Peek(); c == '+' || c == '-') in.Skip();
  if (in.Peek() == '.') in.Skip();
  return in.TakeDigit() >= 0;
}

double TextToNumber(std::string_view text) {
  text = FromNumberStart(text);
  if (!text.empty() && text[0] == '\r') return 0;  // not skipped before the number
  if (const std::optional<double> value = ReadShortDecimal(text)) return *value;
  NumberScanner in(text);
  if (in.Peek() == '&') {
    in.Skip();
    return ReadRadixInteger(in);
  }
  bool negative = false;
  if (const char c = in.Peek(); c == '+' || c == '-') {
    negative = c == '-';
    in.Skip();
  }
  CleanDecimal number;
  ReadMantissa(in, number);
  if (number.mantissaDigits == 0) return 0;
  ReadExponent(in, number);
  const double magnitude = ValueOf(number);
  return negative ? -magnitude : magnitude;
}

}  // namespace tambrell
