// The command line, parsed into a plain value. main() picks the dialogue,
// the one-shot request or the plain script from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tambrell {

struct CommandLine {
  enum class Mode {
    Dialogue,  // no operand: the full screen, the transcript or the line form
    OneShot,   // operands: one request, answered on standard output
    Plain,     // --plain: requests read from standard input, answers only
    Complete,  // --complete WORD: the Tab candidates, for shell completion
    Help,      // --help
    Version,   // --version
    Usage,     // a usage error: `error` says what
  };
  Mode mode = Mode::Dialogue;
  std::vector<std::string> operands;
  bool terse = false;
  std::optional<std::string> rate;  // as typed at the exchange-rate question
  bool noHistory = false;
  bool lineDialogue = false;
  std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The option names a user types, short and long, for shell completion.
std::vector<std::string_view> OptionNames();

// What --help prints, and the short form a usage error ends with.
extern const char* const kUsageText;
extern const char* const kShortUsage;

}  // namespace tambrell
