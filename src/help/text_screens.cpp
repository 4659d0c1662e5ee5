/*
 * Prints two help screens of a single page each: both clear the console first, then print a header
 * with the subject's digit, then the text.
 */
#include "help/help.hpp"
#include "help/help_pages.hpp"
#include "help/screen_texts.hpp"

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

}  // namespace tambrell
