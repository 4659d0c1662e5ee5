#include "shell/mixed_units.hpp"

#include <cmath>

#include "shell/decimal_value.hpp"

namespace tambrell {
namespace {

// Within this share of a whole number, the size of a unit in another is
// that whole number: the unit records' factors cannot tell them apart.
constexpr double kWholeTolerance = 5e-15;

// The significant digits of the quantity that set the finest digit shown.
constexpr int kQuantityDigits = 15;

// Larger whole numbers are not all doubles, so they are written with the
// quantity's digits only.
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// How many of a unit make one of the unit before, exactly; nothing when it
// lies outside the normal doubles.
std::optional<DecimalValue> SizeInNext(double perPrevious) {
  const double size = std::fabs(perPrevious);
  if (!std::isnormal(size)) return std::nullopt;
  const double whole = std::nearbyint(size);
  const bool effectivelyWhole = whole >= 1 && std::fabs(size - whole) <= whole * kWholeTolerance;
  return DecimalValue::OfDouble(effectivelyWhole ? whole : size);
}

std::string WholePartText(const DecimalValue& part) {
  return Compare(part, DecimalValue::OfWhole(kLargestExactWhole)) > 0 ? part.GeneralText(kQuantityDigits)
                                                                     : part.WholeText();
}

}  // namespace

MixedAnswer MixedAnswerFor(std::span<const MixedUnit> units, int digits, bool terse) {
  MixedAnswer answer;
  if (units.empty()) return answer;
  const double quantity = units.front().quantity;
  if (!std::isfinite(quantity)) return {{}, {}, "the quantity is out of the range of numbers"};
  std::vector<DecimalValue> sizes(units.size());  // of one of the unit before, from the second
  for (std::size_t k = 1; k < units.size(); ++k) {
    const std::optional<DecimalValue> size = SizeInNext(units[k].perPrevious);
    if (!size) {
      return {{}, {}, "1 " + units[k - 1].singular + " in " + units[k].plural + " is out of the range of numbers"};
    }
    sizes[k] = *size;
  }

  // Whole numbers of each unit from the first, and the exact rest in the last.
  std::vector<DecimalValue> parts;
  DecimalValue rest = DecimalValue::OfDouble(quantity);
  DecimalValue lastPerFirst = DecimalValue::OfWhole(1);
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (k > 0) {
      rest = rest.Times(sizes[k]);
      lastPerFirst = lastPerFirst.Times(sizes[k]);
    }
    parts.push_back(k + 1 == units.size() ? rest : rest.WholePart());
    rest = rest.Minus(parts.back());
  }

  // The finest digit: the last of 15 significant digits of the quantity,
  // taken to the place of the last unit at or above its size there.
  int place = 0;
  int precision = 1;
  const DecimalValue first = DecimalValue::OfDouble(quantity);
  DecimalValue& last = parts.back();
  if (!first.IsZero()) {
    const int quantityLeading = first.RoundedAt(first.LeadingPlace() - kQuantityDigits + 1).LeadingPlace();
    place = quantityLeading - kQuantityDigits + 1 + lastPerFirst.LeadingPlace();
    if (!last.IsZero()) place = std::max(place, last.LeadingPlace() - digits + 1);
    last = last.RoundedAt(place);
    if (!last.IsZero()) precision = std::min(digits, last.LeadingPlace() - place + 1);
  }
  // A part that has come to one of the unit before carries into it.
  for (std::size_t k = units.size() - 1; k > 0 && Compare(parts[k], sizes[k]) >= 0; --k) {
    parts[k] = k + 1 == units.size() ? parts[k].Minus(sizes[k]).RoundedAt(place) : parts[k].Minus(sizes[k]).WholePart();
    parts[k - 1] = parts[k - 1].Plus(DecimalValue::OfWhole(1));
  }

  const std::string sign = std::signbit(quantity) ? "-" : "";
  for (std::size_t k = 0; k < units.size(); ++k) {
    const bool isLast = k + 1 == units.size();
    const std::string number = isLast ? last.GeneralText(precision) : WholePartText(parts[k]);
    answer.parts.push_back(parts[k].IsZero() ? number : sign + number);
    const std::string& name = parts[k] == DecimalValue::OfWhole(1) ? units[k].singular : units[k].plural;
    if (terse) {
      answer.line += (k == 0 ? "" : ";") + answer.parts.back();
    } else {
      answer.line += (k == 0 ? "" : " + ") + answer.parts.back() + " " + name;
    }
  }
  return answer;
}

}  // namespace tambrell
