// A unit engine on a scripted console with the built-in unit tables, and
// helpers that play the two halves of a request as the main loop does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/control_flow.hpp"
#include "console/number_text.hpp"
#include "engine/engine.hpp"
#include "support/console_test.hpp"

namespace tambrell::testing {

class EngineTest : public ConsoleTest {
 protected:
  // The quantity line "<number> <units>" as the main loop leaves it before
  // parsing: the number part, its value, and the units parsed with sign +1.
  void ParseSource(std::string_view number, std::string_view units) {
    // Built by appending: assigning here trips a false -Wrestrict of GCC 12
    // in optimised builds.
    state.numberPartText.clear();
    state.numberPartText.append(number).append(" ");
    state.LastQuantityText.clear();
    state.LastQuantityText.append(state.numberPartText).append(units);
    state.runningValue = TextToNumber(number);
    state.specSign = +1;
    ParseUnitSpec(context, units);
  }

  // The target reply parsed with sign -1.
  void ParseTarget(std::string_view units) {
    state.LastTargetText.assign(units);
    state.spelling.FixedFormFlag = false;
    state.specSign = -1;
    ParseUnitSpec(context, units);
  }

  // A whole conversion: the quantity, the typed target on row `row` (the
  // cursor then below it), and the result rows that follow.
  void Convert(std::string_view number, std::string_view source, std::string_view target, int row = 5) {
    ParseSource(number, source);
    console().MoveCursor(row, 1);
    console().PrintLine(target);
    ParseTarget(target);
    ShowAnswer();
  }

  // The result rows of the parsed request, shown.
  void ShowAnswer() {
    Answer answer;
    ShowResult(context, answer);
  }

  // Runs `parse`, expecting the request to fail, and returns its message
  // as the dialogue prints it (on `row`).
  template <typename Parse>
  std::string MessageOf(Parse parse, int row = 10) {
    console().MoveCursor(row, 1);
    try {
      parse();
      ADD_FAILURE() << "the request did not fail";
    } catch (const RequestFailure& failure) {
      for (const std::string& line : failure.message) console().PrintLine(line);
    }
    return Row(row);
  }

  // A new request on a clear screen, for tables of cases.
  void Fresh() {
    state = CycleState{};
    console().ClearScreen();
  }

  static DimensionVector Dims(std::initializer_list<int> exponents) {
    DimensionVector v{};
    std::size_t i = 0;
    for (const int e : exponents) v[i++] = static_cast<std::int16_t>(e);
    return v;
  }

  CycleState state;
  EngineContext context{io.console, BuiltInUnits(), state};
};

}  // namespace tambrell::testing
