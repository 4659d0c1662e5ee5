// The four number conversions: every number the program shows or reads
// passes through them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tambrell {

// A number's text in a buffer of its own, for the paths that print a number
// at once and need no string for it. Every text below fits. (It saves an
// allocation for every number printed, and reading the raw answer's value
// back from these digits saves a second conversion: bench/README.md.)
struct NumberText {
  std::array<char, 32> bytes{};
  std::size_t length = 0;
  // (The bound tells the compiler that a view never reaches past the buffer.)
  std::string_view view() const { return {bytes.data(), length < bytes.size() ? length : bytes.size()}; }
};

// Formats `value` with a digit mask such as "#.#####", "################,.####",
// "+################,.####" or "###,.". A value too wide for the mask gets a
// leading "%" and a wider field; more than 4 positions too wide, "%" and the
// exponent form of NumberToText without its blank ("%1.5D+20").
std::string FormatMask(std::string_view mask, double value);
// The same in a NumberText, for masks of up to 25 characters (the text is
// then at most 31 long).
NumberText MaskText(std::string_view mask, double value);

// The single-precision scientific form "0.000 000 E+#0#  ", e.g.
// "1.234 500 E+03  " (always followed by two blanks).
std::string FormatScientific(double value);
NumberText ScientificText(double value);

// The shortest text of a double (15 significant digits, exponent letter "D"),
// with a leading blank for values >= 0 and "-" for negative ones.
std::string NumberToText(double value);
NumberText ShortestText(double value);
// The shortest text of a double with the double that the text reads back as
// (TextToNumber of it) where that follows from the digits alone; otherwise
// the text has to be read.
struct ShortestNumber {
  NumberText text;
  std::optional<double> readBack;
};
ShortestNumber ShortestTextAndValue(double value);
// The same for a single (7 significant digits, exponent letter "E").
std::string NumberToText(float value);

// The text C's "%.*g" writes for `value` with `digits` significant digits,
// the notation other tools read (0.0254, 1e+17).
std::string GeneralText(double value, int digits);

// Reads the number at the start of `text` (see the rules in the .cpp); a text
// that does not begin with a number reads as 0. A number too large for a
// double raises an Overflow fault.
double TextToNumber(std::string_view text);
// Whether TextToNumber finds a number at the start of `text` at all (a text
// that it reads as 0 for want of digits does not begin with one).
bool BeginsWithNumber(std::string_view text);

}  // namespace tambrell
