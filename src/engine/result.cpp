// The three result rows: the RESULT row with grouped digits and the claim of
// an exact answer, the single-precision row and the raw row. Also leaves the
// answer texts that the next prompt offers for reuse.
#include <cmath>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "console/rows.hpp"
#include "engine/engine.hpp"
#include "engine/result_rules.hpp"

namespace tambrell {

void ComputeAnswer(CycleState& state, Answer& answer) {
  const double value = state.runningValue;

  // A negative answer takes the form of its magnitude: -36 Inches.
  SettleTargetPlural(state.LastTargetText, std::fabs(value), state.pluralSuffix,
                     state.spelling.FixedFormFlag, state.targetLastNumeratorStart);
  state.spelling.FixedFormFlag = false;
  ApplyTargetFixUps(state.LastTargetText);
  const std::string& target = state.LastTargetText;

  answer.result.Clear();
  answer.single.Clear();
  answer.raw.Clear();
  answer.value = value;
  const ShortestNumber shortest = ShortestTextAndValue(value);
  const NumberText& raw = shortest.text;
  answer.rawNumber.assign(raw.view().substr(raw.length > 0 && raw.bytes[0] == ' ' ? 1 : 0));
  state.RawAnswerText.assign(answer.rawNumber).append(Cp(" ")).append(target);

  answer.result.Add(Cp(" RESULT: "));
  // The shortest text of the magnitude differs from that of the value only
  // in its sign position.
  char magnitudeText[sizeof raw.bytes];
  const std::string_view rawText = raw.view();
  rawText.copy(magnitudeText, rawText.size());
  if (!rawText.empty()) magnitudeText[0] = ' ';
  const AnswerLayout layout =
      LayoutAnswer(value, state.spelling.CurrencyFlag, std::string_view(magnitudeText, rawText.size()));
  for (int i = 0; i < layout.pieceCount; ++i) answer.result.Add(layout.pieces[static_cast<std::size_t>(i)]);
  state.AbsAnswerText.assign(layout.shownNumber).append(Cp(" ")).append(target);
  if (layout.effectivelyExact) {
    answer.result.Add(Cp(" ")).Add(target).Add(Cp(",")).Add(Cp(" (±Absolutely or effectively so);"));
  } else {
    answer.result.Add(Cp("  ")).Add(target).Add(Cp(";              "));
  }

  // The raw answer as it reads back (the target after it never continues
  // the number). Next to the top of the double range its 15 digits may read
  // back beyond it: the answer itself is written then.
  double rawValue = value;
  if (shortest.readBack) {
    rawValue = *shortest.readBack;
  } else {
    try {
      rawValue = TextToNumber(state.RawAnswerText);
    } catch (const FaultSignal&) {
    }
  }
  answer.single.Add(Cp("     or:  ")).Add(ScientificText(rawValue).view()).Add(target).Add(Cp(",  (Single Precision);"));
  answer.raw.Add(Cp("      x:  ")).Add(state.RawAnswerText).Add(Cp(",  (RAW answer!)."));

  state.SavedQuantityText = state.LastQuantityText;
}

void ShowResult(EngineContext& context, Answer& answer) {
  Console& console = context.console;
  ComputeAnswer(context.state, answer);

  // The typed target (the row above the cursor) gives way to its display form.
  const int row = console.CursorRow();
  console.MoveCursor(row - 1, std::nullopt, CursorShape::Block);
  PrintBlankRow(console);
  console.MoveCursor(row - 1);
  console.PrintLine(context.state.LastTargetText);

  PrintRow(console, answer.result);
  PrintRow(console, answer.single);
  PrintRow(console, answer.raw);
}

}  // namespace tambrell
