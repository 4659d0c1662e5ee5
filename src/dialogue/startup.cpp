/*
 * Opens and closes a session, and shows the exchange rate on request. StartUp draws the
 * instructions, asks for the rate and loads the unit tables with it, in that order because the
 * loading takes the rate as its input. The rate is kept in exchangeRate_, from which
 * ShowExchangeRate later builds its reminder.
 */
#include "dialogue/dialogue_texts.hpp"
#include "dialogue/session.hpp"
#include "console/ascii.hpp"
#include "console/control_flow.hpp"
#include "console/number_text.hpp"
#include "console/rows.hpp"
#include "console/typed_reply.hpp"
#include "help/help.hpp"

namespace tambrell {
namespace {

// Fixed screen positions, not counted from the cursor, so they depend on the layout of the screen
// drawn before the question.
constexpr int kRateItemRow = 14;
constexpr int kRateDefaultColumn = 59;
constexpr std::string_view kEightyBlanks =
    "                                                                                ";

}  // namespace

// Leaving at the question returns false before any unit is loaded or the completer is set;
// RunProgram then goes straight to the closing screen.
bool Session::StartUp() {
  state_.FirstHintPending = true;
  console_.SetTextMode();
  console_.SetColour(kNormalColour);
  console_.ClearScreen();
  ShowInstructions(console_);

  const auto rate = AskExchangeRate();
  if (!rate) return false;  // the user left
  exchangeRate_ = *rate;

  // The exchange-rate dialogue has already printed the empty row that
  // separates its confirmation from what follows.
  const int r = console_.CursorRow();
  console_.HideKeyLabels();
  console_.MoveCursor(kStatusRow);
  console_.Print(kEightyBlanks);
  console_.MoveCursor(r - 1, std::nullopt, CursorShape::Block);
  console_.Print(texts::kPreparationsFirst);
  const int p = console_.CursorRow();
  console_.SetColour(kBlinkYellowColour);
  console_.Print(texts::kPreparationsMiddle);
  console_.SetColour(kNormalColour);
  console_.PrintLine(texts::kPreparationsLast);
  console_.MoveCursor(p, std::nullopt, CursorShape::Hidden);

  units_ = LoadUnitDatabase(exchangeRate_);
  // Set after the loading, because the completer builds its word list from units_ once and keeps
  // it.
  console_.SetCompleter(&completer_);
  return true;
}

// Returns the rate in force, or nullopt when the user chose to leave.
std::optional<double> Session::AskExchangeRate() {
  const int q = console_.CursorRow();
  console_.HideKeyLabels();
  console_.MoveCursor(kStatusRow);
  console_.SetColour(kStatusColour);
  console_.Print(texts::kRateStatusRow);
  console_.MoveCursor(q, kRateDefaultColumn, CursorShape::Block);
  console_.SetColour(kDefaultValueColour);
  console_.Print(texts::kRateDefaultShown);
  console_.SetColour(kNormalColour);
  console_.PrintLine(texts::kRateQuestionRest);
  console_.MoveCursor(q, std::nullopt, CursorShape::Block);
  const std::string reply = AsciiUpper(console_.ReadItem(texts::kRatePrompt, PromptKind::ExchangeRate));
  if (LeavesAtRateQuestion(reply)) return std::nullopt;

  // 0 stands for "no usable rate", so a typed 0 takes the default just as an overflowing number
  // does.
  double rate = 0;
  try {
    rate = TextToNumber(reply);
  } catch (const FaultSignal&) {
    rate = 0;  // a number beyond the double range: take the default rather than no rate
  }

  console_.MoveCursor(kRateItemRow, 1);
  console_.Print(texts::kRateItemFirst);
  console_.SetColour(kEmphasisColour);
  console_.Print(texts::kRateItemKey);
  console_.SetColour(kNormalColour);
  console_.PrintLine(texts::kRateItemLast);
  console_.PrintLine(kEightyBlanks);
  // Told before the default replaces 0 below, hence the choice in the argument. A reply of "0"
  // reports the default with heldNoNumber false; "ABC" reports it with true.
  if (listener_ != nullptr) listener_->ExchangeRateTaken(rate == 0 ? kDefaultExchangeRate : rate,
                                                         !reply.empty() && !BeginsWithNumber(reply));
  if (rate == 0) {
    rate = kDefaultExchangeRate;
    console_.Print(texts::kRateDefaultConfirmation);
  } else {
    console_.Print(texts::kRateNewConfirmation);
  }
  console_.Print(FormatMask(texts::kRateMask, rate));
  console_.PrintLine(texts::kRateConfirmationEnd);
  PrintBlankRow(console_);
  return rate;
}

void Session::ShowExchangeRate() {
  RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::ExchangeRate);
  // The row is built once, so the screen and the listener get the same text.
  PrintedRow& row = outcome.rows.emplace_back();
  row.Add(texts::kRateReminderFirst).Add(FormatMask(texts::kRateMask, exchangeRate_)).Add(texts::kRateReminderLast);
  PrintRow(console_, row);
  Report(std::move(outcome));
}

// Also runs when StartUp returned false, so it must not count on loaded units.
void Session::ExitProgram() {
  ShowDisclaimerPage(console_, DisclaimerForm::Closing);
  console_.presenter().Present(console_.screen());
}

}  // namespace tambrell
