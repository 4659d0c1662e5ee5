// The second half of a request: "CONVERT TO?", its command words, and the
// conversion once the target has the quantity's dimensions.
#include <iterator>

#include "dialogue/command_words.hpp"
#include "dialogue/dialogue_texts.hpp"
#include "dialogue/session.hpp"
#include "console/control_flow.hpp"
#include "console/typed_reply.hpp"
#include "console/rows.hpp"
#include "engine/term_text.hpp"
#include "help/help.hpp"

namespace tambrell {

void Session::ShowTargetPrompt() {
  const int r = console_.CursorRow();
  console_.HideKeyLabels();
  console_.MoveCursor(kStatusRow, 1);
  console_.SetColour(kStatusColour);
  console_.Print(state_.FirstHintPending ? texts::kFirstUseHint.view() : texts::kTargetHint.view());
  state_.FirstHintPending = false;
  console_.SetColour(kNormalColour);
  // From past the end of row 25 the blank row lands on row r - 1, the row of
  // the typed quantity, which is then shown as cleaned and rewritten.
  console_.MoveCursor(r - 2, std::nullopt, CursorShape::Block);
  PrintBlankRow(console_);
  console_.MoveCursor(r - 1);
  console_.PrintLine(state_.LastQuantityText);
  state_.spelling.FixedFormFlag = false;
}

void Session::TargetQuestion() {
  if (listener_ != nullptr) listener_->TargetAsked();
  TargetNext step = TargetNext::TargetPrompt;
  while (step != TargetNext::Done && !NoFurtherLineWanted()) {
    if (step == TargetNext::TargetPrompt) ShowTargetPrompt();
    if (step != TargetNext::ReRead) console_.PrintLine(texts::kTargetPromptRow);
    targetReply_.assign(console_.ReadItem({}, PromptKind::Target));
    state_.specSign = -1;
    try {
      step = HandleTargetReply(targetReply_);
    } catch (const RequestFailure& failure) {
      step = Refuse(failure) ? TargetNext::PromptEntry : TargetNext::Done;
    }
  }
}

Session::TargetNext Session::HandleTargetReply(std::string& reply) {
  auto& s = state_;
  if (!reply.empty() && reply[0] >= '0' && reply[0] <= '9') {
    FailRequest(FailureKind::PrefixAtTarget, {std::string(texts::kNumericPrefix)});
  }
  if (IsOneOf(reply, kExchangeRateWords)) {
    ShowExchangeRate();
    console_.PrintLine();
    console_.PrintLine(s.typedQuantityText);
    return TargetNext::TargetPrompt;
  }
  if (IsOneOf(reply, kClearWords)) {
    ReportCommand();
    console_.ClearTextArea();
    console_.PrintLine(texts::kQuantityPromptRow);  // the text area is clear: its blanks change nothing
    console_.PrintLine(s.LastQuantityText);
    return TargetNext::PromptEntry;
  }
  if (const auto subject = HelpWordSubject(reply)) {
    ShowHelp(*subject);
    if (*subject != HelpSubject::SiDefinitions) console_.PrintLine();
    console_.PrintLine(s.typedQuantityText);
    return TargetNext::TargetPrompt;
  }
  if (!reply.empty() && (reply[0] == '-' || reply[0] == '+')) {
    FailRequest(FailureKind::PrefixAtTarget, {std::string(texts::kSignPrefix)});
  }
  if (reply == "=" || reply.empty()) {
    ReportCommand();
    reply = s.LastTargetText;
    EraseAndRewrite(reply);
  }
  if (reply == "'") {
    ReportCommand();
    ShowReuseNote(s.LastTargetText, texts::kPreviousTargetNote, Ending::LineEnd);
    return TargetNext::ReRead;
  }
  s.LastTargetText = reply;
  DropUnderscores(reply);
  EngineContext engine = Engine();
  if (!reply.empty() && reply[0] == '?') {
    // "?" and units here asks what those units are made of, as it does at
    // "CONVERT WHAT?". The quantity stays remembered for "'".
    const std::string quantity = s.LastQuantityText;
    const std::string numberPart = s.numberPartText;
    s.dimensionBalance = {};
    s.numberPartText = "? ";
    s.specSign = +1;
    ReportDimensions(ShowDimensionality(engine, std::string_view(reply).substr(1)));
    s.LastQuantityText = quantity;
    s.numberPartText = numberPart;
    return TargetNext::Done;
  }
  if (termtext::EqualsUpper(reply, "CCS")) reply = "CubicCentiMetres";
  if (termtext::EqualsUpper(reply, "CC")) reply = "CubicCentiMetre";
  if (EndsTheProgramAtTarget(reply)) {
    ReportCommand();
    RequestExit();
  }

  ParseUnitSpec(engine, reply);
  std::vector<std::string> incompatible;
  for (int i = 0; i < kDimensionCount; ++i) {
    if (s.dimensionBalance[static_cast<std::size_t>(i)] == 0) continue;
    const std::string_view name = units_.dimensionNames[static_cast<std::size_t>(i)];
    incompatible.push_back(std::string(name).append(texts::kDimensionIncompatibility));
  }
  if (!incompatible.empty()) FailRequest(FailureKind::DimensionMismatch, std::move(incompatible));
  ShowResult(engine, answer_);
  if (listener_ != nullptr) {  // the rows are built only for someone to read them
    RequestOutcome outcome = RequestOutcome::Of(OutcomeKind::Answer);
    if (listener_->WantsAnswerRows()) {
      auto rows = AnswerRows(answer_, state_);
      outcome.rows.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    outcome.values = {answer_.value};
    outcome.quantityRow = s.LastQuantityText;
    outcome.targetRow = s.LastTargetText;
    Report(std::move(outcome));
  }
  return TargetNext::Done;
}

}  // namespace tambrell
