#include "app/mixed_units.hpp"

#include <cmath>
#include <cstdlib>

#include "console/number_text.hpp"

namespace tambrell {
namespace {

// Within this share of the quantity a part counts as whole: 15 significant
// digits, the x: row's, cannot tell it from the whole number.
constexpr double kWholeTolerance = 5e-15;

// `value` as the whole number next to it when `scale` cannot tell them apart.
double Snapped(double value, double scale) {
  const double whole = std::nearbyint(value);
  return std::fabs(value - whole) <= std::fabs(scale) * kWholeTolerance ? whole : value;
}

}  // namespace

double RoundedToDigits(double value, int digits) { return std::strtod(GeneralText(value, digits).c_str(), nullptr); }

std::vector<double> MixedParts(std::span<const MixedUnit> units, int digits) {
  std::vector<double> parts;
  if (units.empty()) return parts;
  const bool negative = std::signbit(units.front().quantity);
  // What the parts found so far come to, in the unit at hand.
  double before = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    const double quantity = std::fabs(units[k].quantity);
    if (k > 0) before *= std::fabs(units[k].perPrevious);
    const double rest = std::max(0.0, Snapped(quantity - before, quantity));
    const bool last = k + 1 == units.size();
    parts.push_back(last ? rest : std::floor(rest));
    before += parts.back();
  }
  // A last part that its digits round up to one of the unit before carries
  // into that unit, and so on up.
  for (std::size_t k = units.size() - 1; k > 0; --k) {
    const double one = std::fabs(units[k].perPrevious);
    const double shown = k + 1 == units.size() ? RoundedToDigits(parts[k], digits) : parts[k];
    if (shown < one * (1 - kWholeTolerance)) break;
    parts[k] = std::max(0.0, Snapped(parts[k] - one, one));
    parts[k - 1] += 1;
  }
  if (negative) {
    for (double& part : parts) part = part == 0 ? 0 : -part;
  }
  return parts;
}

}  // namespace tambrell
