// The outcomes of the dialogue run without a screen on a list of lines, for
// the tests of the shell's answers (header only: it needs the shell layer,
// which the shared support library does not link).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/screenless_dialogue.hpp"

namespace tambrell::testing {

// The outcomes of `lines` given one by one after the default rate; with
// `rowsWanted` false the answers come without their rows, as for a terse run.
inline std::vector<RequestOutcome> OutcomesOf(const std::vector<std::string>& lines, bool rowsWanted = true) {
  ScreenlessDialogue dialogue;
  dialogue.collector.answerRowsWanted = rowsWanted;
  EXPECT_EQ(dialogue.Start(""), ScreenlessDialogue::StartResult::Started);
  std::size_t next = 0;
  dialogue.Read([&]() -> std::optional<std::string> {
    if (next == lines.size()) return std::nullopt;
    return lines[next++];
  });
  return dialogue.collector.outcomes;
}

}  // namespace tambrell::testing
