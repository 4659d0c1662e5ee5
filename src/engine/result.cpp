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

void ShowResult(EngineContext& context) {
  Console& console = context.console;
  CycleState& state = context.state;
  const double value = state.runningValue;

  // A negative answer takes the form of its magnitude: -36 Inches.
  SettleTargetPlural(state.LastTargetText, std::fabs(value), state.pluralSuffix,
                     state.spelling.FixedFormFlag, state.targetLastNumeratorStart);
  state.spelling.FixedFormFlag = false;
  ApplyTargetFixUps(state.LastTargetText);
  const std::string& target = state.LastTargetText;

  // The typed target (the row above the cursor) gives way to its display form.
  const int row = console.CursorRow();
  console.MoveCursor(row - 1, std::nullopt, CursorShape::Block);
  PrintBlankRow(console);
  console.MoveCursor(row - 1);
  console.PrintLine(target);

  const ShortestNumber shortest = ShortestTextAndValue(value);
  const NumberText& raw = shortest.text;
  const std::string_view rawAnswer = raw.view().substr(raw.length > 0 && raw.bytes[0] == ' ' ? 1 : 0);
  state.RawAnswerText.assign(rawAnswer).append(Cp(" ")).append(target);

  console.Print(Cp(" RESULT: "));
  // The shortest text of the magnitude differs from that of the value only
  // in its sign position.
  char magnitudeText[sizeof raw.bytes];
  const std::string_view rawText = raw.view();
  rawText.copy(magnitudeText, rawText.size());
  if (!rawText.empty()) magnitudeText[0] = ' ';
  const AnswerLayout layout =
      LayoutAnswer(value, state.spelling.CurrencyFlag, std::string_view(magnitudeText, rawText.size()));
  for (int i = 0; i < layout.pieceCount; ++i) {
    console.Print(layout.pieces[static_cast<std::size_t>(i)]);
  }
  state.AbsAnswerText.assign(layout.shownNumber).append(Cp(" ")).append(target);

  if (layout.effectivelyExact) {
    console.Print(Cp(" "));
    console.Print(target);
    console.Print(Cp(","));
    console.PrintLine(Cp(" (±Absolutely or effectively so);"));
  } else {
    console.Print(Cp("  "));
    console.Print(target);
    console.PrintLine(Cp(";              "));
  }

  console.Print(Cp("     or:  "));
  // The raw answer as it reads back (the target after it never continues
  // the number). Next to the top of the double range its 15 digits may read
  // back beyond it: the answer itself is written then, as the RESULT row
  // is already on the screen.
  double rawValue = value;
  if (shortest.readBack) {
    rawValue = *shortest.readBack;
  } else {
    try {
      rawValue = TextToNumber(state.RawAnswerText);
    } catch (const FaultSignal&) {
    }
  }
  console.Print(ScientificText(rawValue).view());
  console.Print(target);
  console.PrintLine(Cp(",  (Single Precision);"));

  console.Print(Cp("      x:  "));
  console.Print(state.RawAnswerText);
  console.PrintLine(Cp(",  (RAW answer!)."));

  state.SavedQuantityText = state.LastQuantityText;
}

}  // namespace tambrell
