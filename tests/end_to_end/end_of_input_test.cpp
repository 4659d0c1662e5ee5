// The input ending wherever the program happens to be reading - halfway
// through a line, or at a wait for a single key - ends the program at once
// and cleanly: on a terminal that hangs up, and on a pipe that runs dry.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/pipes.hpp"
#include "support/pseudo_terminal.hpp"

namespace tambrell {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::PseudoTerminal;
using testing::WaitForChild;

constexpr auto kPromptly = 2s;

bool ExitedWithZero(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Where the input runs out: what was typed, and a text the program writes
// once it has got there.
struct Ending {
  const char* where;
  std::string typed;
  const char* shown;
};

const Ending kEndings[] = {
    {"halfway through the exchange rate", "1.5", "1.5"},
    {"halfway through a quantity", "\r62 MILES PER HO", "MILES PER HO"},
    {"after an Esc in a quantity", "\r62 MILES\x1b", "62 MILES"},
    {"halfway through a target", "\r62 MILES PER HOUR\rKILO_MET", "KILO_MET"},
    {"at the key wait of a help page", "\r?1\r", "DESCRIPTION OF PROGRAM"},
    {"at the key wait of a fault notice", "\r5 METRES\r" + std::string(300, 'K') + "\r",
     "press any key to restart"},
};

TEST(EndOfInput, HangingUpTheTerminalEndsTheProgramAtOnceWhereverItReads) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.where);
    PseudoTerminal terminal;
    const pid_t child = terminal.Launch(TAMBRELL_BINARY);
    ASSERT_TRUE(terminal.WaitForOutput(testing::kRatePrompt));
    terminal.TakeOutput();
    terminal.Type(ending.typed);
    ASSERT_TRUE(terminal.WaitForOutput(ending.shown)) << terminal.TakeOutput();
    terminal.CloseMaster();
    EXPECT_TRUE(ExitedWithZero(WaitForChild(child, kPromptly)));
  }
}

// A hangup signal with the terminal still there (as when a terminal window
// is being closed) shows what the program gives back on the way out.
TEST(EndOfInput, HangupSignalGivesTheTerminalBackAsItWas) {
  PseudoTerminal terminal;
  termios before{};
  ASSERT_EQ(tcgetattr(terminal.Slave(), &before), 0);
  const pid_t child = terminal.Launch(TAMBRELL_BINARY);
  ASSERT_TRUE(terminal.WaitForOutput(testing::kRatePrompt));
  terminal.Type("\r62 MILES");
  ASSERT_TRUE(terminal.WaitForOutput("MILES"));
  terminal.TakeOutput();
  kill(child, SIGHUP);
  EXPECT_TRUE(ExitedWithZero(WaitForChild(child, kPromptly)));

  termios after{};
  ASSERT_EQ(tcgetattr(terminal.Slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cc[VQUIT], before.c_cc[VQUIT]);
  EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
  // Out of the alternate screen, the cursor shown again.
  const std::string output = terminal.TakeOutput();
  EXPECT_NE(output.find("\x1b[?1049l"), std::string::npos) << output;
  EXPECT_NE(output.find("\x1b[?25h"), std::string::npos) << output;
}

TEST(EndOfInput, PipeRunningDryEndsTheProgramAtOnceWithTheScreenAsItStood) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.where);
    int status = -1;
    const std::string output = testing::RunOnPipes(ending.typed, kPromptly, status);
    EXPECT_TRUE(ExitedWithZero(status)) << output;
    EXPECT_NE(output.find(ending.shown), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace tambrell
