/*
 * Feeds the two key sources through real descriptors and checks which keys, or which exceptions,
 * come out of Next. The terminal tests type on the master side of a pseudo-terminal while the
 * source reads the slave side; raised signals reach it through the relay, and a resize comes back
 * through the control object. The pipe tests write into a pipe, whose closed writing end marks the
 * end of the data.
 */
#include "terminal/terminal_keys.hpp"

#include <signal.h>
#include <time.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "console/control_flow.hpp"
#include "support/pseudo_terminal.hpp"
#include "terminal/pipe_keys.hpp"
#include "terminal/signal_relay.hpp"

namespace tambrell {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::PseudoTerminal;

struct RecordingControl final : TerminalControl {
  void Resized() override { ++resized; }
  void Suspend() override { ++suspended; }
  void Resume() override { ++resumed; }
  int resized = 0, suspended = 0, resumed = 0;
};

std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class TerminalKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without raw mode the terminal driver would hold bytes back until a line end and turn the
    // carriage return of Enter into a newline.
    termios raw{};
    tcgetattr(terminal_.Slave(), &raw);
    cfmakeraw(&raw);
    tcsetattr(terminal_.Slave(), TCSANOW, &raw);
  }
  void TearDown() override {
    // The thread uses terminal_, so it has to end before the members are destroyed; destroying a
    // joinable thread would also terminate the program.
    if (typist_.joinable()) typist_.join();
  }
  // Types a key after a while, so that a wait that should have ended some
  // other way fails the test instead of hanging it.
  void TypeLater(std::string bytes, std::chrono::milliseconds delay = 1s) {
    // The bytes are captured by copy because the thread outlives this call. Call it once per test:
    // assigning to a thread that is still joinable terminates the program.
    typist_ = std::thread([this, bytes, delay] {
      std::this_thread::sleep_for(delay);
      terminal_.Type(bytes);
    });
  }
  PseudoTerminal terminal_;
  SignalRelay signals_;
  RecordingControl control_;
  // Built from the three members above, which must therefore stay declared before it.
  TerminalKeySource keys_{terminal_.Slave(), signals_, control_};
  std::thread typist_;
};

TEST_F(TerminalKeysTest, TypedBytesArriveAsKeys) {
  terminal_.Type("a\x1b[A\r");
  EXPECT_EQ(keys_.Next(true), Key::Char('a'));
  EXPECT_EQ(keys_.Next(true), Key::Special(scan::kUp));
  EXPECT_EQ(keys_.Next(true), Key::Char(kEnterCharacter));
  EXPECT_EQ(keys_.Next(false), std::nullopt);
}

TEST_F(TerminalKeysTest, LoneEscArrivesAfterTheTimeout) {
  terminal_.Type("\x1b");
  const auto start = Clock::now();
  EXPECT_EQ(keys_.Next(true), Key::Char(kEscapeCharacter));
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, KeyParser::kEscapeTimeout - 5ms);
  EXPECT_LT(waited, 500ms);
}

TEST_F(TerminalKeysTest, WaitingForAKeyUsesNoProcessorTime) {
  // A wait that spun would use close to the whole 300 ms. Only the calling thread's time is
  // counted, so the pseudo-terminal's reader adds nothing.
  TypeLater("x", 300ms);
  const auto cpuBefore = ThreadCpuTime();
  const auto start = Clock::now();
  EXPECT_EQ(keys_.Next(true), Key::Char('x'));
  const auto cpu = ThreadCpuTime() - cpuBefore;
  EXPECT_GE(Clock::now() - start, 250ms);
  EXPECT_LT(cpu, 20ms);
}

TEST_F(TerminalKeysTest, ResizeRedrawsAndTheWaitGoesOn) {
  // Signal and key are both there before the call, so a single Next must report the resize and
  // still return the key.
  raise(SIGWINCH);
  terminal_.Type("k");
  EXPECT_EQ(keys_.Next(true), Key::Char('k'));
  EXPECT_EQ(control_.resized, 1);
}

TEST_F(TerminalKeysTest, CtrlCAsksForTheExit) {
  TypeLater("x");
  raise(SIGINT);
  EXPECT_THROW(keys_.Next(true), ExitSignal);
}

TEST_F(TerminalKeysTest, TerminateAndHangupSignalsEndTheInput) {
  TypeLater("x");
  raise(SIGTERM);
  EXPECT_THROW(keys_.Next(true), EndOfInputSignal);
  raise(SIGHUP);
  EXPECT_THROW(keys_.Next(false), EndOfInputSignal);
}

TEST_F(TerminalKeysTest, HangupEndsTheInputPromptly) {
  terminal_.Type("z");
  EXPECT_EQ(keys_.Next(true), Key::Char('z'));
  terminal_.CloseMaster();
  const auto start = Clock::now();
  EXPECT_THROW(keys_.Next(true), EndOfInputSignal);
  EXPECT_LT(Clock::now() - start, 500ms);
}

// In a pipe the bytes of a script arrive at any pace, so an Esc waits for
// the next byte however long it takes; only the end of the data settles it.
class PipeKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    readFd_ = fds[0];
    writeFd_ = fds[1];
  }
  void TearDown() override {
    close(readFd_);
    CloseWriter();
  }
  void Write(std::string_view bytes) const {
    [[maybe_unused]] const auto n = write(writeFd_, bytes.data(), bytes.size());
  }
  void CloseWriter() {
    // The -1 keeps TearDown from closing the descriptor a second time after a test has ended the
    // data itself.
    if (writeFd_ >= 0) close(writeFd_);
    writeFd_ = -1;
  }
  int readFd_ = -1;
  int writeFd_ = -1;
};

TEST_F(PipeKeysTest, LinesEndInEnterWhicheverLineEndTheyUse) {
  PipeKeySource keys(readFd_);
  Write("1\n2\r\n3\r");
  CloseWriter();
  // Five characters of line ends and digits apart, "\r\n" gives one Enter, not two, and the last
  // "\r" gives its Enter although no further byte follows.
  const Key expected[] = {Key::Char('1'), Key::Char(13), Key::Char('2'), Key::Char(13),
                          Key::Char('3'), Key::Char(13)};
  for (const Key& key : expected) EXPECT_EQ(keys.Next(true), key);
  EXPECT_THROW(keys.Next(true), EndOfInputSignal);
}

TEST_F(PipeKeysTest, EscSequenceSplitAcrossSlowWritesIsStillOneKey) {
  PipeKeySource keys(readFd_);
  std::thread writer([this] {
    Write("\x1b");
    std::this_thread::sleep_for(100ms);
    Write("[B");
  });
  EXPECT_EQ(keys.Next(true), Key::Special(scan::kDown));
  writer.join();
}

TEST_F(PipeKeysTest, LoneEscAtTheEndOfTheDataIsEsc) {
  PipeKeySource keys(readFd_);
  Write("x\x1b");
  CloseWriter();
  EXPECT_EQ(keys.Next(true), Key::Char('x'));
  EXPECT_EQ(keys.Next(true), Key::Char(kEscapeCharacter));
  EXPECT_THROW(keys.Next(true), EndOfInputSignal);
}

TEST_F(PipeKeysTest, PollingAnEmptyPipeReturnsAtOnce) {
  PipeKeySource keys(readFd_);
  // The writing end is still open, so an empty pipe means no key yet, not the end of the input.
  EXPECT_EQ(keys.Next(false), std::nullopt);
  Write("q");
  EXPECT_EQ(keys.Next(false), Key::Char('q'));
}

}  // namespace
}  // namespace tambrell
