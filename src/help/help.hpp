// Help subjects and the fixed text screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "units/unit_database.hpp"

namespace tambrell {

enum class HelpSubject {
  Description = 1,
  ValidUnits = 2,
  MetricPrefixes = 3,
  Illustrations = 4,
  SiDefinitions = 5,
  Disclaimer = 6,
};

// Shows the first screen of the subject and follows the circular chain of
// help screens while ENTER is pressed; any other key leaves. The cursor is
// then left where the caller's next output starts.
void RunHelpChain(Console& console, const UnitDatabase& units, HelpSubject subject);

enum class DisclaimerForm {
  Help,     // the page of help subject 6, under its header
  Closing,  // the banner alone, as the program ends
};
void ShowDisclaimerPage(Console& console, DisclaimerForm form);

// The title banner and instructions of the start-up screen.
void ShowTitleBanner(Console& console);
void ShowInstructions(Console& console);

// Messages for a malformed "CONVERT WHAT?" line.
void ShowInputErrorHelp(Console& console, std::string_view typedQuantityText);
void ShowNumericInputMessage(Console& console);
// Their message texts: the banner after the typed line, the rows that give
// the syntax of a quantity line, and the rows of the numeric-input message.
std::string_view InputErrorBanner();
std::vector<std::string> InputErrorSyntaxRows();
std::vector<std::string> NumericInputMessage();

// The pages of a help subject as text, one after the other: each page's
// rows (code page 437, trailing blanks kept), without the prompts between
// pages and without trailing empty rows. The pages are those RunHelpChain
// shows from the subject, up to the next subject's first.
std::vector<std::vector<std::string>> SubjectPages(const UnitDatabase& units, HelpSubject subject);

// Row 1 of a help screen: the title, and from column 53 the page label, the
// subject digit in bright white and " of 6)".
void PrintPageHeader(Console& console, std::string_view title, std::string_view pageLabel,
                     char subjectDigit);

}  // namespace tambrell
