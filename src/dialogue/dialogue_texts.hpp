// The fixed texts of the request dialogue.
#pragma once

#include "console/cp437.hpp"
#include "units/unit_database.hpp"

namespace tambrell::texts {

inline constexpr Cp437Literal kFirstUseHint{
    "? [ │1│2│3│4│5│6]║?│n  [MetricPrefix]UNIT  [PER  [MetPrefix]UNIT]║ EXIT = /+◄──┘"};
// The apostrophe and the x after "Ans" are both accepted by IsQuantityCommand; x matches "X"
// because answer words are compared in capitals.
inline constexpr Cp437Literal kQuantityHint{
    "? [#]║?│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║LastWHAT? '│Ans x║EXIT /+◄──┘"};
inline constexpr Cp437Literal kTargetHint{
    "? [│1│2│3│4│5]│[MetricPrefix]UNIT  [PER  [MetPrefix]UNIT]║Last TO? '║EXIT / ◄──┘"};
// Cp437Literal counts glyphs, not the source's UTF-8 bytes, so 80 means one full screen row.
// Printed from column 1, a longer text would wrap and a shorter one would leave old cells at the
// end.
static_assert(kFirstUseHint.size() == 80 && kQuantityHint.size() == 80 && kTargetHint.size() == 80);

inline constexpr Cp437Literal kQuantityPromptRow{
    "┌CONVERT WHAT? ┐                                                                "};
inline constexpr Cp437Literal kTargetPromptRow{
    " CONVERT TO?                                                                    "};
// The trailing blanks count towards the 80: they overwrite whatever the row held after the prompt.
static_assert(kQuantityPromptRow.size() == 80 && kTargetPromptRow.size() == 80);

// 79 glyphs: printed from column 1 with Ending::Stay, it leaves the cursor in column 80 of the
// same row.
inline constexpr Cp437Literal kPreviousQuantityNote{
    "...this was previous `CONVERT WHAT?' input. Type new input O│R ◄─┘ TO REUSE IT."};
inline constexpr Cp437Literal kRawAnswerNote{
    "Type new input│ ◄─┘ To reuse this RAW answer. │ =◄─┘ To reuse (±Abs) result"};
inline constexpr Cp437Literal kPreviousTargetNote{
    "...this was previous `CONVERT TO?' input. Type new input OR  C/R  TO REUSE IT."};
// Plain ASCII has the same bytes in code page 437, so texts without special glyphs need no
// Cp437Literal.
inline constexpr std::string_view kReuseIndent = "            ";
static_assert(kReuseIndent.size() == 12);

inline constexpr std::string_view kNegativeSign =
    "Negative sign not supported except concerning temperatures!";
inline constexpr std::string_view kNumericPrefix =
    " A numeric prefix is not allowed; if required, use a metric prefix.";
inline constexpr std::string_view kSignPrefix = "A sign prefix is not allowed.";
// The trailing blanks are part of the message and clear the cells after the words when it is
// printed over older text.
inline constexpr std::string_view kDimensionIncompatibility =
    " Dimension incompatibility                 ";

// Characters that may stand in the number part of a quantity line.
inline constexpr std::string_view kNumberCharSet = "{[(0123456789.dDeE^*/\\+-)]}?";

// The start-up screen and the fault notice.
inline constexpr std::string_view kPreparationsFirst = "Prodigious initial preparations in RAM ";
// Only this piece needs conversion. The three pieces have 39, 5 and 31 glyphs, 75 in all, so they
// fit on one row when printed from column 1 without line ends between them.
inline constexpr Cp437Literal kPreparationsMiddle{"♦ ♦ ♦"};
inline constexpr std::string_view kPreparationsLast = " therefore please bear with us.";
inline constexpr std::string_view kFaultNoticeFirst =
    "OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;";
inline constexpr std::string_view kFaultNoticeSecond = "Please, press any key to restart";

// The exchange-rate dialogue.
inline constexpr Cp437Literal kRateStatusRow{
    "  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘   "};
static_assert(kRateStatusRow.size() == 80);
// Refers to the unit database's constant, so the default shown cannot drift from the one defined
// there.
inline constexpr std::string_view kRateDefaultShown = kDefaultExchangeRateText;
inline constexpr std::string_view kRateQuestionRest = "  Other_Currency";
inline constexpr Cp437Literal kRatePrompt{
    "Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ ="};
// Printed from column 1 with Ending::Stay, 58 glyphs leave the cursor in column 59; rewording the
// prompt moves whatever is printed after it.
static_assert(kRatePrompt.size() == 58);
inline constexpr std::string_view kRateItemFirst = "   D) Type ";
// Has to stay one of kExchangeRateWords, or the reply the user is told to type would no longer be
// recognised.
inline constexpr std::string_view kRateItemKey = "? E";
inline constexpr std::string_view kRateItemLast =
    " at any time, for a reminder of the selected Exchange rate.";
inline constexpr std::string_view kRateDefaultConfirmation = "DEFAULT EXCHANGE RATE!  1 US_$ = ";
inline constexpr std::string_view kRateNewConfirmation = "New EXCHANGE RATE will now be:  1 US_$ = ";
// Begins with a blank, as both confirmations end with one, so a rate printed between them needs no
// spacing of its own.
inline constexpr Cp437Literal kRateConfirmationEnd{" Canadian│OtherCurrency│OC ...  "};
inline constexpr std::string_view kRateReminderFirst = "The SELECTED Exchange Rate was: 1 US_$ = ";
inline constexpr std::string_view kRateReminderLast = " Canadian OR Other Currency.";
inline constexpr std::string_view kRateMask = "#.#####";

}  // namespace tambrell::texts
