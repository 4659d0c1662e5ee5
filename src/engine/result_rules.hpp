// The digits of the RESULT row, without the screen: the grouping, the mask,
// and the recognition of values that are whole, halves or short fractions
// within their last digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/fixed_text.hpp"

namespace tambrell {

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

// Lays out `value` for the RESULT row from `magnitudeText`, the shortest
// text of its magnitude (NumberToText(|value|)). `currency` shows the
// fraction to four places at most. Negative values are laid out by their
// magnitude and keep their sign.
AnswerLayout LayoutAnswer(double value, bool currency, std::string_view magnitudeText);

}  // namespace tambrell
