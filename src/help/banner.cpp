/*
 * Prints the title banner alone, above the instructions, or on the disclaimer page, whose closing
 * form leaves out the page header and the text.
 */
#include "console/colour.hpp"
#include "console/rows.hpp"
#include "help/help.hpp"
#include "help/screen_texts.hpp"

namespace tambrell {

// Neither sets a colour nor clears the screen; both callers below prepare that first.
void ShowTitleBanner(Console& console) {
  for (const RowLiteral& line : kTitleBanner) console.PrintLine(line);
}

void ShowInstructions(Console& console) {
  console.SetColour(kNormalColour);
  ShowTitleBanner(console);
  PrintPieces(console, kInstructions);
}

void ShowDisclaimerPage(Console& console, DisclaimerForm form) {
  const bool closing = form == DisclaimerForm::Closing;
  console.SetColour(kNormalColour);
  console.ClearScreen();
  if (!closing) {
    PrintPageHeader(console, kDisclaimerTitle, Cp("Page 1 of 1 (Subject "), '6');
    PrintBlankRow(console);
  }
  ShowTitleBanner(console);
  console.PrintLine();
  if (closing) return;
  PrintPageLines(console, kDisclaimerText);
}

}  // namespace tambrell
