// The circular chain of help screens, as one table read in order.
#pragma once

#include <array>

#include "help/help.hpp"
#include "help/row_literal.hpp"

namespace tambrell {

enum class ChainScreen {
  Description,
  ValidUnits,           // the three unit pages, which prompt for themselves
  ValidUnitsContinued,  // pages 2 and 3 of the units: reached only from ValidUnits
  PseudoUnits1,
  PseudoUnits2,
  PseudoUnits3,
  MetricPrefixes,
  Illustrations,
  SiDefinitions1,
  SiDefinitions2,
  SiDefinitions3,
  SiDefinitions4,
  SiDefinitions5,
  Disclaimer,
};

// One screen of the chain: what it shows, the prompt after it, where ENTER
// goes, and how the cursor is placed when the user leaves from it.
struct ChainStep {
  ChainScreen screen;
  RowLiteral prompt;
  int enterTarget;  // step number, 1-based
  bool blankAbove;  // blank the row above the prompt's row on leaving
  int rowsUp;       // the cursor goes this many rows above the prompt's row
};

// clang-format off
// screen, prompt, ENTER goes to, blank above, rows up
inline constexpr std::array<ChainStep, 15> kHelpChain{{
    /*  1 */ {ChainScreen::Description,
              "PRESS ENTER FOR `VALID UNITS (A - G)': or ANY OTHER KEY TO RESUME PROGRAM.", 2, false, 2},
    /*  2 */ {ChainScreen::ValidUnits,
              "PRESS ENTER FOR `VALID UNITS (H - S)': or ANY OTHER KEY TO RESUME PROGRAM.", 3, false, 2},
    /*  3 */ {ChainScreen::ValidUnitsContinued,
              "PRESS ENTER FOR `VALID UNITS (S - Z)': or ANY OTHER KEY TO RESUME PROGRAM.", 4, false, 2},
    /*  4 */ {ChainScreen::ValidUnitsContinued,
              "PRESS ENTER FOR Abbreviated│Pseudo Units 1: or ANY OTHER KEY TO RESUME PROGRAM.", 5, false, 2},
    /*  5 */ {ChainScreen::PseudoUnits1,
              "PRESS ENTER FOR Abbreviated│Pseudo Units 2: or ANY OTHER KEY TO RESUME PROGRAM.", 6, false, 2},
    /*  6 */ {ChainScreen::PseudoUnits2,
              "PRESS ENTER FOR Abbreviated│Pseudo Units 3: or ANY OTHER KEY TO RESUME PROGRAM.", 7, false, 2},
    /*  7 */ {ChainScreen::PseudoUnits3,
              "PRESS ENTER FOR VALID METRIC PREFIXES: or ANY OTHER KEY TO RESUME PROGRAM.", 8, false, 2},
    /*  8 */ {ChainScreen::MetricPrefixes,
              "PRESS ENTER FOR `ILLUSTRATIONS': or PRESS ANY OTHER KEY TO RESUME PROGRAM.", 9, false, 2},
    /*  9 */ {ChainScreen::Illustrations,
              "PRESS ENTER FOR `DEFINITIONS': or PRESS ANY OTHER KEY TO RESUME PROGRAM.", 10, false, 2},
    /* 10 */ {ChainScreen::SiDefinitions1,
              "PRESS ENTER FOR `DEFINITIONS...P2/5': or ANY OTHER KEY TO RESUME PROGRAM.", 11, true, 2},
    /* 11 */ {ChainScreen::SiDefinitions2,
              "PRESS ENTER FOR `DEFINITIONS...P3/5': or ANY OTHER KEY TO RESUME PROGRAM.", 12, true, 1},
    /* 12 */ {ChainScreen::SiDefinitions3,
              "PRESS ENTER FOR `DEFINITIONS...P4/5': or ANY OTHER KEY TO RESUME PROGRAM.", 13, true, 2},
    /* 13 */ {ChainScreen::SiDefinitions4,
              "PRESS ENTER FOR `DEFINITIONS...P5/5': or ANY OTHER KEY TO RESUME PROGRAM.", 14, true, 2},
    /* 14 */ {ChainScreen::SiDefinitions5,
              "PRESS ENTER FOR DISCLAIMER: or ANY OTHER KEY TO RESUME PROGRAM.", 15, true, 1},
    /* 15 */ {ChainScreen::Disclaimer,
              "PRESS ENTER FOR 1st Help..DESCRIPTION: or PRESS ANY OTHER KEY TO RESUME PROGRAM.", 1, false, 2},
}};
// clang-format on

// The steps whose prompts the unit pages print themselves, page by page.
inline constexpr std::array<int, 3> kUnitPageSteps{2, 3, 4};

// The step at which each subject enters the chain. (The disclaimer's own
// command shows its page alone, outside the chain.)
constexpr int EntryStep(HelpSubject subject) {
  switch (subject) {
    case HelpSubject::Description:
      return 1;
    case HelpSubject::ValidUnits:
      return 2;
    case HelpSubject::MetricPrefixes:
      return 8;
    case HelpSubject::Illustrations:
      return 9;
    case HelpSubject::SiDefinitions:
      return 10;
    case HelpSubject::Disclaimer:
      return 15;
  }
  return 1;
}

constexpr const ChainStep& ChainStepAt(int step) {
  return kHelpChain[static_cast<std::size_t>(step - 1)];
}

// The chain must be one closed circle through every step, and each subject
// must enter at its own screen (never in the middle of the unit pages).
constexpr bool ChainIsOneCircle() {
  std::array<bool, kHelpChain.size()> seen{};
  int step = 1;
  for (std::size_t k = 0; k < kHelpChain.size(); ++k) {
    if (step < 1 || step > static_cast<int>(kHelpChain.size()) || seen[static_cast<std::size_t>(step - 1)]) {
      return false;
    }
    seen[static_cast<std::size_t>(step - 1)] = true;
    step = ChainStepAt(step).enterTarget;
  }
  return step == 1;
}
static_assert(ChainIsOneCircle());
static_assert(ChainStepAt(EntryStep(HelpSubject::ValidUnits)).screen == ChainScreen::ValidUnits);
static_assert(ChainStepAt(EntryStep(HelpSubject::MetricPrefixes)).screen == ChainScreen::MetricPrefixes);
static_assert(ChainStepAt(EntryStep(HelpSubject::Illustrations)).screen == ChainScreen::Illustrations);
static_assert(ChainStepAt(EntryStep(HelpSubject::SiDefinitions)).screen == ChainScreen::SiDefinitions1);
static_assert(ChainStepAt(kUnitPageSteps.back()).enterTarget == kUnitPageSteps.back() + 1);

}  // namespace tambrell
