#include "help/help_chain.hpp"

#include "console/colour.hpp"
#include "console/control_flow.hpp"
#include "console/presenter.hpp"
#include "console/rows.hpp"
#include "help/help_pages.hpp"

#include <optional>
#include <string>
#include <vector>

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

// The page number (from 1) of a screen among the pages that start at `first`.
constexpr int PageFrom(ChainScreen first, ChainScreen screen) {
  return static_cast<int>(screen) - static_cast<int>(first) + 1;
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
      ShowPseudoUnitsPage(console, PageFrom(ChainScreen::PseudoUnits1, screen));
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
      ShowSiDefinitionsPage(console, PageFrom(ChainScreen::SiDefinitions1, screen));
      break;
    case ChainScreen::Disclaimer:
      ShowDisclaimerPage(console, DisclaimerForm::Help);
      break;
    case ChainScreen::ValidUnits:
    case ChainScreen::ValidUnitsContinued:
      break;  // the unit pages draw and prompt for themselves
  }
}

// The subject whose pages a screen belongs to.
constexpr HelpSubject SubjectOf(ChainScreen screen) {
  switch (screen) {
    case ChainScreen::Description: return HelpSubject::Description;
    case ChainScreen::ValidUnits:
    case ChainScreen::ValidUnitsContinued:
    case ChainScreen::PseudoUnits1:
    case ChainScreen::PseudoUnits2:
    case ChainScreen::PseudoUnits3: return HelpSubject::ValidUnits;
    case ChainScreen::MetricPrefixes: return HelpSubject::MetricPrefixes;
    case ChainScreen::Illustrations: return HelpSubject::Illustrations;
    case ChainScreen::SiDefinitions1:
    case ChainScreen::SiDefinitions2:
    case ChainScreen::SiDefinitions3:
    case ChainScreen::SiDefinitions4:
    case ChainScreen::SiDefinitions5: return HelpSubject::SiDefinitions;
    case ChainScreen::Disclaimer: return HelpSubject::Disclaimer;
  }
  return HelpSubject::Description;
}

// Walks the chain from the subject's first screen: draws each screen and
// hands it to `drawn`, going round the circle for as long as `drawn` goes on.
// The one order of the screens, for the help on the screen and as text.
void WalkHelpChain(Console& console, const UnitDatabase& units, HelpSubject subject,
                   const ScreenDrawn& drawn) {
  console.SetColour(kNormalColour);
  int step = EntryStep(subject);
  while (true) {
    const ChainStep& entry = ChainStepAt(step);
    if (entry.screen == ChainScreen::ValidUnits) {
      if (!ShowValidUnits(console, units, drawn)) return;
      step = ChainStepAt(kUnitPageSteps.back()).enterTarget;
      continue;
    }
    DrawScreen(console, units, entry.screen);
    if (!drawn(step)) return;
    step = entry.enterTarget;
  }
}

// Prints the prompt of the step and waits for a key. ENTER gives true; any
// other key leaves the help, placing the cursor for the caller, and gives false.
bool AwaitNextScreen(Console& console, int step) {
  const ChainStep& entry = ChainStepAt(step);
  console.Print(entry.prompt);
  if (console.WaitKey().character == kEnterCharacter) return true;
  LeaveHelp(console, entry);
  return false;
}

// The rows of a drawn page above the cursor, without trailing empty rows.
std::vector<std::string> PageRows(const Screen& screen) {
  std::vector<std::string> page;
  for (int row = 1; row < screen.CursorRow() && row <= kScreenRows; ++row) {
    const RowGlyphs& glyphs = screen.Row(row).glyphs;
    page.emplace_back(reinterpret_cast<const char*>(glyphs.data()), glyphs.size());
  }
  auto blank = [](const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; };
  while (!page.empty() && blank(page.back())) page.pop_back();
  return page;
}

// The pages are drawn without waiting for a key: there is none to give.
class NoKeys final : public KeySource {
 public:
  std::optional<Key> Next(bool) override { RaiseEndOfInput(); }
};

}  // namespace

std::vector<std::vector<std::string>> SubjectPages(const UnitDatabase& units, HelpSubject subject) {
  NoKeys keys;
  NullPresenter presenter;
  Console console(keys, presenter);
  std::vector<std::vector<std::string>> pages;
  WalkHelpChain(console, units, subject, [&](int step) {
    pages.push_back(PageRows(console.screen()));
    return SubjectOf(ChainStepAt(ChainStepAt(step).enterTarget).screen) == subject;
  });
  return pages;
}

void RunHelpChain(Console& console, const UnitDatabase& units, HelpSubject subject) {
  WalkHelpChain(console, units, subject, [&console](int step) { return AwaitNextScreen(console, step); });
}

}  // namespace tambrell
