#include "engine/result_rules.hpp"

#include <algorithm>
#include <cmath>

#include "console/ascii.hpp"
#include "console/number_text.hpp"

namespace tambrell {
namespace {

// ---------------------------------------------------------------------------
// Digits of the answer

enum class Rounding {
  FloorKeepText,  // the integer part is the floor; its text stays
  FloorToWhole,   // the answer becomes its floor
  UpToWhole,      // the answer becomes its floor + 1
  Half,           // the fraction becomes .5
};

struct RoundingRule {
  std::string_view fractionStart;
  bool needsIntegerPart;  // holds only when the integer part is not 0
  Rounding rounding;
};

// Tried in order on the fraction text of a fixed-form answer; the first that
// holds applies. A value within its last digits of a whole number or a half
// is shown as one, with the claim.
constexpr std::array<RoundingRule, 5> kRoundingRules{{
    {".000000000000", true, Rounding::FloorKeepText},
    {".00000", false, Rounding::FloorToWhole},
    {".999", false, Rounding::UpToWhole},
    {".5000", false, Rounding::Half},
    {".4999", false, Rounding::Half},
}};

// Shortest texts of at most 9 characters between these bounds are exact.
constexpr double kExactBelow = 1e16;
constexpr double kExactAbove = 1e-16;
constexpr std::size_t kShortRawText = 9;
// Integer and fraction texts of at most this many characters together are
// exact (every fixed-form answer of 1 or more).
constexpr std::size_t kExactDigitsText = 17;
// Integer texts longer than this get a mask of 21 positions after a blank.
constexpr std::size_t kWidestMaskedInteger = 17;
// Answers between this bound and 1 are shown without a digit mask.
constexpr double kMaskBelowOneBound = 1e-14;

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The working texts of a layout: no number text comes near this length.
using LayoutText = FixedText<kLayoutTextCapacity>;

LayoutText WithoutBlanks(std::string_view text) {
  LayoutText result(text);
  result.erase_from(0, ' ');
  return result;
}

// The fraction text in groups of three digits after the point and the first
// digit (".577 777 777 78"), trailing blanks removed. Characters past the
// 25th are dropped; no answer has that many.
LayoutText GroupFraction(std::string_view fraction) {
  // Built in a buffer, so that the string is made once, without the blanks
  // of the groups beyond the fraction.
  char grouped[4 + 7 * 4];
  std::size_t length = fraction.copy(grouped, 4);
  for (std::size_t start = 4; start < 25; start += 3) {
    grouped[length++] = ' ';
    if (start < fraction.size()) length += fraction.copy(grouped + length, 3, start);
  }
  while (length > 0 && grouped[length - 1] == ' ') --length;
  return LayoutText(std::string_view(grouped, length));
}

// A money fraction: rounded to four places, halves to even, in shortest
// form (".5778"; "0" when it rounds to nothing).
LayoutText CurrencyFraction(std::string_view fraction) {
  const double tenThousandths = std::nearbyint(TextToNumber(fraction) * 10000);
  return LayoutText(ShortestText(tenThousandths / 10000).view().substr(1));
}

bool HasNonZeroDigit(std::string_view text) {
  for (const char c : text) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// The digit mask for an integer text of `length` characters: one "#" per
// character and one more per group separator.
LayoutText IntegerMask(std::size_t length) {
  std::size_t positions = length;
  if (length > kWidestMaskedInteger) {
    positions = 21;
  } else if (length >= 6) {
    positions += (length - 3) / 3;
  }
  constexpr std::string_view kPositions = "#####################";
  LayoutText mask(kPositions.substr(0, positions));
  mask += ",.";
  return mask;
}

// The working texts of one layout: the answer's magnitude split at its point
// or exponent letter.
struct Digits {
  double value = 0;         // the magnitude; rounding may change it
  LayoutText integerText;  // the shortest text up to the point, leading blank included
  double integerPart = 0;
  LayoutText fraction;  // from the point (or the exponent letter) on
  LayoutText exponent;  // "D+20" in the exponent form
  bool exact = false;
};

// Splits the shortest text at its first "D", "E" or ".". Returns false for
// a whole number, which needs no rounding.
bool Split(Digits& d, std::string_view raw) {
  const auto split = std::find_if(raw.begin(), raw.end(), [](char c) {
    return c == 'D' || c == 'd' || c == 'E' || c == 'e' || c == '.';
  });
  if (split == raw.end()) return false;
  const auto at = static_cast<std::size_t>(split - raw.begin());
  d.integerText.assign(raw.substr(0, at));
  if (raw[at] != '.') d.integerText += ' ';
  d.integerPart = TextToNumber(d.integerText);
  d.fraction.assign(raw.substr(at));
  return true;
}

bool IsExponentForm(std::string_view raw) {
  const std::size_t n = raw.size();
  auto isD = [](char c) { return c == 'D' || c == 'd'; };
  return n > 4 && (isD(raw[n - 4]) || isD(raw[n - 5]));
}

void ExponentForm(Digits& d) {
  const std::size_t letter = d.fraction.view().find_first_of("DdEe");
  d.exponent.assign(d.fraction.view().substr(letter));
  d.fraction.resize(letter);
  d.fraction = GroupFraction(d.fraction);
  d.fraction += ' ';
  d.fraction += d.exponent;
}

bool ApplyRoundingRule(Digits& d) {
  for (const RoundingRule& rule : kRoundingRules) {
    if (!StartsWith(d.fraction, rule.fractionStart)) continue;
    if (rule.needsIntegerPart && d.integerPart == 0) continue;
    switch (rule.rounding) {
      case Rounding::FloorKeepText:
        d.integerPart = std::floor(d.value);
        d.fraction.clear();
        break;
      case Rounding::FloorToWhole:
      case Rounding::UpToWhole:
        d.integerPart = std::floor(d.value) + (rule.rounding == Rounding::UpToWhole ? 1 : 0);
        d.value = d.integerPart;
        d.integerText = ShortestText(d.integerPart).view();
        d.fraction.clear();
        break;
      case Rounding::Half:
        d.fraction = ".5";
        break;
    }
    d.exact = true;
    return true;
  }
  return false;
}

// Drops trailing "00" and "99" pairs (without rounding up); stops at the
// first position where it does not cut, so 5.1009 keeps its digits.
void TrimTrailingPairs(Digits& d) {
  for (std::size_t j = d.fraction.size(); j >= 4; --j) {
    const char c = d.fraction[j - 1];
    if (c >= '1' && c <= '8') break;
    const char before = d.fraction[j - 2];
    if (before != c) break;
    d.fraction.resize(j - 1);
    d.exact = true;
  }
}

}  // namespace

AnswerLayout LayoutAnswer(double value, bool currency, std::string_view raw) {
  Digits d;
  d.value = std::fabs(value);
  d.exact = d.value > kExactAbove && d.value < kExactBelow && raw.size() <= kShortRawText;

  if (Split(d, raw)) {
    if (IsExponentForm(raw)) {
      ExponentForm(d);
    } else if (!ApplyRoundingRule(d)) {
      TrimTrailingPairs(d);
      if (d.integerText.size() + d.fraction.size() <= kExactDigitsText) d.exact = true;
      if (currency) d.fraction = CurrencyFraction(d.fraction);
      d.fraction = GroupFraction(d.fraction);
      d.fraction += ' ';
    }
  }

  AnswerLayout layout;
  auto add = [&layout](std::string_view text) {
    layout.pieces[static_cast<std::size_t>(layout.pieceCount++)] = text;
  };
  bool plain = true;
  if (currency) {
    d.exact = d.exponent.empty();
  } else {
    if (d.integerPart == 0 && d.fraction.empty()) {
      d.integerPart = d.value;
      d.integerText = ShortestText(d.value).view();
      d.exact = true;
    }
    plain = (d.value > kMaskBelowOneBound && d.value < 1) || d.integerText.size() < 4;
  }
  if (plain && d.integerPart == 0 && d.fraction.empty()) {
    d.integerPart = d.value;
    d.exact = true;
  }
  // An answer shown as zero shows no sign.
  const bool negative = value < 0 && (d.integerPart != 0 || HasNonZeroDigit(d.fraction));
  const std::string_view fractionShown = WithoutLeadingBlanks(d.fraction);
  const bool needsPoint = !StartsWith(d.fraction, ".");

  LayoutText number(negative ? "-" : "");
  number += WithoutBlanks(ShortestText(d.integerPart).view());
  if (plain) {
    // The sign takes the place of the leading blank, as in the mask form.
    add(negative ? "-" : " ");
    add(std::string_view(number).substr(negative ? 1 : 0));
    if (needsPoint) add(".");
    if (!fractionShown.empty()) add(fractionShown);
  } else {
    if (d.integerText.size() > kWidestMaskedInteger) add(" ");
    add(MaskText(IntegerMask(d.integerText.size()), negative ? -d.integerPart : d.integerPart).view());
    if (!d.fraction.empty()) add(WithoutLeadingBlanks(d.fraction.view().substr(1)));
  }

  if (needsPoint) number += '.';
  number += fractionShown;
  // Blanks go, except a leading one.
  layout.shownNumber = number;
  layout.shownNumber.erase_from(1, ' ');
  layout.effectivelyExact = d.exact;
  return layout;
}

}  // namespace tambrell
