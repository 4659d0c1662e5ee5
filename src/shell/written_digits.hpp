// How many significant digits the numbers that the command line writes
// itself carry (terse answers, the parts of mixed units): --digits.
#pragma once

namespace tambrell {

inline constexpr int kDefaultDigits = 15;
inline constexpr int kFewestDigits = 1;
// Enough to write every double so that it reads back as itself.
inline constexpr int kMostDigits = 17;

}  // namespace tambrell
