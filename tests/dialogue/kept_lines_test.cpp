// The dialogue reads each line at its own kind of prompt, so that a keeper
// gets the quantity and target lines and never the exchange rate.
#include <gtest/gtest.h>

#include "dialogue/program.hpp"
#include "support/recording_keeper.hpp"
#include "support/scripted_keys.hpp"

namespace tambrell::testing {
namespace {

using Kept = std::pair<PromptKind, std::string>;

TEST(KeptLines, QuantityAndTargetLinesAreKeptAndTheRateAndTheExitAreNot) {
  RecordingKeeper keeper;
  keeper.Earlier(PromptKind::Target) = {"KILO_METRES PER HOUR"};
  ScriptedConsole io;
  io.console.KeepHistory(keeper);
  io.keys.Line("1.5").Line("62 MILES PER HOUR").Press(kUpKey).Enter().Line("/");
  RunProgram(io.console);
  // The recalled target repeats the newest kept one, so it is not kept again.
  EXPECT_EQ(keeper.remembered, (std::vector<Kept>{{PromptKind::Quantity, "62 MILES PER HOUR"}}));
  // The target came back with Up and was converted.
  const auto& frames = io.presenter.frames();
  ASSERT_GE(frames.size(), 2u);
  const std::string beforeExit = ScreenUtf8(frames[frames.size() - 2]);
  EXPECT_NE(beforeExit.find("RESULT:"), std::string::npos) << beforeExit;
}

}  // namespace
}  // namespace tambrell::testing
