/*
 * Turns the argument list into a CommandLine in two stages. One pass sorts operands from options,
 * matching each option against the table that also supplies the names for shell completion. The
 * mode is chosen only after that pass, so options may stand before, between or after the operands.
 * A usage error at either stage is returned as a fresh value that keeps nothing parsed before it.
 */
#include "app/command_line.hpp"

#include <array>
#include <string_view>

namespace tambrell {
namespace {

// An operand that begins with "-" and a digit or a point is a number
// (tambrell -40 F), never an option.
bool IsNegativeNumber(std::string_view argument) {
  // The size test guards argument[1]: "-.5" passes, a lone "-" does not.
  return argument.size() >= 2 && argument[0] == '-' &&
         ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

enum class Option { Terse, Rate, Plain, Help, Version, NoHistory, Line, Complete };

struct OptionName {
  std::string_view shortName;  // empty: long form only
  std::string_view longName;
  Option option;
  bool takesValue;
};

// A new option needs an entry here, a higher array count, an Option value and a case in
// ParseCommandLine's switch.
constexpr std::array<OptionName, 8> kOptions{{
    {"-t", "--terse", Option::Terse, false},
    {"-r", "--rate", Option::Rate, true},
    {"-p", "--plain", Option::Plain, false},
    {"-h", "--help", Option::Help, false},
    {"-V", "--version", Option::Version, false},
    {"", "--no-history", Option::NoHistory, false},
    {"-l", "--line", Option::Line, false},
    {"", "--complete", Option::Complete, true},
}};

CommandLine UsageError(std::string message) {
  CommandLine line;
  line.mode = CommandLine::Mode::Usage;
  line.error = std::move(message);
  return line;
}

}  // namespace

// The header's extern declarations give this constant and the next external linkage; a
// namespace-scope const would otherwise be local to this file.
const char* const kShortUsage =
    "usage: tambrell [OPTIONS] WHAT [TO]\n"
    "       tambrell --plain [OPTIONS] < requests\n"
    "Try 'tambrell --help' for more.\n";

const char* const kUsageText =
    "usage: tambrell [OPTIONS] WHAT [TO]\n"
    "       tambrell --plain [OPTIONS] < requests\n"
    "       tambrell [OPTIONS]\n"
    "\n"
    "Converts a quantity between units. With no operand, runs the interactive\n"
    "dialogue. With operands, answers one request: WHAT is typed as at\n"
    "\"CONVERT WHAT?\" and TO as at \"CONVERT TO?\", for instance\n"
    "  tambrell '10 km' miles\n"
    "  tambrell 62 miles per hour to kilo_metres per hour\n"
    "  tambrell 100 C            (temperatures need no TO)\n"
    "  tambrell '? watts'        (dimensionality)\n"
    "  tambrell '?3'             (a help subject as plain text)\n"
    "\n"
    "Options:\n"
    "  -t, --terse       print only the number of the answer\n"
    "  -r, --rate R      Canadian dollars per US dollar (default 1.344)\n"
    "  -p, --plain       read requests from standard input, print answers only\n"
    "  -l, --line        the dialogue as plain lines (no cursor movement)\n"
    "      --no-history  neither read nor write the history files\n"
    "  -h, --help        show this help\n"
    "  -V, --version     show the version\n"
    "  --                end of options\n"
    "\n"
    "Exit status: 0 answered, 1 a request failed, 2 usage error.\n";

// The views point at the string literals in kOptions, so they stay valid after the vector is gone.
// Names come in table order, short before long: -t, --terse, -r, --rate.
std::vector<std::string_view> OptionNames() {
  std::vector<std::string_view> names;
  for (const auto& option : kOptions) {
    // --complete serves the completion script itself.
    if (option.option == Option::Complete) continue;
    if (!option.shortName.empty()) names.push_back(option.shortName);
    names.push_back(option.longName);
  }
  return names;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool plain = false;
  bool help = false;
  bool version = false;
  std::optional<std::string> complete;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument and a lone "-" are operands too. Testing optionsEnded first keeps a second
    // "--" as an operand.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-' || IsNegativeNumber(argument)) {
      line.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // --name=value and -rVALUE carry their value in the same argument.
    std::string_view name = argument;
    // Being optional, it tells "--rate=" (an empty value was given) from "--rate" (the value is
    // the next argument).
    std::optional<std::string> attached;
    if (name.starts_with("--")) {
      if (const auto equals = name.find('='); equals != std::string_view::npos) {
        attached = std::string(name.substr(equals + 1));
        name = name.substr(0, equals);
      }
    } else if (name.size() > 2) {
      // Short options cannot be bundled: "-tp" splits into the name "-t" and the value "p", and is
      // refused below because -t takes no value.
      attached = std::string(name.substr(2));
      name = name.substr(0, 2);
    }
    const OptionName* found = nullptr;
    for (const auto& option : kOptions) {
      // Names must match in full and in case; "--ter" is unknown, and -V is not -v.
      if (name == option.longName || (!option.shortName.empty() && name == option.shortName)) found = &option;
    }
    if (found == nullptr) return UsageError("unknown option '" + argument + "'");
    if (attached && !found->takesValue) {
      return UsageError("option '" + std::string(found->longName) + "' takes no value");
    }
    std::string value;
    if (found->takesValue) {
      if (attached) {
        value = *attached;
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken whatever it looks like: "-r -5" yields "-5", and in "-r --"
        // the "--" does not end the options. Advancing i keeps the loop from reading it again.
        value = arguments[++i];
      } else {
        return UsageError("option '" + std::string(found->longName) + "' needs a value");
      }
    }
    switch (found->option) {
      case Option::Terse: line.terse = true; break;
      // Repeating an option is no error; the last rate given wins.
      case Option::Rate: line.rate = value; break;
      case Option::Plain: plain = true; break;
      case Option::Help: help = true; break;
      case Option::Version: version = true; break;
      case Option::NoHistory: line.noHistory = true; break;
      case Option::Line: line.lineDialogue = true; break;
      case Option::Complete: complete = value; break;
    }
  }

  // Help outranks version, then completion, then plain. The first three skip the conflict checks
  // further down, so "--help --terse" shows the help, but an unknown option has already returned
  // its error, even after --help.
  if (help) {
    line.mode = CommandLine::Mode::Help;
  } else if (version) {
    line.mode = CommandLine::Mode::Version;
  } else if (complete) {
    line.mode = CommandLine::Mode::Complete;
    // The word goes in front because the completion code takes it from operands.front(); operands
    // typed beside it follow.
    line.operands.insert(line.operands.begin(), *complete);
  } else if (plain) {
    if (!line.operands.empty()) return UsageError("--plain reads its requests from standard input, not operands");
    if (line.lineDialogue) return UsageError("--plain and --line do not go together");
    line.mode = CommandLine::Mode::Plain;
  } else if (!line.operands.empty()) {
    if (line.lineDialogue) return UsageError("--line is for the dialogue, which takes no operand");
    line.mode = CommandLine::Mode::OneShot;
  } else {
    // Reached only with neither operands nor --plain, so there is no request for these two options
    // to act on.
    if (line.terse) return UsageError("--terse needs a request (operands or --plain)");
    if (line.rate) return UsageError("--rate needs a request (operands or --plain); the dialogue asks for the rate");
    line.mode = CommandLine::Mode::Dialogue;
  }
  return line;
}

}  // namespace tambrell
