// The command line as a value: how the words divide into options and
// operands, what completion offers among them, how an argument is shown in
// a message, and the help and manual page that describe the options.
#include "shell/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/exit_status.hpp"

namespace tambrell {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineWords, OptionsAndOperandsDivideAsGnuToolsDivideThem) {
  struct Case {
    Words arguments;
    Words operands;
    bool terse;
    std::string rate;
  };
  const Case cases[] = {
      {{"-tr", "2", "1", "usdollar"}, {"1", "usdollar"}, true, "2"},
      {{"-tr2", "1", "usdollar"}, {"1", "usdollar"}, true, "2"},
      {{"10", "km", "-t", "miles"}, {"10", "km", "miles"}, true, ""},
      {{"-40", "F", "-.5", "C"}, {"-40", "F", "-.5", "C"}, false, ""},
      {{"--rate=-3", "--", "-t", "-x"}, {"-t", "-x"}, false, "-3"},
      {{"--ra", "--", "-", "x"}, {"-", "x"}, false, "--"},  // "--" as the rate's value
      {{"-", "km"}, {"-", "km"}, false, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.operands, c.operands);
    EXPECT_EQ(line.terse, c.terse);
    EXPECT_EQ(line.rate.value_or(""), c.rate);
  }
}

TEST(CommandLineWords, AFailedLineLeavesNothingHalfReadForTheNext) {
  // The refusal stops inside the bundle "-tx"; the next line starts afresh.
  EXPECT_EQ(ParseCommandLine({"-tx", "1 km", "m"}).error, "unknown option '-x'");
  const CommandLine next = ParseCommandLine({"-t", "1 km", "m"});
  EXPECT_EQ(next.mode, CommandLine::Mode::OneShot);
  EXPECT_EQ(next.operands, (Words{"1 km", "m"}));
}

TEST(CommandLineWords, TheCompletionServiceAnswersOnlyToItsWholeNameFirst) {
  const CommandLine asked = ParseCommandLine({"--complete", "kilom"});
  EXPECT_EQ(asked.mode, CommandLine::Mode::Complete);
  EXPECT_EQ(asked.operands, Words{"kilom"});
  // No prefix reaches it, whether it would be the only candidate or one of
  // several, and it is named among no candidates.
  const std::string whole = "--complete";
  for (std::size_t length = 3; length < whole.size(); ++length) {
    const std::string prefix = whole.substr(0, length);
    SCOPED_TRACE(prefix);
    const CommandLine line = ParseCommandLine({prefix, "kilom"});
    EXPECT_EQ(line.mode, CommandLine::Mode::Usage);
    EXPECT_EQ(line.error, "unknown option '" + prefix + "'");
  }
  EXPECT_EQ(ParseCommandLine({"--complete=kilom"}).mode, CommandLine::Mode::Usage);
  EXPECT_EQ(ParseCommandLine({"-t", "--complete", "kilom"}).mode, CommandLine::Mode::Usage);
  EXPECT_EQ(ParseCommandLine({"--complete"}).mode, CommandLine::Mode::Usage);
  // The words before the one to complete come along, for its context.
  const CommandLine inContext = ParseCommandLine({"--complete", "-r", ""});
  EXPECT_EQ(inContext.mode, CommandLine::Mode::Complete);
  EXPECT_EQ(inContext.operands, (Words{"-r", ""}));
  const std::string ambiguous = ParseCommandLine({"--=x"}).error;
  EXPECT_EQ(ambiguous.find("complete"), std::string::npos) << ambiguous;
}

TEST(CommandLineWords, CompletionOffersNothingWhereTheParserWantsAValueOrAnOperand) {
  struct Case {
    Words words;  // the last is the one to complete
    bool completed;
  };
  const Case cases[] = {
      {{"kilom"}, true},
      {{"-"}, true},
      {{"10", "km", "--ver"}, true},       // options may follow operands
      {{"-r", ""}, false},                 // the rate
      {{"--rate", "1"}, false},
      {{"--ra", "1"}, false},              // a prefix of one long option
      {{"--rate", "=", "1"}, false},       // bash splits --rate=1 at "="
      {{"--rate", "="}, false},
      {{"--rate=1", "--ver"}, true},       // the value came with the option
      {{"-tr", "2"}, false},               // a bundle that ends with -r
      {{"-r2", "--ver"}, true},            // the value within the bundle
      {{"-d", "--", "--ver"}, true},       // "--" as the value ends nothing
      {{"--", "-t"}, false},               // after "--" only operands
      {{"--", "kilom"}, true},
      {{"-40"}, false},                    // a number
      {{"-40", "F", "-"}, true},
      {{"--complete", "kilom"}, false},    // the completion request's own word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(IsCompletedWord(c.words), c.completed);
  }
}

TEST(CommandLineHelp, EveryOptionHasOneEntryInTheHelp) {
  const std::string help = UsageText();
  for (const OptionRow& option : Options()) {
    const std::string names = option.shortName.empty() ? "      " + std::string(option.longName)
                                                       : "  " + std::string(option.shortName) + ", " +
                                                             std::string(option.longName);
    EXPECT_EQ(help.find("\n" + names + " "), help.rfind("\n" + names + " ")) << names;
    EXPECT_NE(help.find("\n" + names + " "), std::string::npos) << names;
  }
  EXPECT_NE(help.find("(1 to 17, default 15)"), std::string::npos);
}

TEST(CommandLineHelp, EveryLineFitsAnEightyColumnTerminal) {
  const std::string help = UsageText();
  for (std::size_t start = 0; start < help.size();) {
    const std::size_t end = std::min(help.find('\n', start), help.size());
    const std::string line = help.substr(start, end - start);
    EXPECT_LE(line.size(), 80u) << line;  // the help is plain ASCII: a byte a column
    start = end + 1;
  }
}

// The manual page with its escapes of "-" undone.
std::string ManualPage() {
  std::ifstream file(TAMBRELL_MANUAL_PAGE);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

TEST(CommandLineHelp, TheManualPageDescribesEveryOptionTheRangeOfDigitsAndTheStatuses) {
  const std::string page = ManualPage();
  ASSERT_FALSE(page.empty());
  const std::size_t options = page.find("\n.SH OPTIONS\n");
  ASSERT_NE(options, std::string::npos);
  const std::string section = page.substr(options, page.find("\n.SH ", options + 1) - options);
  for (const OptionRow& option : Options()) {
    // Each option is an entry of its own: ".TP", then its names.
    const std::string entry = option.shortName.empty()
                                  ? "\n.TP\n.B " + std::string(option.longName) + "\n"
                                  : "\n.TP\n.BR " + std::string(option.shortName) + " \", \" " +
                                        std::string(option.longName);
    EXPECT_NE(section.find(entry), std::string::npos) << entry;
  }
  const std::string range =
      "significant digits, " + std::to_string(kFewestDigits) + " to " + std::to_string(kMostDigits);
  EXPECT_NE(section.find(range), std::string::npos) << range;
  const std::string byDefault = "with " + std::to_string(kDefaultDigits) + " significant digits";
  EXPECT_NE(section.find(byDefault), std::string::npos) << byDefault;
  const std::size_t statuses = page.find("\n.SH EXIT STATUS\n");
  ASSERT_NE(statuses, std::string::npos);
  for (const int status : {kStatusAnswered, kStatusFailed, kStatusUsageError}) {
    const std::string entry = "\n.TP\n.B " + std::to_string(status) + "\n";
    EXPECT_NE(page.find(entry, statuses), std::string::npos) << entry;
  }
}

TEST(CommandLineWords, AnArgumentIsShownWithoutWhatATerminalCouldObey) {
  const std::pair<std::string, std::string> cases[] = {
      {"--bo\x1b[2Jgus", "--bo?[2Jgus"},
      {"a\xc2\x9b" "b", "a?b"},         // C1 control written in UTF-8
      {"a\x9b" "b", "a?b"},             // a lone byte that a Latin-1 terminal reads as CSI
      {"\xe2\x82", "??"},               // a cut sequence
      {"\x7f", "?"},
      {"Ångström °C", "Ångström °C"},  // well-formed characters stay
  };
  for (const auto& [argument, shown] : cases) EXPECT_EQ(Printable(argument), shown);
}

}  // namespace
}  // namespace tambrell
