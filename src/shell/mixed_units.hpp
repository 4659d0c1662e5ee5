// A quantity in mixed units (5 Feet + 10.8661417322835 Inches): whole
// numbers of each unit but the last, and the rest in the last.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tambrell {

struct MixedUnit {
  double quantity = 0;     // the whole quantity in this unit; the parts are worked out from the first
  double perPrevious = 0;  // how many of this unit make one of the unit before (from the second)
  std::string singular;    // the unit's name for exactly one
  std::string plural;      // and for any other count
};

struct MixedAnswer {
  std::vector<std::string> parts;      // the number of each unit, as written
  std::string line;                    // the parts with their names, or only the numbers
  std::optional<std::string> failure;  // why there is no answer
};

// The parts, one a unit, in the order given, worked out exactly from the
// quantity in the first unit and the sizes of the units in one another.
// Every part but the last is a whole number, written in full. The last is
// rounded to the finest digit that the quantity, written with 15
// significant digits in the first unit, carries, and to at most `digits`
// significant digits; when it rounds up to one of the unit before, that
// whole unit is carried. The quantity's sign goes on every part that is
// not zero. `terse` writes only the numbers, joined by ";".
MixedAnswer MixedAnswerFor(std::span<const MixedUnit> units, int digits, bool terse);

}  // namespace tambrell
