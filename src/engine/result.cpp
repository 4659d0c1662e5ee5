// The three result rows: the RESULT row with grouped digits and the claim of
// an exact answer, the single-precision row and the raw row. Also leaves the
// answer texts that the next prompt offers for reuse.
#include <cmath>

#include "console/control_flow.hpp"
#include "console/cp437.hpp"
#include "console/number_text.hpp"
#include "console/rows.hpp"
#include "engine/engine.hpp"
#include "engine/target_endings.hpp"

namespace tambrell {
namespace {

// The pieces of the three rows in order, each with whether it ends its row:
// the one description of the rows, for the screen and for the rows as values.
template <typename Sink>
void EmitAnswerPieces(const Answer& answer, const DialogueMemory& state, Sink&& sink) {
  const std::string_view target = state.LastTargetText;
  sink(Cp(" RESULT: "), false);
  const AnswerLayout& layout = answer.layout;
  for (int i = 0; i < layout.pieceCount; ++i) sink(layout.pieces[static_cast<std::size_t>(i)], false);
  if (layout.effectivelyExact) {
    sink(Cp(" "), false);
    sink(target, false);
    sink(Cp(","), false);
    sink(Cp(" (±Absolutely or effectively so);"), true);
  } else {
    sink(Cp("  "), false);
    sink(target, false);
    sink(Cp(";              "), true);
  }
  sink(Cp("     or:  "), false);
  sink(answer.singleText, false);
  sink(target, false);
  sink(Cp(",  (Single Precision);"), true);
  sink(Cp("      x:  "), false);
  sink(state.RawAnswerText, false);
  sink(Cp(",  (RAW answer!)."), true);
}

}  // namespace

void ComputeAnswer(CycleState& state, Answer& answer) {
  const double value = state.runningValue;
  answer.value = value;

  // A negative answer takes the form of its magnitude: -36 Inches.
  SettleTargetPlural(state.LastTargetText, std::fabs(value), state.pluralSuffix,
                     state.spelling.FixedFormFlag, state.targetLastNumeratorStart);
  state.spelling.FixedFormFlag = false;
  ApplyTargetFixUps(state.LastTargetText);
  const std::string& target = state.LastTargetText;

  const ShortestNumber shortest = ShortestTextAndValue(value);
  const NumberText& raw = shortest.text;
  answer.rawNumber.assign(raw.view().substr(raw.length > 0 && raw.bytes[0] == ' ' ? 1 : 0));
  state.RawAnswerText.assign(answer.rawNumber).append(Cp(" ")).append(target);

  // The shortest text of the magnitude differs from that of the value only
  // in its sign position.
  char magnitudeText[sizeof raw.bytes];
  const std::string_view rawText = raw.view();
  rawText.copy(magnitudeText, rawText.size());
  if (!rawText.empty()) magnitudeText[0] = ' ';
  answer.layout = LayoutAnswer(value, state.spelling.CurrencyFlag, std::string_view(magnitudeText, rawText.size()));
  state.AbsAnswerText.assign(answer.layout.shownNumber).append(Cp(" ")).append(target);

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
  answer.singleText.assign(ScientificText(rawValue).view());

  state.SavedQuantityText = state.LastQuantityText;
}

std::array<PrintedRow, 3> AnswerRows(const Answer& answer, const DialogueMemory& state) {
  std::array<PrintedRow, 3> rows;
  std::size_t row = 0;
  EmitAnswerPieces(answer, state, [&](std::string_view piece, bool endsRow) {
    rows[row].Add(piece);
    if (endsRow) ++row;
  });
  return rows;
}

void ShowResult(EngineContext& context, Answer& answer) {
  Console& console = context.console;
  ComputeAnswer(context.state, answer);

  RewriteRowAbove(console, context.state.LastTargetText);

  EmitAnswerPieces(answer, context.state, [&console](std::string_view piece, bool endsRow) {
    console.PrintText(piece, endsRow ? Ending::LineEnd : Ending::Stay);
  });
}

}  // namespace tambrell
