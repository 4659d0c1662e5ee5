// Widths and columns that the fixed texts must hold. Every text converts to
// code page 437 at compile time already; these checks fail the build too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "console/cp437.hpp"
#include "help/catalogue_texts.hpp"
#include "help/help_chain.hpp"
#include "help/screen_texts.hpp"
#include "help/si_texts.hpp"

namespace tambrell {
namespace {

constexpr char Glyph(std::string_view cp437) {
  return cp437[0];
}
constexpr char kDoubleBar = Glyph(Cp("║"));
constexpr char kSingleBar = Glyph(Cp("│"));
constexpr char kJoint = Glyph(Cp("╧"));
constexpr char kArrowDown = Glyph(Cp("↓"));

// The character in a 1-based column.
constexpr char At(std::string_view text, std::size_t column) {
  return text[column - 1];
}

// Prompts: only the disclaimer's fills its row, and so moves the cursor on.
constexpr bool PromptWidthsHold() {
  for (std::size_t k = 0; k + 1 < kHelpChain.size(); ++k) {
    if (kHelpChain[k].prompt.size() >= 80) return false;
  }
  return kHelpChain.back().prompt.size() == 80;
}
static_assert(PromptWidthsHold());

// The instructions: nine lines (the last one empty), item C exactly 80 wide.
constexpr std::array<std::size_t, 9> InstructionLineWidths() {
  std::array<std::size_t, 9> widths{};
  std::size_t line = 0;
  for (const Piece& piece : kInstructions) {
    widths.at(line) += piece.text.size();
    if (piece.ending == Ending::LineEnd) ++line;
  }
  if (line != widths.size()) throw "the instructions are not nine lines";
  return widths;
}
static_assert(InstructionLineWidths()[0] == 79);
static_assert(InstructionLineWidths()[7] == 80);
static_assert(InstructionLineWidths()[8] == 0);
static_assert(std::ranges::all_of(InstructionLineWidths(), [](std::size_t w) { return w <= 80; }));

// The description: 21 lines of prose, 79 wide and beginning with a blank,
// then one empty line, so that the prompt stands on row 24.
static_assert(kDescription.size() == 22);
static_assert(std::all_of(kDescription.begin(), kDescription.end() - 1, [](const PageLine& line) {
  return line.text.size() == 79 && line.text[0] == ' ';
}));
static_assert(kDescription.back().text.empty());
static_assert(1 + kDescription.size() + 1 == 24);

// The illustrations: the empty line, then nineteen lines ending on row 21.
static_assert(kIllustrations.size() == 20 && 1 + kIllustrations.size() == 21);
static_assert(kIllustrations[8].text.size() == 80 && kIllustrations[9].text.size() == 80);
static_assert(kIllustrations[5].text.view().substr(28, 4) == "KILO");
static_assert(kIllustrations[5].text.view().substr(44, 4) == "DECA");
static_assert(kIllustrations[6].text.view().substr(28, 4) == Cp("≡≡≡≡").view());
static_assert(kIllustrations[6].text.view().substr(44, 4) == Cp("≡≡≡≡").view());
static_assert(kIllustrations[14].kind == LineKind::Rule);
static_assert(kIllustrations.back().kind == LineKind::Open);
constexpr bool SampleDividersInColumn39() {
  for (std::size_t k = 11; k < kIllustrations.size(); ++k) {
    if (k != 14 && At(kIllustrations[k].text, 39) != kDoubleBar) return false;
  }
  return true;
}
static_assert(SampleDividersInColumn39());

// The SI pages: header, lines and prompt on rows 24, 23, 23, 24 and 23;
// definitions indented by 8 blanks; the becquerel's line fills its row.
constexpr std::array<std::size_t, 5> kSiPromptRows{24, 23, 23, 24, 23};
constexpr bool SiPagesFit() {
  for (std::size_t page = 0; page < kSiDefinitionsPages.size(); ++page) {
    if (1 + kSiDefinitionsPages[page].lines.size() + 1 != kSiPromptRows[page]) return false;
  }
  return true;
}
static_assert(SiPagesFit());
static_assert(kSiPage5[17].text.size() == 80 && kSiPage5[16].text.view() == Cp("becquerel│Bq").view());
static_assert(kSiPage1[1].text.size() == 42);
static_assert(kSiPage4.back().text.size() > 0);  // page 4 ends without an empty line

// The banner: six lines of 79, the title centred in the top border.
static_assert(std::ranges::all_of(kTitleBanner, [](const RowLiteral& line) { return line.size() == 79; }));
static_assert(kTitleBanner[0].view().substr(31, 17) == "TAMBRELL (v 4.12)");
static_assert(At(kTitleBanner[1], 2) == kDoubleBar && At(kTitleBanner[1], 79) == kDoubleBar);

// The disclaimer: the centred word, then six lines of at most 78 in quotes.
static_assert(kDisclaimerText.size() == 9);
static_assert(kDisclaimerText[0].text.view() == "                                   DISCLAIMER");
static_assert(std::all_of(kDisclaimerText.begin() + 2, kDisclaimerText.begin() + 8, [](const PageLine& line) {
  return line.text.size() <= 78 && line.text.view().substr(0, 2) == "  " && line.text[2] != ' ';
}));
static_assert(kDisclaimerText[2].text[2] == '`' && kDisclaimerText[7].text.view().ends_with('\''));

// The input-error help: the banner is 57 wide; the arrows point at the three
// blanks the input needs.
static_assert(kInputErrorBanner.size() == 57);
static_assert(At(kInputErrorHelp[1].text, 30) == kArrowDown && At(kInputErrorHelp[2].text, 30) == ' ');
static_assert(At(kInputErrorHelp[1].text, 52) == kArrowDown && At(kInputErrorHelp[2].text, 52) == ' ');
static_assert(At(kInputErrorHelp[1].text, 57) == kArrowDown && At(kInputErrorHelp[2].text, 57) == ' ');

// The prefix table: 20 rows filling rows 4 to 23; the bar after each prefix
// in column 7 and the joints of the last row under the vertical lines.
static_assert(kPrefixTable.size() == 20);
static_assert(kPrefixTable.front().text.size() == 80 && kPrefixTable.back().text.size() == 80);
static_assert(kPrefixTable[2].text.size() == 79);
static_assert(std::all_of(kPrefixTable.begin() + 3, kPrefixTable.end() - 1,
                          [](const PageLine& line) { return At(line.text, 7) == kSingleBar; }));
static_assert(At(kPrefixTable[19].text, 7) == kJoint && At(kPrefixTable[19].text, 50) == kJoint &&
              At(kPrefixTable[19].text, 75) == kJoint);
static_assert(At(kPrefixTable[16].text, 50) == kSingleBar && At(kPrefixTable[16].text, 75) == kSingleBar);
static_assert(At(kPrefixTable[18].text, 50) == kSingleBar && At(kPrefixTable[18].text, 75) == kSingleBar);

// The pseudo-unit pages.
static_assert(kPseudoUnits1.size() == 79 && kPseudoUnits2.size() == 76 && kPseudoUnits3.size() == 76);

// The unit-page footnotes fit their rows.
static_assert(kUnitPages[0].closing[1].size() == 77 && kUnitPages[2].closing[1].size() == 77);

}  // namespace
}  // namespace tambrell
