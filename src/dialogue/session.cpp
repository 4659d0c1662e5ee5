/*
 * Runs the first half of the dialogue, from the "CONVERT WHAT?" reading to the point where the
 * target is asked for. RunCycles repeats QuantityRequest, where each typed line passes through the
 * reuse replies, the command words and the cleaning before it is answered, and the resulting Next
 * value decides what is drawn again. Refusals arrive as RequestFailure exceptions and end in
 * Refuse, while a FaultSignal gives up the whole cycle. The texts remembered in state_ link one
 * line to the next and to the target question. StartUp has to come first, since it loads the
 * units.
 */
#include "dialogue/session.hpp"

#include <algorithm>
#include <array>

#include "dialogue/command_words.hpp"
#include "dialogue/dialogue_texts.hpp"
#include "console/ascii.hpp"
#include "console/control_flow.hpp"
#include "console/typed_reply.hpp"
#include "console/number_text.hpp"
#include "console/rows.hpp"
#include "engine/term_text.hpp"
#include "help/help.hpp"

namespace tambrell {
namespace {

// The characters that a number part keeps, as a table.
constexpr std::array<bool, 256> kNumberCharacters = [] {
  std::array<bool, 256> kept{};
  // The cast keeps the index within 0 to 255 for code page characters above 127, which are
  // negative where char is signed.
  for (const char c : texts::kNumberCharSet) kept[static_cast<unsigned char>(c)] = true;
  return kept;
}();

// Keeps the characters of the number set up to the first blank, then the
// blank and the whole rest unchanged.
std::string FilterNumberPart(std::string_view text) {
  // Without a blank, find gives npos; min turns that into the length, so that the whole text is
  // filtered and the substr below yields an empty rest instead of throwing.
  const std::size_t blank = std::min(text.find(' '), text.size());
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < blank; ++i) {
    if (kNumberCharacters[static_cast<unsigned char>(text[i])]) result.push_back(text[i]);
  }
  result.append(text.substr(blank));
  return result;
}

// "CC" and "CCS" at the end of a quantity line stand for cubic centimetres.
void RewriteCubicCentimetres(std::string& reply) {
  // Both rewrites work in place, so "5 CC" becomes "5 CentiMetre^3". After the first one the line
  // ends in "^3" and the second cannot match.
  if (termtext::EndsWithUpper(reply, "CCS")) reply.replace(reply.size() - 3, 3, "CentiMetres^3");
  if (termtext::EndsWithUpper(reply, "CC")) reply.replace(reply.size() - 2, 2, "CentiMetre^3");
}

}  // namespace

// A returned line holds a blank and at least one character after it, so callers may take front()
// unchecked. "5 " has its blank at 1 and a size of 2, and gives none.
std::optional<std::string> QuantityLineOf(std::string_view typed) {
  std::string line = FilterNumberPart(typed);
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || blank + 1 >= line.size()) return std::nullopt;
  return line;
}

// An empty word gives true, as all_of does on an empty range.
bool IsNumberPartOnly(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return kNumberCharacters[static_cast<unsigned char>(c)]; });
}

// Repeats the tests of HandleQuantityLine and AnswerQuantity in their order, but on copies and
// without a session. A change to the order or the cleaning there has to be made here too.
bool AnswersWithoutTarget(std::string_view line) {
  if (IsOneOf(line, kExchangeRateWords) || HelpWordSubject(line)) return true;
  std::string typed(line);
  DropUnderscores(typed);
  std::optional<std::string> quantity = QuantityLineOf(typed);
  if (!quantity) return false;  // the input-error screen
  RewriteCubicCentimetres(*quantity);
  return RecogniseTemperature(*quantity) || quantity->front() == '?';
}

bool Session::NoFurtherLineWanted() const { return screenless_ != nullptr && !screenless_->WantsMore(); }

// The catch stands inside the loop, so a fault costs one request and not the run. An ExitSignal is
// not caught here and reaches RunProgram.
void Session::RunCycles() {
  while (!NoFurtherLineWanted()) {
    try {
      StartCycle();
      QuantityRequest();
    } catch (const FaultSignal&) {
      Refuse(RequestFailure{FailureKind::Fault, {std::string(texts::kFaultNoticeFirst)}, {}, {}, {}});
    }
  }
}

void Session::Report(RequestOutcome outcome) {
  if (listener_ != nullptr) listener_->Outcome(std::move(outcome));
}

// Reported before it is shown: showing may wait for a key, and the listener
// has the outcome whatever that key does.
bool Session::Refuse(const RequestFailure& failure) {
  RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::Failure);
  outcome.message = failure.message;
  outcome.unknownTerm = failure.term;
  outcome.typedTerm = failure.typedTerm;
  outcome.wantedDimensions = failure.wantedDimensions;
  // HandleQuantityLine stores the typed text before it checks the syntax, so the line in state_ is
  // the one being refused.
  if (failure.kind == FailureKind::InputError) outcome.inputErrorIn = state_.typedQuantityText;
  Report(std::move(outcome));
  // The first three kinds have displays of their own, and their message rows go to the listener
  // alone. The other kinds print those rows here.
  switch (failure.kind) {
    case FailureKind::InputError:
      ShowInputErrorHelp(console_, state_.typedQuantityText);
      break;
    case FailureKind::ZeroQuantity:
      ShowNumericInputMessage(console_);
      break;
    case FailureKind::Fault:
      ShowFaultNotice();
      break;
    default:
      for (const std::string& row : failure.message) console_.PrintLine(row);
  }
  // True asks again at the question that was refused: QuantityRequest and TargetQuestion each turn
  // it into their own PromptEntry.
  return failure.kind == FailureKind::NegativeQuantity || failure.kind == FailureKind::PrefixAtTarget;
}

void Session::ReportCommand() { Report(RequestOutcome::Of(OutcomeKind::DialogueCommand)); }

void Session::ShowHelp(HelpSubject subject) {
  RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::Help);
  outcome.subject = subject;
  Report(std::move(outcome));
  if (screenless_ != nullptr) {
    screenless_->HelpAsked(subject);
    return;
  }
  // The disclaimer is a page by itself, which ExitProgram shows in its closing form. The other
  // subjects enter the help chain, which also gets the units.
  if (subject == HelpSubject::Disclaimer) {
    ShowDisclaimerPage(console_, DisclaimerForm::Help);
  } else {
    RunHelpChain(console_, units_, subject);
  }
}

void Session::ShowFaultNotice() {
  console_.PrintLine(texts::kFaultNoticeFirst);
  console_.PrintLine(texts::kFaultNoticeSecond);
  console_.WaitKey();
}

void Session::StartCycle() {
  PrintRuleRow(console_);
  // Taken after the rule row and kept, because writing the hint moves the cursor to the status
  // row.
  const int r = console_.CursorRow();
  console_.HideKeyLabels();
  console_.MoveCursor(kStatusRow);
  console_.SetColour(kStatusColour);
  // Only ShowTargetPrompt clears the flag, so the first-use hint comes back each cycle until a
  // quantity has reached the target question.
  console_.Print(state_.FirstHintPending ? texts::kFirstUseHint.view() : texts::kQuantityHint.view());
  console_.SetColour(kNormalColour);
  // The column stands past the end, so the prompt row starts on row r.
  console_.MoveCursor(r - 1, std::nullopt, CursorShape::Block);
}

void Session::PrintQuantityPromptRow() { console_.PrintLine(texts::kQuantityPromptRow); }

// Runs before each reading, also after a refusal. The target question takes any non-zero
// dimensionBalance as a mismatch, so nothing may be left from an earlier line. The remembered
// quantity and answer texts stay, as the reuse replies need them.
void Session::ClearLineWorkState() {
  state_.dimensionBalance = {};
  state_.runningValue = 0;
  state_.spelling.CurrencyFlag = false;
  state_.numberPartText.clear();
  state_.sourceNumeratorText.clear();
  state_.sourceText.clear();
  state_.targetNumeratorText.clear();
}

// PromptEntry and ReadAgain stay in this loop; only NewCycle goes back to RunCycles, which draws
// the rule and the hint afresh.
void Session::QuantityRequest() {
  bool printPrompt = true;
  while (!NoFurtherLineWanted()) {
    if (printPrompt) PrintQuantityPromptRow();
    ClearLineWorkState();
    Next next = Next::NewCycle;
    try {
      next = HandleQuantityLine(console_.ReadLine(PromptKind::Quantity));
    } catch (const RequestFailure& failure) {
      next = Refuse(failure) ? Next::PromptEntry : Next::NewCycle;
    }
    if (next == Next::NewCycle) return;
    printPrompt = next == Next::PromptEntry;  // else read again below the note
  }
}

Session::Next Session::HandleQuantityLine(std::string_view typed) {
  const std::string line = WithReuseApplied(typed);
  // Commands are looked for before the cleaning, which drops characters from the number part and
  // would damage a command word.
  if (const auto next = QuantityCommand(line)) return *next;
  auto& s = state_;
  s.typedQuantityText.assign(line);
  DropUnderscores(s.typedQuantityText);
  std::optional<std::string> quantity = QuantityLineOf(s.typedQuantityText);
  if (!quantity) FailRequest(FailureKind::InputError, InputErrorSyntaxRows());
  const std::size_t blank = quantity->find(' ');
  // Taken before the cubic centimetre rewrite. For "5 CC" the remembered line is "5 CC",
  // numberPartText is "5 " with its blank, and the line to be answered becomes "5 CentiMetre^3".
  s.LastQuantityText = *quantity;
  s.numberPartText.assign(*quantity, 0, blank + 1);
  RewriteCubicCentimetres(*quantity);
  return AnswerQuantity(*quantity);
}

// A recalled line goes back to the caller as if it had been typed, so it passes the command tests
// and the cleaning as well.
std::string Session::WithReuseApplied(std::string_view typed) {
  auto& s = state_;
  if (typed != "=" && !typed.empty()) return std::string(typed);
  ReportCommand();
  std::string line;
  if (typed == "=") {
    if (StartsWith(s.ReuseText, "0")) s.ReuseText.replace(0, 2, "0.");
    line = s.ReuseText;
  } else {
    // Enter repeats the quantity if ReuseText equals it, as it does right after "'"; otherwise it
    // takes RawAnswerText.
    line = s.ReuseText == s.LastQuantityText ? s.ReuseText : s.RawAnswerText;
  }
  EraseAndRewrite(line);
  return line;
}

std::optional<Session::Next> Session::QuantityCommand(const std::string& line) {
  auto& s = state_;
  if (line == "'") {
    ReportCommand();
    s.ReuseText = s.LastQuantityText;
    ShowReuseNote(s.LastQuantityText, texts::kPreviousQuantityNote, Ending::LineEnd);
    return Next::ReadAgain;
  }
  if (IsOneOf(line, kAnswerWords)) {
    ReportCommand();
    // The text shown is RawAnswerText, but a following "=" takes AbsAnswerText from here.
    // AnswerQuantity refuses a quantity that begins with "-".
    s.ReuseText = s.AbsAnswerText;
    ShowReuseNote(s.RawAnswerText, texts::kRawAnswerNote, Ending::Stay);
    return Next::ReadAgain;
  }
  if (IsOneOf(line, kClearWords)) {
    ReportCommand();
    console_.ClearTextArea();
    return Next::NewCycle;
  }
  if (IsOneOf(line, kExchangeRateWords)) {
    ShowExchangeRate();
    return Next::PromptEntry;
  }
  if (const auto subject = HelpWordSubject(line)) {
    ShowHelp(*subject);
    return Next::NewCycle;
  }
  // Only the first character counts, so this test comes after the command and help words, which
  // may begin with the same one. A recalled text can be empty, hence the guard.
  if (!line.empty() && IsExitCharacter(line[0])) {
    ReportCommand();
    RequestExit();
  }
  return std::nullopt;
}

Session::Next Session::AnswerQuantity(std::string& quantity) {
  auto& s = state_;
  // Tested before the sign, so a leading "-" is refused only on a line that is no temperature.
  if (const auto scale = RecogniseTemperature(quantity)) {
    TemperatureReport report = ConvertTemperature(console_, quantity, *scale);
    RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::Temperature);
    outcome.rows = std::move(report.rows);
    outcome.values = std::move(report.values);
    outcome.scales = std::move(report.scales);
    Report(std::move(outcome));
    return Next::NewCycle;
  }
  EngineContext engine = Engine();
  if (quantity.front() == '?') {
    s.specSign = +1;
    ReportDimensions(ShowDimensionality(engine, std::string_view(quantity).substr(1)));
    return Next::NewCycle;
  }
  if (quantity.front() == '-') {
    // HandleQuantityLine has already stored the refused line as the last quantity; this takes it
    // out again, so that "'" does not bring it back.
    s.LastQuantityText = s.SavedQuantityText;
    FailRequest(FailureKind::NegativeQuantity, {std::string(texts::kNegativeSign)});
  }
  bool pairingError = false;
  s.runningValue = EvaluateNumber(quantity, pairingError);
  // A pairing error alone refuses nothing: its message is printed and the request goes on, unless
  // the value is 0. In that case the listener gets the pairing message as the cause.
  if (pairingError) console_.PrintLine(PairingErrorMessage());
  if (s.runningValue == 0) {
    FailRequest(FailureKind::ZeroQuantity, pairingError ? std::vector<std::string>{std::string(PairingErrorMessage())}
                                                        : NumericInputMessage());
  }
  s.specSign = +1;
  // Searched for again, because EvaluateNumber works out the brackets in place and the blank may
  // have moved.
  const std::size_t unitsStart = quantity.find(' ');
  ParseUnitSpec(engine, unitsStart == std::string::npos ? std::string_view{}
                                                        : std::string_view(quantity).substr(unitsStart + 1));
  // Reached only once the source units are parsed. The target question deals with its own
  // refusals, so a new cycle follows however it ends.
  TargetQuestion();
  return Next::NewCycle;
}

void Session::ReportDimensions(PrintedRow row) {
  RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::Dimensionality);
  outcome.rows.push_back(std::move(row));
  Report(std::move(outcome));
}

// Blanks the three rows above the cursor and shows `text` on the highest.
void Session::EraseAndRewrite(std::string_view text) {
  // With the cursor on row 12, rows 11, 10 and 9 are blanked and the text goes on row 9. The row
  // is read once, since each blank row moves the cursor.
  const int r = console_.CursorRow();
  for (int k = 1; k <= 3; ++k) {
    console_.MoveCursor(r - k, 1);
    PrintBlankRow(console_);
  }
  console_.MoveCursor(r - 3, 1);
  console_.PrintLine(text);
}

// Shows a remembered text over the reply row, with its note below it.
void Session::ShowReuseNote(std::string_view remembered, std::string_view note,
                            Ending rememberedEnding) {
  console_.MoveCursor(console_.CursorRow() - 1);
  console_.Print(texts::kReuseIndent);
  console_.PrintText(remembered, rememberedEnding);
  console_.SetColour(kEmphasisForeground);
  console_.PrintLine(note);
  console_.SetColour(kNormalForeground);
}

}  // namespace tambrell
