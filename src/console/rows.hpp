// The two full-width rows that every part of the dialogue prints.
#pragma once

#include "console/console.hpp"
#include "console/cp437.hpp"

namespace tambrell {

// 80 "─" with a line end.
inline void PrintRuleRow(Console& console) {
  static constexpr Cp437Literal kRule{
      "────────────────────────────────────────────────────────────────────────────────"};
  static_assert(kRule.size() == 80);
  console.PrintText(kRule, Ending::LineEnd);
}

// 80 blanks with a line end.
inline void PrintBlankRow(Console& console) {
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  static_assert(kBlanks.size() == 80);
  console.PrintText(kBlanks, Ending::LineEnd);
}

}  // namespace tambrell
