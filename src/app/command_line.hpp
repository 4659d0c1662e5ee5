// The command line, parsed into a plain value. main() picks the dialogue,
// the one-shot request, the plain script or the batch from it.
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
    Plain,     // --plain: the dialogue's lines read from standard input, answers only
    Batch,     // --batch: one request a line from standard input
    Complete,  // --complete WORD: the Tab candidates, for shell completion
    Help,      // --help
    Version,   // --version
    Usage,     // a usage error: `error` says what
  };
  Mode mode = Mode::Dialogue;
  std::vector<std::string> operands;
  bool terse = false;
  bool verbose = false;  // also how the request was read
  int digits = 15;       // significant digits of the numbers written by the command line
  bool digitsGiven = false;  // --digits was given, whatever its value
  std::optional<std::string> rate;  // as typed at the exchange-rate question
  bool noHistory = false;
  bool lineDialogue = false;
  std::string error;  // every piece of an argument in it already Printable
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The option names a user types, short and long, for shell completion.
std::vector<std::string_view> OptionNames();

// `text` as a message may quote it: every character that a terminal could
// obey or that reorders the line (see InertText), and every byte that is not
// strict UTF-8, shown as "?".
std::string Printable(std::string_view text);

// What --help prints, and the short form a usage error ends with.
extern const char* const kUsageText;
extern const char* const kShortUsage;

}  // namespace tambrell
