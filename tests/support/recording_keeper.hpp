// A history keeper in memory: earlier lines set by the test, and every line
// handed to it recorded with its kind of prompt.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "console/history_keeper.hpp"

namespace tambrell::testing {

class RecordingKeeper final : public HistoryKeeper {
 public:
  std::vector<std::string>& Earlier(PromptKind kind) { return earlier_[IndexOf(kind)]; }
  const std::vector<std::string>& EarlierLines(PromptKind kind) const override { return earlier_[IndexOf(kind)]; }
  void Remember(PromptKind kind, std::string_view line) override { remembered.emplace_back(kind, line); }

  std::vector<std::pair<PromptKind, std::string>> remembered;

 private:
  std::array<std::vector<std::string>, kPromptKindCount> earlier_;
};

}  // namespace tambrell::testing
