// Requests from the shell answered in this process: the same reading gives
// the same answer by the shell and by the dialogue's own lines, and a terse
// batch gives one line for each request line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "shell/command_line.hpp"
#include "shell/request_forms.hpp"
#include "shell/requests.hpp"
#include "support/captured_stream.hpp"

namespace tambrell {
namespace {

using Captured = tambrell::testing::CapturedStream;

struct ShellRun {
  std::string out;
  std::string err;
  int status;
};

ShellRun OneShot(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  Captured out;
  Captured err;
  const int status = RunOneShot(line, out.file(), err.file());
  return {out.Text(), err.Text(), status};
}

// Runs a script on standard input, --batch or --plain as `line` says.
ShellRun Script(const CommandLine& line, std::string input) {
  Captured out;
  Captured err;
  std::FILE* in = fmemopen(input.data(), input.size(), "r");
  const int status = line.mode == CommandLine::Mode::Batch ? RunBatch(line, in, out.file(), err.file())
                                                            : RunPlainScript(line, in, out.file(), err.file());
  std::fclose(in);
  return {out.Text(), err.Text(), status};
}

// One reading, two paths: what the shell answers as a conversion, the
// dialogue answers alike from the request's WHAT and TO as its two lines.
TEST(ShellRequests, AConversionGetsTheAnswerOfItsWhatAndToTypedInTheDialogue) {
  const std::vector<std::vector<std::string>> requests = {
      {"10", "km", "miles"},
      {"62 miles per hour to kilo_metres per hour"},
      {"1,000 feet", "inches"},
      {"1_000", "feet", "inches"},
      {"(2-5) feet", "inches"},
      {"1 barrel", "barrel"},
      {"5 metres", "seconds"},
      {"3 US$", "CANDOLLARS"},
      {"2^-3 m", "cm"},
  };
  for (const bool terse : {false, true}) {
    for (const std::vector<std::string>& operands : requests) {
      SCOPED_TRACE(operands.front() + (terse ? " terse" : ""));
      const Request request = ReadRequest(operands);
      const auto* conversion = std::get_if<ConversionRequest>(&request);
      ASSERT_NE(conversion, nullptr);
      std::vector<std::string> arguments = operands;
      if (terse) arguments.insert(arguments.begin(), "-t");
      const ShellRun shell = OneShot(arguments);
      CommandLine plain = ParseCommandLine(terse ? std::vector<std::string>{"--plain", "-t"}
                                                 : std::vector<std::string>{"--plain"});
      const ShellRun dialogue = Script(plain, conversion->what + "\n" + conversion->to + "\n");
      EXPECT_EQ(shell.out, dialogue.out);
      EXPECT_EQ(shell.err, dialogue.err);
      EXPECT_EQ(shell.status, dialogue.status);
    }
  }
}

TEST(ShellRequests, ATerseBatchGivesOneLineForEachRequestLine) {
  const CommandLine line = ParseCommandLine({"--batch", "-t"});
  const ShellRun run = Script(line,
                         "10 km miles\r"                // 1: a carriage return alone ends a line
                         "100 C F\r\n"                  // 2
                         "-40 F\n"                      // 3: all four scales on one line
                         "5 metres seconds\n"           // 4: a failure
                         "?3\n"                         // 5: a help subject
                         "# a comment\n"                // 6: no request, no line
                         "\t \n"                        // 7: none either
                         "10\tkm\tmiles\n"              // 8: tabs are blanks
                         "10 km F miles\n"              // 9: a usage error
                         "0 K\n"                        // 10
                         "-300 C");                     // 11: below absolute zero, no line feed
  // 10 km = 10000 / 1609.344 mi; 100 C = 212 F; -40 F = -40 C = 233.15 K =
  // 419.67 R; 0 K = -273.15 C = -459.67 F = 0 R.
  EXPECT_EQ(run.out,
            "6.21371192237334\n"
            "212\n"
            "-40 -40 233.15 419.67\n"
            "\n"
            "\n"
            "6.21371192237334\n"
            "\n"
            "0 -273.15 -459.67 0\n"
            "\n");
  EXPECT_EQ(run.status, 1);
  for (const char* message : {"tambrell: line 4: DISTANCE Dimension incompatibility",
                              "tambrell: line 5: a help subject has no terse answer",
                              "tambrell: line 9: 'F' at the end of '10 km F'", "tambrell: line 11: BELOW ABSOLUTE 0"}) {
    EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
  }
}

TEST(ShellRequests, VerboseShowsHowTheQuantityWasReadWhenTheRequestFails) {
  const ShellRun run = OneShot({"-v", "10", "km", "kg"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "10 KiloMetres\n");
  EXPECT_EQ(run.err, "tambrell: DISTANCE Dimension incompatibility\ntambrell: MASS Dimension incompatibility\n");
}

// Mixed parts add up to the quantity: a WHAT of two groups gets the answer
// of one request for their sum, worked out here in the finer unit.
TEST(ShellRequests, GroupsOfAQuantityGetTheAnswerOfTheirSum) {
  struct UnitPair {
    std::string coarse;
    std::string fine;
    int finePerCoarse;
    std::string to;
  };
  const UnitPair pairs[] = {
      {"ft", "in", 12, "cm"},    {"lb", "oz", 16, "grams"}, {"h", "min", 60, "s"},
      {"yd", "ft", 3, "metres"}, {"mi", "yd", 1760, "km"},  {"d", "h", 24, "weeks"},
  };
  std::mt19937 random(29);
  std::uniform_int_distribution<int> coarseCount(1, 999);
  std::uniform_int_distribution<int> fineQuarters(0, 4000);
  for (int round = 0; round < 40; ++round) {
    const UnitPair& pair = pairs[static_cast<std::size_t>(round) % std::size(pairs)];
    const int coarse = coarseCount(random);
    const int quarters = fineQuarters(random);
    // A number of quarters written exactly as a decimal.
    const auto decimal = [](long long count) {
      static constexpr const char* kFractions[] = {"", ".25", ".5", ".75"};
      return std::to_string(count / 4) + kFractions[count % 4];
    };
    const std::string groups =
        std::to_string(coarse) + " " + pair.coarse + " " + decimal(quarters) + " " + pair.fine;
    const std::string sum = decimal(4LL * coarse * pair.finePerCoarse + quarters) + " " + pair.fine;
    for (const bool terse : {false, true}) {
      SCOPED_TRACE(groups + " = " + sum + (terse ? " terse" : ""));
      const std::vector<std::string> options = terse ? std::vector<std::string>{"-t"} : std::vector<std::string>{};
      std::vector<std::string> asGroups = options;
      std::vector<std::string> asSum = options;
      asGroups.insert(asGroups.end(), {groups, pair.to});
      asSum.insert(asSum.end(), {sum, pair.to});
      const ShellRun summed = OneShot(asGroups);
      const ShellRun single = OneShot(asSum);
      EXPECT_EQ(summed.status, 0) << summed.err;
      EXPECT_EQ(summed.out, single.out);
      EXPECT_EQ(summed.err, single.err);
    }
  }
}

TEST(ShellRequests, GroupsOfAQuantityAreExactAndShownAsTheDialogueReadEach) {
  // 5 ft 10 in = 70 in = 70 x 2.54 cm; 2 lb 3 oz = 35 oz = 35 x 28.349523125 g;
  // 1 m 3 ft = 1 m + 0.9144 m; 5'10" as 5 ft 10 in.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"-t", "5 ft 10 in", "cm"}, "177.8\n"},
      {{"-t", "2 lb 3 oz", "grams"}, "992.233309375\n"},
      {{"-t", "1 h 30 min", "minutes"}, "90\n"},
      {{"-t", "1 m 3 ft", "cm"}, "191.44\n"},
      {{"-t", "5'10\"", "cm"}, "177.8\n"},
      {{"-t", "5 ft 10 in", "feet;inches"}, "5;10\n"},
      {{"-v", "5\u203210\u2033", "cm"},
       "5 Feet + 10 Inches\nCentiMetres\n"
       " RESULT:   177.8  CentiMetres, (\u00B1Absolutely or effectively so);\n"
       "     or:  1.778 000 E+02  CentiMetres,  (Single Precision);\n"
       "      x:  177.8 CentiMetres,  (RAW answer!).\n"},
      {{"-v", "5 ft 10 in", "feet;inches"}, "5 Feet + 10 Inches\nFeet;Inches\n5 Feet + 10 Inches\n"},
  };
  for (const auto& [arguments, out] : cases) {
    SCOPED_TRACE(arguments[1]);
    const ShellRun run = OneShot(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(ShellRequests, AFailedUnitOfAMixedTargetIsNamedBeforeItsFailure) {
  const ShellRun run = OneShot({"1 m", "feet;kg"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "tambrell: TO's unit 2 of 2 fails:\n"
            "tambrell: DISTANCE Dimension incompatibility\n"
            "tambrell: MASS Dimension incompatibility\n");
  // A target of one unit fails as the dialogue's target does.
  const ShellRun single = OneShot({"1 m", "kg"});
  EXPECT_EQ(single.err, "tambrell: DISTANCE Dimension incompatibility\ntambrell: MASS Dimension incompatibility\n");
}

TEST(ShellRequests, GroupsOfDifferentDimensionsAreAUsageErrorNamingThem) {
  const ShellRun run = OneShot({"5 ft 3 kg 2 in", "cm"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("tambrell: '3 kg' and '2 in' are of different dimensions")) << run.err;
  // A group the dialogue cannot read fails as that line does.
  const ShellRun unknown = OneShot({"5 ft 10 xyz", "cm"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err, "tambrell: Undefined prefix OR unit within last input ` ... ?xyz? ...'\n");
}

TEST(ShellRequests, AnOptionIsJudgedByWhetherItWasGivenNotByItsValue) {
  for (const char* digits : {"14", "15"}) {
    EXPECT_EQ(ParseCommandLine({"--plain", "-d", digits}).mode, CommandLine::Mode::Usage) << digits;
    EXPECT_EQ(ParseCommandLine({"-d", digits}).mode, CommandLine::Mode::Usage) << digits;
  }
}

}  // namespace
}  // namespace tambrell
