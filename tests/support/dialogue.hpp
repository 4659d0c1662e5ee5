// Runs the whole program on scripted keys, for scenario tests.
#pragma once

#include <string>

#include "dialogue/program.hpp"
#include "console/control_flow.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {

// 80 "─": the rule row above each "CONVERT WHAT?".
inline std::string RuleRow() {
  std::string rule;
  for (int i = 0; i < kScreenColumns; ++i) rule += "─";
  return rule;
}

// The three hint rows of row 25.
inline constexpr const char* kFirstUseHint =
    "? [ │1│2│3│4│5│6]║?│n  [MetricPrefix]UNIT  [PER  [MetPrefix]UNIT]║ EXIT = /+◄──┘";
inline constexpr const char* kQuantityHint =
    "? [#]║?│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║LastWHAT? '│Ans x║EXIT /+◄──┘";
inline constexpr const char* kTargetHint =
    "? [│1│2│3│4│5]│[MetricPrefix]UNIT  [PER  [MetPrefix]UNIT]║Last TO? '║EXIT / ◄──┘";

class Dialogue {
 public:
  // Answers the exchange-rate question with `rate` (Enter alone: default).
  explicit Dialogue(std::string_view rate = "") { keys().Line(rate); }

  ScriptedKeys& keys() { return io_.keys; }
  // Runs until the keys run out (or the program ends); true when it ended
  // through its closing screen.
  bool Run() {
    try {
      RunProgram(io_.console);
      return true;
    } catch (const EndOfInputSignal&) {
      return false;
    }
  }
  const Screen& screen() const { return io_.console.screen(); }
  const std::vector<Screen>& frames() const { return io_.presenter.frames(); }
  std::string Row(int row) const { return RowUtf8(screen(), row); }
  // Rows `from` to `to`, for a run of rows checked as one block.
  RowBlock Rows(int from, int to) const { return RowsUtf8(screen(), from, to); }
  // The row that holds `text`, searching upwards from row 24; 0 if none.
  int FindRow(std::string_view utf8Text) const {
    for (int row = kLastTextRow; row >= 1; --row) {
      if (Row(row).find(utf8Text) != std::string::npos) return row;
    }
    return 0;
  }

 private:
  ScriptedConsole io_;
};

}  // namespace tambrell::testing
