#include "help/help_chain.hpp"

#include "console/colour.hpp"
#include "console/rows.hpp"
#include "help/help_pages.hpp"

namespace tambrell {
namespace {

// Places the cursor where the caller's next output starts. The help does not
// restore the screen: the caller writes over what the last page left.
void LeaveHelp(Console& console, const ChainStep& step) {
  const int promptRow = console.CursorRow();
  if (step.blankAbove) {
    // From a column other than 1 the blanks first move down a row, so they
    // land on the prompt's own row.
    console.MoveCursor(promptRow - 1);
    PrintBlankRow(console);
  }
  console.MoveCursor(promptRow - step.rowsUp);
}

// Draws one screen that is followed by its prompt from the table.
void DrawScreen(Console& console, const UnitDatabase& units, ChainScreen screen) {
  switch (screen) {
    case ChainScreen::Description:
      ShowDescription(console);
      break;
    case ChainScreen::PseudoUnits1:
    case ChainScreen::PseudoUnits2:
    case ChainScreen::PseudoUnits3:
      console.ClearScreen();
      ShowPseudoUnitsPage(console,
                          static_cast<int>(screen) - static_cast<int>(ChainScreen::PseudoUnits1) + 1);
      break;
    case ChainScreen::MetricPrefixes:
      ShowPrefixPage(console, units);
      break;
    case ChainScreen::Illustrations:
      ShowIllustrations(console);
      console.PrintLine();  // the last sample ends on its row; the prompt goes below
      break;
    case ChainScreen::SiDefinitions1:
    case ChainScreen::SiDefinitions2:
    case ChainScreen::SiDefinitions3:
    case ChainScreen::SiDefinitions4:
    case ChainScreen::SiDefinitions5:
      ShowSiDefinitionsPage(console,
                            static_cast<int>(screen) - static_cast<int>(ChainScreen::SiDefinitions1) + 1);
      break;
    case ChainScreen::Disclaimer: {
      int helpForm = 0;
      ShowDisclaimerPage(console, helpForm);
      break;
    }
    case ChainScreen::ValidUnits:
    case ChainScreen::ValidUnitsContinued:
      break;  // the unit pages draw and prompt for themselves
  }
}

}  // namespace

bool AwaitNextScreen(Console& console, int step) {
  const ChainStep& entry = ChainStepAt(step);
  console.Print(entry.prompt);
  if (console.WaitKey().character == kEnterCharacter) return true;
  LeaveHelp(console, entry);
  return false;
}

void RunHelpChain(Console& console, const UnitDatabase& units, HelpSubject subject) {
  console.SetColour(kNormalColour);
  int step = EntryStep(subject);
  while (true) {
    const ChainStep& entry = ChainStepAt(step);
    if (entry.screen == ChainScreen::ValidUnits) {
      if (!ShowValidUnits(console, units)) return;
      step = ChainStepAt(kUnitPageSteps.back()).enterTarget;
      continue;
    }
    DrawScreen(console, units, entry.screen);
    if (!AwaitNextScreen(console, step)) return;
    step = entry.enterTarget;
  }
}

}  // namespace tambrell
