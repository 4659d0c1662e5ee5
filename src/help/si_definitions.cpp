/*
 * Clears the console and prints one page of the definitions.
 */
#include "help/help.hpp"
#include "help/help_pages.hpp"
#include "help/si_texts.hpp"

namespace tambrell {

void ShowSiDefinitionsPage(Console& console, int page) {
  // Pages count from 1; 0 wraps to a huge index, so at() throws before anything is cleared.
  const SiDefinitionsPage& shown = kSiDefinitionsPages.at(static_cast<std::size_t>(page - 1));
  console.ClearScreen();
  PrintPageHeader(console, shown.title, shown.pageLabel, '5');
  PrintPageLines(console, shown.lines);
}

}  // namespace tambrell
