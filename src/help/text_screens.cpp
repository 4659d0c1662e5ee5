#include "help/help.hpp"
#include "help/help_pages.hpp"
#include "help/screen_texts.hpp"
#include "help/si_texts.hpp"

namespace tambrell {

void ShowDescription(Console& console) {
  console.ClearScreen();
  PrintPageHeader(console, kDescriptionTitle, Cp("Page 1 of 1 (Subject "), '1');
  PrintPageLines(console, kDescription);
}

void ShowIllustrations(Console& console) {
  console.ClearScreen();
  PrintPageHeader(console, kIllustrationsTitle, Cp("Page 1 of 1 (Subject "), '4');
  PrintPageLines(console, kIllustrations);
}

void ShowSiDefinitionsPage(Console& console, int page) {
  const SiDefinitionsPage& shown = kSiDefinitionsPages.at(static_cast<std::size_t>(page - 1));
  console.ClearScreen();
  PrintPageHeader(console, shown.title, shown.pageLabel, '5');
  PrintPageLines(console, shown.lines);
}

}  // namespace tambrell
