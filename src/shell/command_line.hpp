// The command line, parsed into a plain value. main() picks the dialogue,
// the one-shot request, the plain script or the batch from it.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/written_digits.hpp"

namespace tambrell {

struct CommandLine {
  enum class Mode {
    Dialogue,  // no operand: the full screen, the transcript or the line form
    OneShot,   // operands: one request, answered on standard output
    Plain,     // --plain: the dialogue's lines read from standard input, answers only
    Batch,     // --batch: one request a line from standard input
    Complete,  // --complete WORD...: the Tab candidates, for shell completion
    Help,      // --help
    Version,   // --version
    Usage,     // a usage error: `error` says what
  };
  Mode mode = Mode::Dialogue;
  std::vector<std::string> operands;  // for Complete, the words given to it
  bool terse = false;
  bool verbose = false;  // also how the request was read
  int digits = kDefaultDigits;  // significant digits of the numbers written by the command line
  bool digitsGiven = false;  // --digits was given, whatever its value
  std::optional<std::string> rate;  // as typed at the exchange-rate question
  bool noHistory = false;
  bool lineDialogue = false;
  std::string error;  // every piece of an argument in it already Printable
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// One option of the command line: the one table that getopt_long, --help,
// shell completion and the manual page's check all read.
struct OptionRow {
  std::string_view shortName;  // "-t"; empty: long form only
  std::string_view longName;   // "--terse"
  int value;                   // what getopt_long returns for it
  std::string_view argument;   // the value's name in --help ("N"); empty: it takes none
  int helpPlace;               // where --help lists it, from 0
  std::string_view help;       // its lines in --help, separated by "\n"
};
std::span<const OptionRow> Options();

// The option names a user types, short and long, for shell completion.
std::vector<std::string_view> OptionNames();

// Whether shell completion offers candidates for the last of `words` (the
// words after the program's name, up to the one being completed), the words
// before it read as the parser reads them: an option's name or an operand,
// but not an option's value, a negative number, nor a word beginning with
// "-" after "--".
bool IsCompletedWord(const std::vector<std::string>& words);

// `text` as a message may quote it: every character that a terminal could
// obey or that reorders the line (see InertText), and every byte that is not
// strict UTF-8, shown as "?".
std::string Printable(std::string_view text);

// What --help prints.
std::string UsageText();

// Reports a usage error on `err`: "tambrell: " and the message, then the
// short usage. Returns the usage-error status.
int ReportUsageError(std::FILE* err, std::string_view message);

}  // namespace tambrell
