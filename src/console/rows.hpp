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

// The typed line above the cursor gives way to `text`, its display form:
// the row is blanked (from the column the cursor stands in, as a blank row
// prints) and `text` is printed there with a line end.
inline void RewriteRowAbove(Console& console, std::string_view text) {
  const int row = console.CursorRow();
  console.MoveCursor(row - 1, std::nullopt, CursorShape::Block);
  PrintBlankRow(console);
  console.MoveCursor(row - 1);
  console.PrintLine(text);
}

}  // namespace tambrell
