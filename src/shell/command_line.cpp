#include "shell/command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "shell/exit_status.hpp"
#include "console/utf8.hpp"
#include "units/unit_database.hpp"

namespace tambrell {
namespace {

// An operand that begins with "-" and a digit or a point is a number
// (tambrell -40 F), never an option.
bool IsNegativeNumber(std::string_view argument) {
  return argument.size() >= 2 && argument[0] == '-' &&
         ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// Asks for the completions of the one word after it (see ShellCompletions).
constexpr std::string_view kCompleteOption = "--complete";

// Values getopt_long returns for the options without a short name.
constexpr int kNoHistory = 256;

// In the order that completion and the message for an ambiguous option
// list them; --help lists them by their help places.
constexpr OptionRow kOptions[] = {
    {"-t", "--terse", 't', "", 0, "print only the number of the answer"},
    {"-r", "--rate", 'r', "R", 3, "Canadian dollars per US dollar (default " TAMBRELL_DEFAULT_RATE ")"},
    {"-p", "--plain", 'p', "", 5, "the dialogue's own lines from standard input, answers only"},
    {"-h", "--help", 'h', "", 8, "show this help"},
    {"-V", "--version", 'V', "", 9, "show the version"},
    {"", "--no-history", kNoHistory, "", 7, "neither read nor write the history files\n(or set TAMBRELL_HISTORY=off)"},
    {"-l", "--line", 'l', "", 6, "the dialogue as plain lines (no cursor movement)"},
    {"-b", "--batch", 'b', "", 4,
     "one request a line from standard input, written as the\noperands are ('10 km miles'); '#' lines are skipped"},
    {"-v", "--verbose", 'v', "", 1,
     "first show how the request was read\n(tambrell -v 10 km miles: '10 KiloMetres', 'Miles',\nthen the answer)"},
    {"-d", "--digits", 'd', "N", 2,
     "significant digits of the numbers the command line writes\n({digit range}); tambrell -t -d 3 10 km miles\ngives 6.21"},
};
constexpr std::size_t kOptionCount = std::size(kOptions);

bool TakesValue(const OptionRow& option) { return !option.argument.empty(); }

// Where a help text names the range of --digits.
constexpr std::string_view kDigitRangeMark = "{digit range}";

std::string DigitRangeText() {
  return std::to_string(kFewestDigits) + " to " + std::to_string(kMostDigits) + ", default " +
         std::to_string(kDefaultDigits);
}

// The column at which the help of every option begins.
constexpr std::size_t kHelpColumn = 20;

// An option's lines in --help: its names, then its help, each further line
// of the help under the first.
std::string HelpLines(std::string_view names, std::string_view help) {
  std::string lines = "  " + std::string(names);
  lines.resize(std::max(kHelpColumn, lines.size() + 2), ' ');
  for (std::size_t start = 0; start <= help.size();) {
    const std::size_t end = std::min(help.find('\n', start), help.size());
    if (start > 0) lines += std::string(kHelpColumn, ' ');
    lines += help.substr(start, end - start);
    lines += '\n';
    start = end + 1;
  }
  return lines;
}

// getopt_long's view of the table: the short options (a leading "+" so
// that it stops at each operand, which is then taken here; a ":" so that a
// missing value is told apart from an unknown option) and the long ones.
struct GetoptTables {
  std::string shortOptions = "+:";
  std::array<option, kOptionCount + 1> longOptions{};

  GetoptTables() {
    for (std::size_t i = 0; i < kOptionCount; ++i) {
      const OptionRow& name = kOptions[i];
      if (!name.shortName.empty()) {
        shortOptions += name.shortName[1];
        if (TakesValue(name)) shortOptions += ':';
      }
      // The long names are literals, so what follows "--" ends with a NUL.
      longOptions[i] = {name.longName.substr(2).data(), TakesValue(name) ? required_argument : no_argument, nullptr,
                        name.value};
    }
  }
};

const OptionRow* OptionOf(int value) {
  for (const OptionRow& name : kOptions) {
    if (name.value == value) return &name;
  }
  return nullptr;
}

// Whether the option word `word` leaves its value to the next word, as
// getopt_long reads it: a long name (or a prefix of only one) without "=",
// or a bundle of short options that ends with one that takes a value.
bool WaitsForValue(std::string_view word) {
  if (word.starts_with("--")) {
    if (word.find('=') != std::string_view::npos) return false;
    const OptionRow* named = nullptr;
    for (const OptionRow& option : kOptions) {
      if (option.longName == word) return TakesValue(option);
      if (option.longName.starts_with(word)) {
        if (named != nullptr) return false;
        named = &option;
      }
    }
    return named != nullptr && TakesValue(*named);
  }
  if (!word.starts_with('-') || IsNegativeNumber(word)) return false;
  for (std::size_t i = 1; i < word.size(); ++i) {
    const OptionRow* option = OptionOf(static_cast<unsigned char>(word[i]));
    if (option == nullptr || option->shortName.empty()) return false;
    if (TakesValue(*option)) return i + 1 == word.size();
  }
  return false;
}

std::string Dashed(const OptionRow& name) { return std::string(name.longName); }

// Leaves getopt_long with no word half read from an earlier command line.
void ResetGetopt() {
  char name[] = "tambrell";
  char* argv[] = {name, nullptr};
  optind = 0;
  getopt_long(1, argv, "", nullptr, nullptr);
  optind = 1;
}

CommandLine UsageError(std::string message) {
  CommandLine line;
  line.mode = CommandLine::Mode::Usage;
  line.error = std::move(message);
  return line;
}

// The message for an option that getopt_long did not take: `argument` is
// the word it was reading, `shortOption` the letter it stopped at (0 for a
// long option).
std::string RefusedOption(std::string_view argument, int shortOption) {
  if (!argument.starts_with("--")) {
    return "unknown option '-" + Printable(std::string(1, static_cast<char>(shortOption))) + "'";
  }
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  std::vector<const OptionRow*> candidates;
  for (const OptionRow& option : kOptions) {
    if (option.longName.substr(2).starts_with(name)) candidates.push_back(&option);
  }
  if (candidates.size() == 1 && argument.find('=') != std::string_view::npos) {
    return "option '" + Dashed(*candidates.front()) + "' takes no value";
  }
  if (candidates.size() > 1) {
    std::string message = "option '" + Printable(argument) + "' is ambiguous; possibilities:";
    for (const OptionRow* option : candidates) message += " '" + Dashed(*option) + "'";
    return message;
  }
  return "unknown option '" + Printable(argument) + "'";
}

}  // namespace

std::string Printable(std::string_view text) { return InertText(text); }

std::span<const OptionRow> Options() { return kOptions; }

std::string UsageText() {
  std::string text =
      "usage: tambrell [OPTIONS] WHAT [TO]\n"
      "       tambrell --batch [OPTIONS] < requests\n"
      "       tambrell --plain [OPTIONS] < dialogue-lines\n"
      "       tambrell [--line] [--no-history]\n"
      "\n"
      "Converts a quantity between units. With operands, answers one request;\n"
      "the last word is the target, or the words after a lone TO, or the second\n"
      "of two operands:\n"
      "  tambrell 10 km miles\n"
      "  tambrell 62 miles per hour to kilo_metres per hour\n"
      "  tambrell '10 km' 'feet'\n"
      "  tambrell -t 100 C F        (a temperature, in one scale or all four)\n"
      "  tambrell 1.8 m 'feet;inches'   (mixed units: 5 Feet + 10.8661417322835 Inches)\n"
      "  tambrell '? watts'         (dimensionality)\n"
      "  tambrell '?3'              (a help subject as plain text)\n"
      "WHAT is typed as at \"CONVERT WHAT?\" and TO as at \"CONVERT TO?\".\n"
      "With no operand, runs the interactive dialogue.\n"
      "\n"
      "Options:\n";
  std::vector<const OptionRow*> inHelpOrder;
  for (const OptionRow& option : kOptions) inHelpOrder.push_back(&option);
  std::sort(inHelpOrder.begin(), inHelpOrder.end(),
            [](const OptionRow* a, const OptionRow* b) { return a->helpPlace < b->helpPlace; });
  for (const OptionRow* row : inHelpOrder) {
    const OptionRow& option = *row;
    std::string names = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    names += option.longName;
    if (TakesValue(option)) names += " " + std::string(option.argument);
    std::string help(option.help);
    if (const std::size_t at = help.find(kDigitRangeMark); at != std::string::npos) {
      help.replace(at, kDigitRangeMark.size(), DigitRangeText());
    }
    text += HelpLines(names, help);
  }
  text += HelpLines("--", "end of options");
  text += "\nExit status: " + std::to_string(kStatusAnswered) + " answered, " + std::to_string(kStatusFailed) +
          " a request failed, " + std::to_string(kStatusUsageError) +
          " usage error.\n"
          "See 'man tambrell' for the dialogue, its command words and the help subjects.\n";
  return text;
}

int ReportUsageError(std::FILE* err, std::string_view message) {
  std::fprintf(err,
               "tambrell: %.*s\n"
               "usage: tambrell [OPTIONS] WHAT [TO]     one request, e.g. tambrell 10 km miles\n"
               "       tambrell --batch [OPTIONS] < requests\n"
               "       tambrell                         the interactive dialogue\n"
               "Try 'tambrell --help' for more.\n",
               static_cast<int>(message.size()), message.data());
  return kStatusUsageError;
}

std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const auto& option : kOptions) {
    if (!option.shortName.empty()) names.push_back(option.shortName);
    names.push_back(option.longName);
  }
  return names;
}

bool IsCompletedWord(const std::vector<std::string>& words) {
  bool valueNext = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string_view word = words[i];
    if (valueNext) {
      // Bash hands "--rate=1" over as "--rate", "=" and "1".
      valueNext = word == "=";
      continue;
    }
    if (optionsEnded) continue;
    if (word == "--") {
      optionsEnded = true;
    } else {
      valueNext = word == kCompleteOption || WaitsForValue(word);
    }
  }
  const std::string_view word = words.back();
  if (valueNext) return false;
  if (!word.starts_with('-')) return true;
  return !optionsEnded && !IsNegativeNumber(word);
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool plain = false;
  bool batch = false;
  bool help = false;
  bool version = false;

  // The completion scripts' own request, by its whole name only and always
  // first: no prefix reaches it, and no list of candidates names it.
  if (!arguments.empty() && arguments.front() == kCompleteOption) {
    if (arguments.size() < 2) {
      return UsageError(std::string(kCompleteOption) + " takes the words up to the one to complete");
    }
    line.mode = CommandLine::Mode::Complete;
    line.operands.assign(arguments.begin() + 1, arguments.end());
    return line;
  }

  // getopt_long wants a C argument vector; it may permute nothing here ("+").
  std::vector<std::string> words{"tambrell"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  const GetoptTables tables;
  opterr = 0;
  ResetGetopt();
  bool atWordStart = true;
  while (true) {
    // Operands are taken here, where getopt_long stops: an operand may come
    // before options, and a negative number is never an option.
    if (atWordStart && optind < argc &&
        (argv[optind][0] != '-' || argv[optind][1] == '\0' || IsNegativeNumber(argv[optind]))) {
      line.operands.emplace_back(argv[optind++]);
      continue;
    }
    const int before = optind;
    const int c = getopt_long(argc, argv.data(), tables.shortOptions.c_str(), tables.longOptions.data(), nullptr);
    if (c == -1) {
      if (optind < argc && optind == before + 1 && std::strcmp(argv[before], "--") == 0) {
        for (int i = optind; i < argc; ++i) line.operands.emplace_back(argv[i]);
        break;
      }
      if (optind >= argc) break;
      atWordStart = true;
      continue;
    }
    atWordStart = optind != before;
    if (c == '?') return UsageError(RefusedOption(argv[optind - (atWordStart ? 1 : 0)], optopt));
    if (c == ':') {
      const OptionRow* option = OptionOf(optopt);
      return UsageError("option '" + (option ? Dashed(*option) : std::string("?")) + "' needs a value");
    }
    switch (c) {
      case 't': line.terse = true; break;
      case 'r': line.rate = optarg; break;
      case 'p': plain = true; break;
      case 'b': batch = true; break;
      case 'v': line.verbose = true; break;
      case 'd': {
        line.digitsGiven = true;
        const std::string_view value = optarg;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), line.digits);
        if (error != std::errc{} || end != value.data() + value.size() || line.digits < kFewestDigits ||
            line.digits > kMostDigits) {
          return UsageError("--digits takes a whole number from " + std::to_string(kFewestDigits) + " to " +
                            std::to_string(kMostDigits) + ", not '" + Printable(value) + "'");
        }
        break;
      }
      case 'l': line.lineDialogue = true; break;
      case kNoHistory: line.noHistory = true; break;
      case 'h': help = true; break;
      case 'V': version = true; break;
      default: break;
    }
  }

  if (help) {
    line.mode = CommandLine::Mode::Help;
  } else if (version) {
    line.mode = CommandLine::Mode::Version;
  } else if (plain || batch) {
    const char* name = plain ? "--plain" : "--batch";
    if (plain && batch) return UsageError("--plain and --batch do not go together");
    if (!line.operands.empty()) return UsageError(std::string(name) + " reads its requests from standard input, not operands");
    if (line.lineDialogue) return UsageError(std::string(name) + " and --line do not go together");
    if (plain && (line.verbose || line.digitsGiven)) {
      return UsageError("--verbose and --digits are for requests (operands or --batch), not --plain");
    }
    line.mode = plain ? CommandLine::Mode::Plain : CommandLine::Mode::Batch;
  } else if (!line.operands.empty()) {
    if (line.lineDialogue) return UsageError("--line is for the dialogue, which takes no operand");
    line.mode = CommandLine::Mode::OneShot;
  } else {
    if (line.terse) return UsageError("--terse needs a request (operands, --batch or --plain)");
    if (line.verbose || line.digitsGiven) {
      return UsageError("--verbose and --digits need a request (operands or --batch)");
    }
    if (line.rate) return UsageError("--rate needs a request (operands, --batch or --plain); the dialogue asks for the rate");
    line.mode = CommandLine::Mode::Dialogue;
  }
  return line;
}

}  // namespace tambrell
