#include "help/help_chain.hpp"

#include "console/colour.hpp"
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

// Draws pages on a screen of its own and keeps, at every wait for a key and
// on request, the rows above the cursor; every wait is answered with Enter.
class PageRecorder final : public Presenter, public KeySource {
 public:
  void Present(const Screen& screen) override { Keep(screen); }
  std::optional<Key> Next(bool) override { return Key::Char(kEnterCharacter); }

  void Keep(const Screen& screen) {
    std::vector<std::string>& page = pages_.emplace_back();
    for (int row = 1; row < screen.CursorRow() && row <= kScreenRows; ++row) {
      const RowGlyphs& glyphs = screen.Row(row).glyphs;
      page.emplace_back(reinterpret_cast<const char*>(glyphs.data()), glyphs.size());
    }
    auto blank = [](const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; };
    while (!page.empty() && blank(page.back())) page.pop_back();
  }
  std::vector<std::vector<std::string>> Take() { return std::move(pages_); }

 private:
  std::vector<std::vector<std::string>> pages_;
};

}  // namespace

std::vector<std::vector<std::string>> SubjectPages(const UnitDatabase& units, HelpSubject subject) {
  PageRecorder recorder;
  Console console(recorder, recorder);
  console.SetColour(kNormalColour);
  int step = EntryStep(subject);
  for (std::size_t shown = 0; shown < kHelpChain.size(); ++shown) {
    const ChainStep& entry = ChainStepAt(step);
    if (SubjectOf(entry.screen) != subject) break;
    if (entry.screen == ChainScreen::ValidUnits) {
      ShowValidUnits(console, units);  // each page prompts, and so is kept, by itself
      step = ChainStepAt(kUnitPageSteps.back()).enterTarget;
      continue;
    }
    DrawScreen(console, units, entry.screen);
    recorder.Keep(console.screen());
    step = entry.enterTarget;
  }
  return recorder.Take();
}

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
