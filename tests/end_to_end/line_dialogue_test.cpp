// The dialogue as lines, run through a pseudo-terminal in its own line mode:
// on a terminal that cannot place the cursor, and on request with --line.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/pseudo_terminal.hpp"

namespace tambrell::testing {
namespace {

using namespace std::chrono_literals;

// Where the line form is used: a terminal without cursor addressing, and a
// capable one when asked.
struct Setting {
  const char* terminalType;
  std::vector<std::string> arguments;
};
const Setting kSettings[] = {{"dumb", {}}, {"xterm-256color", {"--line"}}};

// One run of the program; the terminal edits and echoes what is typed.
class LineRun {
 public:
  explicit LineRun(const Setting& setting)
      : child_(terminal_.Launch(TAMBRELL_BINARY, setting.terminalType, setting.arguments)) {}
  ~LineRun() {
    if (child_ > 0) WaitForChild(child_, 0ms);
  }
  LineRun(const LineRun&) = delete;
  LineRun& operator=(const LineRun&) = delete;

  // Types `bytes` and waits for `text` to follow.
  bool TypeAndWait(const std::string& bytes, const std::string& text) {
    terminal_.Type(bytes);
    const bool shown = terminal_.WaitForOutput(text);
    output_ += terminal_.TakeOutput();
    return shown;
  }
  bool Wait(const std::string& text) { return TypeAndWait("", text); }
  // True when the program ends with status 0.
  bool ExitsCleanly() {
    const int status = WaitForChild(child_, 10s);
    child_ = -1;
    output_ += terminal_.TakeOutput();
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  const std::string& Output() const { return output_; }
  // The output as lines, their line ends (CR LF on the terminal) taken off.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = output_.find('\n', start)) != std::string::npos; start = end + 1) {
      std::string line = output_.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  PseudoTerminal terminal_;
  pid_t child_;
  std::string output_;
};

bool HasControlBytes(const std::string& output) {
  return output.find_first_of("\x1b\x08\x07") != std::string::npos;
}

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// Where `wanted` stands in `lines` as consecutive lines, or npos.
std::size_t FindRun(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  const auto at = std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end());
  return at == lines.end() ? std::string::npos : static_cast<std::size_t>(at - lines.begin());
}

TEST(LineDialogue, ConversionHelpPageAndQuestionRunAsPlainLines) {
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE(setting.terminalType);
    LineRun run(setting);
    ASSERT_TRUE(run.Wait(kRatePrompt)) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("\r", "┌CONVERT WHAT? ┐")) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("10 KM\r", " CONVERT TO?")) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("MILES\r", "(RAW answer!).")) << run.Output();
    // Any key but Enter leaves a help page: here the first of a line.
    ASSERT_TRUE(run.TypeAndWait("?3\r", "RESUME PROGRAM.")) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("X\r", "┌CONVERT WHAT? ┐")) << run.Output();
    // The answer to a question is the first character; the rest of its line
    // is not taken as the next reply.
    ASSERT_TRUE(run.TypeAndWait("5 CHAIN\r", "(G│R)? G")) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("RXYZ\r", " CONVERT TO?")) << run.Output();
    ASSERT_TRUE(run.TypeAndWait("FEET\r", "(RAW answer!).")) << run.Output();
    run.TypeAndWait("/\r", kTitle);
    EXPECT_TRUE(run.ExitsCleanly());

    const std::vector<std::string> lines = run.Lines();
    const std::string& output = run.Output();
    EXPECT_FALSE(HasControlBytes(output)) << output;
    for (const std::string& line : lines) EXPECT_TRUE(line.empty() || line.back() != ' ') << line;

    const auto rateQuestion = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_$ =", 0) == 0;
    });
    EXPECT_NE(rateQuestion, lines.end()) << output;
    EXPECT_EQ(CountOf(lines, "┌CONVERT WHAT? ┐"), 4u) << output;  // once a cycle
    EXPECT_EQ(CountOf(lines, " CONVERT TO?"), 2u) << output;
    // What was typed shows once: the terminal's own echo.
    EXPECT_EQ(CountOf(lines, "10 KM"), 1u) << output;
    EXPECT_EQ(CountOf(lines, "MILES"), 1u) << output;

    // 10 km is 10 / 1.609344 = 6.2137119223733397 miles.
    EXPECT_NE(FindRun(lines, {"10 KM", "10 KiloMetres", " CONVERT TO?", "MILES", "Miles",
                              " RESULT:  6.213 711 922 373 34  Miles, (±Absolutely or effectively so);",
                              "     or:  6.213 712 E+00  Miles,  (Single Precision);",
                              "      x:  6.21371192237334 Miles,  (RAW answer!)."}),
              std::string::npos)
        << output;

    // The page of the metric prefixes, row by row.
    EXPECT_EQ(CountOf(lines, "?3"), 1u) << output;
    EXPECT_NE(FindRun(lines, {" Kilo │k                       1,000 = 10^3   k  Thousand      Thousand",
                              " Hecto│h                         100 = 10^2   h  Hundred       Hundred"}),
              std::string::npos)
        << output;

    // Ramden's chain is 100 feet.
    EXPECT_NE(FindRun(lines, {"5 CHAIN", "Based on Gunter's (surveyor)│Ramden's (engineer) (G│R)? G", "RXYZ",
                              "5 Ramden'sChains", " CONVERT TO?"}),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("500. Feet,"), std::string::npos) << output;

    // The closing banner and its empty line end the output.
    const std::size_t closing = output.rfind(kTitle);
    ASSERT_NE(closing, std::string::npos);
    EXPECT_EQ(output.find("CONVERT", closing), std::string::npos) << output;
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2].rfind(" ╚═", 0), 0u) << output;
  }
}

TEST(LineDialogue, EndOfInputAndCtrlCLeaveThroughTheClosingBanner) {
  struct Leaving {
    const char* how;
    const char* typed;
  };
  const Leaving leavings[] = {{"Ctrl-D on an empty line", "\x04"}, {"Ctrl-C halfway through a line", "10 KM\x03"}};
  for (const Setting& setting : kSettings) {
    for (const Leaving& leaving : leavings) {
      SCOPED_TRACE(std::string(setting.terminalType) + ", " + leaving.how);
      LineRun run(setting);
      ASSERT_TRUE(run.Wait(kRatePrompt)) << run.Output();
      ASSERT_TRUE(run.TypeAndWait("\r", "┌CONVERT WHAT? ┐")) << run.Output();
      EXPECT_TRUE(run.TypeAndWait(leaving.typed, kTitle)) << run.Output();
      EXPECT_TRUE(run.ExitsCleanly());
      EXPECT_FALSE(HasControlBytes(run.Output())) << run.Output();
      const std::vector<std::string> lines = run.Lines();
      // The closing banner starts on a line of its own, after anything typed.
      const auto prompt = std::find(lines.rbegin(), lines.rend(), "┌CONVERT WHAT? ┐");
      const auto banner = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& line) { return line.rfind(" ╔═", 0) == 0; });
      EXPECT_LT(banner, prompt) << run.Output();
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), "");
    }
  }
}

TEST(LineDialogue, AnUnknownTerminalIsStillRefused) {
  PseudoTerminal terminal;
  const pid_t child = terminal.Launch(TAMBRELL_BINARY, "no-such-terminal");
  const int status = WaitForChild(child, 10s);
  EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(terminal.TakeOutput().find("CONVERT"), std::string::npos);
}

}  // namespace
}  // namespace tambrell::testing
