// Requests from the shell answered in this process: the same reading gives
// the same answer by the shell and by the dialogue's own lines, and a terse
// batch gives one line for each request line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.hpp"
#include "app/request_forms.hpp"
#include "app/requests.hpp"

namespace tambrell {
namespace {

// An in-memory output stream and what was written to it.
class Captured {
 public:
  Captured() : file_(open_memstream(&data_, &size_)) {}
  ~Captured() {
    std::fclose(file_);
    std::free(data_);
  }
  Captured(const Captured&) = delete;
  Captured& operator=(const Captured&) = delete;
  std::FILE* file() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return {data_, size_};
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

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

TEST(ShellRequests, AnOptionIsJudgedByWhetherItWasGivenNotByItsValue) {
  for (const char* digits : {"14", "15"}) {
    EXPECT_EQ(ParseCommandLine({"--plain", "-d", digits}).mode, CommandLine::Mode::Usage) << digits;
    EXPECT_EQ(ParseCommandLine({"-d", digits}).mode, CommandLine::Mode::Usage) << digits;
  }
}

}  // namespace
}  // namespace tambrell
