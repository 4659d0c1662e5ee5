// The real program on a real terminal emulator (tmux), on a bare
// pseudo-terminal, and between pipes.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/pipes.hpp"
#include "support/tmux_pane.hpp"

namespace tambrell {
namespace {

using namespace std::chrono_literals;
using testing::kRatePrompt;
using testing::kTitle;
using testing::Quoted;
using testing::TmuxPane;

constexpr const char* kExitMark = "[exit 0]";
constexpr const char* kModesMark = "[modes shown]";
// Shows the terminal modes between the two marks. The marks are split in the
// command so that only the output, not the echoed command line, holds them.
constexpr const char* kShowModes = "echo \"[ex\"\"it $?]\"; stty -a; echo \"[modes \"\"shown]\"";

// Runs the program, then reports its exit status and the terminal modes it
// left behind, and keeps the pane open for reading. The shell ignores
// Ctrl-C as an interactive one would; the program gets it as usual.
std::string RunThenShowModes() {
  return "trap : INT; " + Quoted(TAMBRELL_BINARY) + "; " + kShowModes + "; exec sleep 600";
}

// The words of `stty -a` in the captured pane.
std::set<std::string> ModeWords(const std::string& capture) {
  const auto from = capture.rfind("[exit");
  const auto to = capture.rfind(kModesMark);
  if (from == std::string::npos || to == std::string::npos || to < from) return {};
  std::istringstream words(capture.substr(from, to - from));
  std::set<std::string> modes;
  for (std::string word; words >> word;) modes.insert(word);
  return modes;
}

void ExpectTerminalRestored(const std::string& capture) {
  const auto modes = ModeWords(capture);
  EXPECT_TRUE(modes.count("icanon")) << capture;
  EXPECT_TRUE(modes.count("echo")) << capture;
  EXPECT_TRUE(modes.count("ixon")) << capture;
  EXPECT_FALSE(modes.count("-icanon")) << capture;
  EXPECT_FALSE(modes.count("-echo")) << capture;
}

// The terminal restored, and the closing screen (the banner alone) left on
// the normal screen, in what the pane shows after the program has ended.
void ExpectTerminalRestoredAfterTheClosingScreen(const std::string& after) {
  ExpectTerminalRestored(after);
  const std::string closing = after.substr(0, after.find(kExitMark));
  EXPECT_NE(closing.find(kTitle), std::string::npos) << after;
  EXPECT_EQ(closing.find(kRatePrompt), std::string::npos) << after;
}

class TmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TmuxTest, DrawsInColourAndExitRestoresTheTerminalLeavingTheClosingScreen) {
  TmuxPane pane(RunThenShowModes());
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  // Ordinary text is yellow on blue, the status row blue on cyan.
  const std::string colours = pane.Capture(false, true);
  EXPECT_NE(colours.find("\x1b[93m\x1b[44m"), std::string::npos) << colours;
  EXPECT_NE(colours.find("\x1b[34m\x1b[46m  Overwrite New Exchange Rate"), std::string::npos) << colours;

  pane.Type("/");
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor(kModesMark));
  const std::string after = pane.Capture(true);
  ExpectTerminalRestoredAfterTheClosingScreen(after);
}

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST_F(TmuxTest, AfterExitTheTerminalShowsTheBannerThenAnEmptyLineThenTheShell) {
  TmuxPane pane(Quoted(TAMBRELL_BINARY) + "; echo '[after]'; exec sleep 600");
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  pane.Type("/");
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor("[after]"));
  std::ifstream golden(std::string(TAMBRELL_GOLDEN_DIR) + "/help/closing.txt");
  std::stringstream expected;
  expected << golden.rdbuf();
  const auto banner = LinesOf(expected.str());
  const auto shown = LinesOf(pane.Capture());
  ASSERT_GE(banner.size(), 7u);
  ASSERT_GE(shown.size(), 8u) << pane.Capture();
  for (std::size_t row = 0; row < 7; ++row) {
    EXPECT_EQ(shown[row], banner[row]) << "row " << row + 1 << "\n" << pane.Capture();
  }
  EXPECT_TRUE(banner[6].empty());
  EXPECT_EQ(shown[7], "[after]") << pane.Capture();
}

TEST_F(TmuxTest, CtrlCLeavesThroughTheClosingScreen) {
  TmuxPane pane(RunThenShowModes());
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  pane.SendKeys("C-c");
  ASSERT_TRUE(pane.WaitFor(kModesMark));
  const std::string after = pane.Capture(true);
  ExpectTerminalRestoredAfterTheClosingScreen(after);
}

TEST_F(TmuxTest, TerminateSignalRestoresTheTerminal) {
  TmuxPane pane(RunThenShowModes());
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  const int program = pane.ChildOfPane();
  ASSERT_GT(program, 0);
  kill(program, SIGTERM);
  ASSERT_TRUE(pane.WaitFor(kModesMark, 2s));
  ExpectTerminalRestored(pane.Capture(true));
}

TEST_F(TmuxTest, SmallWindowShowsAMessageAndTheScreenComesBack) {
  TmuxPane pane(RunThenShowModes());
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  pane.Type("1.5");
  pane.Resize(60, 20);
  ASSERT_TRUE(pane.WaitFor("Please enlarge the window to at least 80 x 25"));
  EXPECT_EQ(pane.Capture().find(kRatePrompt), std::string::npos);

  pane.Resize(80, 25);
  ASSERT_TRUE(pane.WaitUntilGone("Please enlarge"));
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  // Typing went on where it was: the reply so far is still there.
  EXPECT_NE(pane.Capture().find("1 US_$ =1.5"), std::string::npos) << pane.Capture();
  pane.SendKeys("Enter");
  EXPECT_TRUE(pane.WaitFor("New EXCHANGE RATE will now be:  1 US_$ = 1.50000"));
}

TEST_F(TmuxTest, CtrlZGivesTheTerminalBackAndForegroundRedraws) {
  TmuxPane pane("PS1='[sh]$ ' exec bash --norc --noprofile -i");
  ASSERT_TRUE(pane.WaitFor("[sh]$"));
  pane.Type(Quoted(TAMBRELL_BINARY));
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  pane.SendKeys("C-z");
  ASSERT_TRUE(pane.WaitFor("Stopped"));
  pane.Type(kShowModes);
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor(kModesMark));
  ExpectTerminalRestored(pane.Capture(true));

  pane.Type("fg");
  pane.SendKeys("Enter");
  ASSERT_TRUE(pane.WaitFor(kRatePrompt));
  EXPECT_NE(pane.Capture().find(kTitle), std::string::npos);  // the whole screen, not just new cells
  pane.Type("/");
  pane.SendKeys("Enter");
  EXPECT_TRUE(pane.WaitFor("[sh]$", 5s));
}

// Reads whatever the program writes until `text` shows or time runs out.
bool ReadUntil(int fd, const std::string& text, std::string& seen, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (seen.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left <= 0ms) return false;
    pollfd watched{fd, POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const auto n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

TEST(PseudoTerminalRun, ClosingTheTerminalEndsTheProgramPromptly) {
  int master = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  const testing::TemporaryFolder home;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", home.StateHome().c_str(), 1);
    execl(TAMBRELL_BINARY, TAMBRELL_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  ASSERT_TRUE(ReadUntil(master, kRatePrompt, seen, 10s));
  close(master);
  const int status = testing::WaitForChild(child, 2s);
  ASSERT_NE(status, -1) << "still running after the terminal went away";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(PipeRun, ExitGivesAPlainTranscriptEndingInTheClosingScreen) {
  int status = -1;
  const std::string output = testing::RunOnPipes("\r\n62 MILES PER HOUR\nKILO_METRES PER HOUR\n/\n", 10s, status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(output.find('\x1b'), std::string::npos);
  EXPECT_NE(output.find("║"), std::string::npos);  // glyphs as UTF-8
  // The closing screen is the banner on a cleared screen: it ends the output.
  const auto closing = output.rfind(kTitle);
  ASSERT_NE(closing, std::string::npos);
  EXPECT_EQ(output.find("CONVERT", closing), std::string::npos) << output;
  for (std::size_t pos = 0; (pos = output.find('\n', pos)) != std::string::npos; ++pos) {
    EXPECT_TRUE(pos == 0 || output[pos - 1] != ' ') << "trailing blank before line end at " << pos;
  }
  // It ends with the banner's last row and one empty line.
  ASSERT_GE(output.size(), 5u);
  EXPECT_EQ(output.substr(output.size() - 5), "╝\n\n") << output;
  // The whole dialogue is there, in order, although the closing screen
  // cleared it away.
  std::size_t at = 0;
  for (const char* row : {"62 Miles PER Hour\n", " CONVERT TO?\n", "KiloMetres PER Hour\n",
                          " RESULT:  99.779 328  KiloMetres PER Hour, (±Absolutely or effectively so);\n",
                          "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!).\n", "/\n"}) {
    at = output.find(row, at);
    ASSERT_NE(at, std::string::npos) << row << "\n" << output;
  }
}

TEST(PipeRun, ARejectedRateReplyShowsTheMessageAndTheQuestionAgain) {
  int status = -1;
  const std::string output = testing::RunOnPipes("1,5\n2\n/\n", 10s, status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::size_t at = 0;
  for (const char* row : {"1 US_$ =1,5", "\nRedo from start\n", "1 US_$ =2\n",
                          "New EXCHANGE RATE will now be:  1 US_$ = 2.00000", "┌CONVERT WHAT? ┐\n/\n"}) {
    at = output.find(row, at);
    ASSERT_NE(at, std::string::npos) << row << "\n" << output;
  }
  // Each row once: the rows handed over early do not come again.
  EXPECT_EQ(output.find("Redo from start", output.find("Redo from start") + 1), std::string::npos) << output;
  EXPECT_EQ(output.find(kTitle, output.find(kTitle) + 1), output.rfind(kTitle)) << output;
}

TEST(PipeRun, EndOfInputEndsWithTheScreenAsItStood) {
  int status = -1;
  const std::string output = testing::RunOnPipes("", 10s, status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(output.find(kRatePrompt), std::string::npos) << output;
  EXPECT_NE(output.find(kTitle), std::string::npos) << output;
}

}  // namespace
}  // namespace tambrell
