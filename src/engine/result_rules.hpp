// The rules of the result presentation that do not touch the screen: the
// singular or plural form of the target text, and the digits of the answer
// with the recognition of values that are whole, halves or short fractions
// within their last digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/fixed_text.hpp"

namespace tambrell {

// Singular or plural of the first word from `from` on (the last numerator
// term) of the target text for the answer `value`: an "s" is dropped for
// values up to 1, `pluralSuffix` is added otherwise, and a fixed form is
// left alone.
void SettleTargetPlural(std::string& targetText, double value, std::string_view pluralSuffix, bool fixedForm,
                        std::size_t from = 0);

// Targets that begin with HERTZ, LUX, OTHERCURRENC or SIEMEN become that
// single word.
void ApplyTargetFixUps(std::string& targetText);

// Longer than any text of a layout.
inline constexpr std::size_t kLayoutTextCapacity = 48;

struct AnswerLayout {
  // The texts printed after " RESULT: ", in order, each on its own so that
  // the row wraps between them.
  std::array<FixedText<kLayoutTextCapacity>, 4> pieces;
  int pieceCount = 0;
  // The number as shown, without blanks (the reusable absolute answer).
  FixedText<kLayoutTextCapacity> shownNumber;
  // The RESULT row carries the claim of an exact answer.
  bool effectivelyExact = false;
};

// Lays out `value` for the RESULT row. `currency` shows the fraction to four
// places at most. Negative values are laid out by their magnitude and keep
// their sign.
AnswerLayout LayoutAnswer(double value, bool currency);
// The same for a caller that has the shortest text of the magnitude already:
// `magnitudeText` is NumberToText(|value|).
AnswerLayout LayoutAnswer(double value, bool currency, std::string_view magnitudeText);

}  // namespace tambrell
