#include <string>

#include "help/help.hpp"
#include "help/screen_texts.hpp"

namespace tambrell {

void ShowInputErrorHelp(Console& console, std::string_view typedQuantityText) {
  // Back to the row of the typed line, which is written again with the banner
  // as one text: a long line pushes the banner on to the next row.
  console.MoveCursor(console.CursorRow() - 1);
  console.PrintLine(std::string(typedQuantityText) + std::string(kInputErrorBanner.view()));
  PrintPageLines(console, kInputErrorHelp);
}

void ShowNumericInputMessage(Console& console) {
  PrintPageLines(console, kNumericInputMessage);
}

std::string_view InputErrorBanner() { return kInputErrorBanner.view(); }

std::vector<std::string> InputErrorSyntaxRows() {
  std::vector<std::string> rows;
  for (const auto& line : kInputErrorSyntax) {
    if (line.kind == LineKind::Text) rows.emplace_back(line.text.view());
  }
  return rows;
}

std::vector<std::string> NumericInputMessage() {
  std::vector<std::string> rows;
  for (const auto& line : kNumericInputMessage) rows.emplace_back(line.text.view());
  return rows;
}

}  // namespace tambrell
