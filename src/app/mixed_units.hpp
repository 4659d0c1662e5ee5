// A quantity in mixed units (5 Feet + 10.8661417322835 Inches): whole
// numbers of each unit but the last, and the rest in the last.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tambrell {

struct MixedUnit {
  double quantity = 0;     // the whole quantity in this unit
  double perPrevious = 0;  // how many of this unit make one of the unit before (from the second)
};

// The parts, one a unit, in the order given; each exact where the quantity
// is effectively whole in a unit (to 15 significant digits), and a last part
// that its `digits` significant digits round up to a whole unit of the one
// before carried into it. The quantity's sign goes on every part that is
// not zero.
std::vector<double> MixedParts(std::span<const MixedUnit> units, int digits);

// A number read back as `digits` significant digits write it.
double RoundedToDigits(double value, int digits);

}  // namespace tambrell
