// The command line as a value: how the words divide into options and
// operands, and how an argument is shown in a message.
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_EQ(ParseCommandLine({"--complete", "a", "b"}).mode, CommandLine::Mode::Usage);
  const std::string ambiguous = ParseCommandLine({"--=x"}).error;
  EXPECT_EQ(ambiguous.find("complete"), std::string::npos) << ambiguous;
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
