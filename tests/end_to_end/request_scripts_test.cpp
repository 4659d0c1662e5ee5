// Requests read from standard input: one a line (--batch), or the
// dialogue's own lines (--plain). Failures are told by line and the reading
// goes on; memory does not grow with the input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace tambrell {
namespace {

using testing::CommandRun;
using testing::RunCommand;
using testing::RunCommandWith;

TEST(RequestScripts, ABatchAnswersEachLineAndTellsFailuresByTheirLineNumber) {
  const CommandRun run = RunCommand({"--batch", "-t"},
                                    "10 km miles\n"
                                    "# a comment, then an empty line\n"
                                    "\n"
                                    "5 metres seconds\n"
                                    "100 C F\n"
                                    "x feet\n"
                                    "? watts\n"
                                    "10 km to feet\n"
                                    "1 usdollar candollar");  // no line feed at the end
  EXPECT_EQ(run.status, 1);
  // 10 km = 10000 / 1609.344 mi and 10000 / 0.3048 ft; 100 °C = 212 °F.
  // One line for each request, an empty one for a failure; none for the
  // comment and the empty line.
  EXPECT_EQ(run.out, "6.21371192237334\n\n212\n\nDISTANCE^2 MASS PER TIME^3\n32808.3989501312\n1.344\n");
  EXPECT_EQ(run.err,
            "tambrell: line 4: DISTANCE Dimension incompatibility\n"
            "tambrell: line 4: TIME Dimension incompatibility\n"
            "tambrell: line 6: 'x' is a command of the dialogue: reuse, clear and exit commands only make sense "
            "in the dialogue\n");
}

// Symbols, signs and slashes are read in request lines as in operands, even
// the signs the dialogue's screen has no character for; a symbol of two
// units is refused on its line.
TEST(RequestScripts, ABatchReadsUsualSymbolsSignsAndSlashes) {
  const CommandRun run = RunCommand({"--batch", "-t"},
                                    "5 ms s\n"
                                    "1 m\u00B3 L\n"
                                    "100 \u2103 \u2109\n"
                                    "1 \u03BCm nm\n"
                                    "36 km/h m/s\n"
                                    "1 kt mph\n");
  EXPECT_EQ(run.status, 1);
  // 5 x 0.001 s; 1 m^3 = 1000 L; 100 degrees C = 212 degrees F; 1 um = 1000 nm; 36000 m / 3600 s.
  EXPECT_EQ(run.out, "0.005\n1000\n212\n1000\n10\n\n");
  EXPECT_EQ(run.err, "tambrell: line 6: 'kt' is the symbol of the knot or the kilotonne: write Knot or KiloTonne\n");
}

// Groups of a number and units add up on a request line as in operands.
TEST(RequestScripts, ABatchAddsUpTheGroupsOfAQuantity) {
  const CommandRun run = RunCommand({"--batch", "-t"},
                                    "5 ft 10 in cm\n"
                                    "5'10\" to cm\n"
                                    "2 lb 3 oz grams\n"
                                    "1 mi 10 yd 2 ft m\n"
                                    "5 ft 10 in feet;inches\n"
                                    "1 h 30 min 1 kg s\n"
                                    "1 km/h 1 m/s m/s\n");
  EXPECT_EQ(run.status, 1);
  // 70 x 2.54 cm; 35 x 28.349523125 g; 1609.344 + 9.144 + 0.6096 m;
  // 1000/3600 + 1 m/s = 1.2777... m/s.
  EXPECT_EQ(run.out, "177.8\n177.8\n992.233309375\n1619.0976\n5;10\n\n1.27777777777778\n");
  EXPECT_EQ(run.err.substr(0, run.err.find(':', 20)),
            "tambrell: line 6: '1 h' and '1 kg' are of different dimensions");
}

TEST(RequestScripts, ABatchGivesTheSameRowsAsTheSameRequestsFromTheShell) {
  const std::vector<std::string> requests = {
      "62 miles per hour to kilo_metres per hour", "1 KILOWATT HOUR WATT_SECOND", "-40 F", "100 C F", "?3",
      "? watts",                                    "1 barrel barrel",             "8000 btu per hour watts",
  };
  std::string script;
  std::string oneByOne;
  std::string oneByOneErrors;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    script += requests[i] + "\n";
    const CommandRun run = RunCommand({requests[i]});
    EXPECT_EQ(run.status, 0) << requests[i] << run.err;
    oneByOne += run.out;
    // The one-shot messages, as the batch tells them: "tambrell: " then
    // the line number on each.
    std::istringstream lines(run.err);
    for (std::string message; std::getline(lines, message);) {
      oneByOneErrors += "tambrell: line " + std::to_string(i + 1) + ": " + message.substr(10) + "\n";
    }
  }
  const CommandRun batch = RunCommand({"-b"}, script);
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, oneByOne);
  EXPECT_EQ(batch.err, oneByOneErrors);
  EXPECT_NE(oneByOneErrors, "");  // the barrel question's note
}

TEST(RequestScripts, ABatchLineTooLongIsRefusedAndTheNextLineIsRead) {
  const CommandRun run = RunCommand({"-b", "-t"}, "1 km m\n10 km" + std::string(2000, ' ') + "zzz miles\n2 km m\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "1000\n\n2000\n");
  EXPECT_NE(run.err.find("tambrell: line 2: the request is longer than the 1600 characters"), std::string::npos)
      << run.err;
}

TEST(RequestScripts, APlainScriptGoesOnAfterAFailedQuantityAndReportsAnUnfinishedRequest) {
  // The failed quantity makes the next line the next quantity.
  const CommandRun run = RunCommand({"--plain", "-t"}, "10 blah\n5 km\nmiles\n3 km\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "3.10685596118667\n");  // 5000 / 1609.344
  EXPECT_NE(run.err.find("?blah?"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the input ended before the last request's CONVERT TO? was answered"), std::string::npos)
      << run.err;
  // A finished script reports nothing of the kind.
  const CommandRun finished = RunCommand({"--plain", "-t"}, "5 km\nmiles\n");
  EXPECT_EQ(finished.status, 0);
  EXPECT_EQ(finished.err, "");
}

// Peak memory of a run whose input is `lines` times `line`, after a start.
// Under the address sanitizer freed memory is held back for a while, which
// would look like growth: the runs measured here keep none.
CommandRun RunOnRepeatedInput(const std::vector<std::string>& arguments, const std::string& start,
                              const std::string& line, std::size_t lines, const std::string& end) {
  const char* const sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string saved = sanitizer ? sanitizer : "";
  setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
  struct Restore {
    const std::string& saved;
    bool had;
    ~Restore() { had ? setenv("ASAN_OPTIONS", saved.c_str(), 1) : unsetenv("ASAN_OPTIONS"); }
  } restore{saved, sanitizer != nullptr};
  return RunCommandWith(arguments, [&](std::ofstream& in) {
    in << start;
    for (std::size_t i = 0; i < lines; ++i) in << line;
    in << end;
  });
}

TEST(RequestScripts, AHugeLineIsReadInBoundedMemoryAndAnsweredAsTheDialogueWouldTakeIt) {
  const CommandRun small = RunOnRepeatedInput({"--plain", "-t"}, "zzzz\n5 km\nmiles\n", "", 0, "");
  // 64 MiB on one line: the dialogue takes its first 1600 characters, a
  // word without a blank, which is an input error.
  const CommandRun huge = RunOnRepeatedInput({"--plain", "-t"}, "", std::string(1 << 16, 'z'), 1 << 10, "\n5 km\nmiles\n");
  EXPECT_EQ(huge.status, 1);
  EXPECT_EQ(huge.out, "3.10685596118667\n");
  EXPECT_EQ(huge.err.rfind("tambrell: input error in 'zzzz", 0), 0u) << huge.err.substr(0, 200);
  EXPECT_EQ(huge.err.find(std::string(1601, 'z')), std::string::npos);
  EXPECT_LT(huge.peakKiB - small.peakKiB, 8 * 1024) << huge.peakKiB << " KiB against " << small.peakKiB;
}

TEST(RequestScripts, ABatchHoldsNoMoreMemoryForManyLinesThanForFew) {
  const CommandRun few = RunOnRepeatedInput({"-b", "-t"}, "", "1 km m\n", 10, "");
  const CommandRun many = RunOnRepeatedInput({"-b", "-t"}, "", "1 km m\n", 20000, "");
  EXPECT_EQ(many.status, 0);
  EXPECT_EQ(many.out.size(), 20000 * std::string("1000\n").size());
  EXPECT_LT(many.peakKiB - few.peakKiB, 2 * 1024) << many.peakKiB << " KiB against " << few.peakKiB;
}

}  // namespace
}  // namespace tambrell
