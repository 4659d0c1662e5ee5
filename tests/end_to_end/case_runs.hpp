// Runs the built program once for each generated case, several at a time,
// and keeps what it wrote to each output and how it ended.
#pragma once

#include <string>
#include <vector>

#include "generated_case.hpp"

namespace tambrell::end_to_end {

struct CaseOutput {
  std::string out;
  std::string err;
  std::string ending;  // "exit N", "signal N", or why it did not start
};

// Standard input is a file that holds the case's input; both outputs are
// files too, so that how the input is cut into reads never depends on
// timing. HOME and XDG_STATE_HOME point at a folder made for the run, and
// history is off.
std::vector<CaseOutput> RunCases(const std::string& program, const std::vector<GeneratedCase>& cases);

}  // namespace tambrell::end_to_end
