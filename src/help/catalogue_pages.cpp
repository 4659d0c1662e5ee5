#include <algorithm>
#include <cctype>
#include <string>

#include "console/colour.hpp"
#include "console/rows.hpp"
#include "help/catalogue_texts.hpp"
#include "help/help.hpp"
#include "help/help_chain.hpp"
#include "help/help_pages.hpp"

namespace tambrell {
namespace {

// An entry of a name of length n that starts in column c ends, with its
// trailing blank, in column c + n + 1 at the latest; that must be column 80,
// so c + n may be at most 79. Otherwise the entry starts the next row.
constexpr int kLastEntryColumn = 79;

std::string_view ShownUnitName(std::string_view name) {
  for (const MarkedUnitName& marked : kMarkedUnitNames) {
    if (marked.name == name) return marked.shown;
  }
  return name;
}

void StartUnitPage(Console& console, const UnitPage& page) {
  console.ClearScreen();
  PrintPageHeader(console, page.title, page.pageLabel, '2');
  PrintBlankRow(console);
}

// The page's closing lines; then the page is handed on with its chain step.
bool CloseUnitPage(Console& console, std::size_t pageIndex, const ScreenDrawn& drawn) {
  const UnitPage& page = kUnitPages[pageIndex];
  for (std::size_t k = 0; k < page.closingCount; ++k) {
    const RowLiteral& line = page.closing[k];
    if (line.empty()) {
      PrintBlankRow(console);
    } else {
      console.PrintLine(line);
    }
  }
  return drawn(kUnitPageSteps[pageIndex]);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return upper;
}

}  // namespace

void PrintCatalogueEntry(Console& console, std::string_view measured, std::string_view first,
                         std::string_view rest) {
  if (console.CursorColumn() + static_cast<int>(measured.size()) > kLastEntryColumn) console.PrintLine();
  PrintEmphasised(console, first);
  console.Print(std::string(rest) + ' ');
}

bool ShowValidUnits(Console& console, const UnitDatabase& units, const ScreenDrawn& drawn) {
  std::size_t page = 0;
  StartUnitPage(console, kUnitPages[page]);
  for (const UnitRecord& unit : units.units) {
    const std::string_view name = ShownUnitName(unit.name);
    if (name.empty()) continue;
    if (page + 1 < kUnitPages.size() && name == kUnitPages[page + 1].firstUnit) {
      if (!CloseUnitPage(console, page, drawn)) return false;
      ++page;
      StartUnitPage(console, kUnitPages[page]);
    }
    // Each entry is a blank, the name and a blank; the first letter stands out.
    PrintCatalogueEntry(console, name, std::string(" ") + name.front(), name.substr(1));
  }
  return CloseUnitPage(console, kUnitPages.size() - 1, drawn);
}

void ShowPseudoUnitsPage(Console& console, int page) {
  const PseudoUnitsPage& shown = kPseudoUnitsPages.at(static_cast<std::size_t>(page - 1));
  PrintPageHeader(console, shown.title, shown.pageLabel, '2');
  console.PrintLine();
  // One entry per print zone; a long entry spills into the zones after it.
  for (std::size_t k = 0; k < shown.entries.size(); ++k) {
    const bool last = k + 1 == shown.entries.size();
    console.PrintText(shown.entries[k], last ? Ending::LineEnd : Ending::Zone);
  }
  console.PrintLine();
}

void ShowPrefixPage(Console& console, const UnitDatabase& units) {
  console.ClearScreen();
  for (const PrefixRecord& prefix : units.prefixes) {
    const std::string_view spelling = prefix.spelling;
    if (spelling.empty()) continue;
    if (Upper(spelling) == kPrefixLabelBefore) PrintPageLabel(console, kPrefixPageLabel, '3');
    // Each entry is the spelling and three blanks; no blank before it.
    PrintCatalogueEntry(console, spelling, spelling.substr(0, 1), std::string(spelling.substr(1)) + "  ");
  }
  console.PrintLine();
  PrintPageLines(console, kPrefixTable);
}

}  // namespace tambrell
