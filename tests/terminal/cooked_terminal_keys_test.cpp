// Keys taken from whole lines, as a terminal in its own line mode gives
// them; a pipe stands in for the terminal.
#include "terminal/cooked_terminal_keys.hpp"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/control_flow.hpp"
#include "terminal/signal_relay.hpp"

namespace tambrell {
namespace {

constexpr Key kEnter = Key::Char(kEnterCharacter);

// The two ends of a pipe, made before the key source that reads one.
struct PipeEnds {
  PipeEnds() {
    int fds[2];
    if (pipe(fds) == 0) {
      read = fds[0];
      write = fds[1];
    }
  }
  int read = -1;
  int write = -1;
};

class CookedTerminalKeysTest : public ::testing::Test {
 protected:
  ~CookedTerminalKeysTest() override {
    close(readFd_);
    EndInput();
  }
  void Type(const std::string& bytes) const {
    [[maybe_unused]] const auto n = write(writeFd_, bytes.data(), bytes.size());
  }
  void EndInput() {
    if (writeFd_ >= 0) close(writeFd_);
    writeFd_ = -1;
  }
  // The keys up to and including the next Enter.
  std::vector<Key> LineKeys() {
    keys_.Expect(Reading::Line);
    std::vector<Key> line;
    do {
      line.push_back(*keys_.Next(true));
    } while (line.back() != kEnter);
    return line;
  }
  static std::vector<Key> Chars(const std::string& text) {
    std::vector<Key> line;
    for (const char c : text) line.push_back(Key::Char(static_cast<std::uint8_t>(c)));
    line.push_back(kEnter);
    return line;
  }

  PipeEnds ends_;
  int readFd_ = ends_.read;
  int writeFd_ = ends_.write;
  SignalRelay signals_;
  int interruptions_ = 0;
  CookedTerminalKeys keys_{readFd_, signals_, [this] { ++interruptions_; }};
};

TEST_F(CookedTerminalKeysTest, ALineBecomesItsCharactersAndEnterAndNothingIsReadAhead) {
  Type("10 KM\nMILES\n");
  EXPECT_EQ(LineKeys(), Chars("10 KM"));
  EXPECT_FALSE(keys_.LineInProgress());
  EXPECT_EQ(keys_.Next(false), std::nullopt);
  EXPECT_EQ(LineKeys(), Chars("MILES"));
}

TEST_F(CookedTerminalKeysTest, OnlyPrintableGlyphsOfALineAreKept) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"control characters", "a\tb\x08" "c\x7f\r\n", Chars("abc")},
      {"key sequences and a lone Esc", "\x1b[Ax\x1bOPy\x1b\n", Chars("xy")},
      {"UTF-8 mapped to code page 437", "5 \xc2\xb5m \xe2\x99\xa6\n",  // µ and ♦ (a control-range glyph)
       {Key::Char('5'), Key::Char(' '), Key::Char(0xE6), Key::Char('m'), Key::Char(' '), kEnter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Type(c.typed);
    EXPECT_EQ(LineKeys(), c.keys);
  }
}

TEST_F(CookedTerminalKeysTest, ASingleKeyIsTheFirstCharacterOfALineAndTheRestGoes) {
  Type("rxyz\n\n10 KM\n");
  keys_.Expect(Reading::Key);
  EXPECT_EQ(keys_.Next(true), Key::Char('r'));
  EXPECT_FALSE(keys_.LineInProgress());
  EXPECT_EQ(keys_.Next(true), kEnter);  // an empty line: the default
  EXPECT_EQ(LineKeys(), Chars("10 KM"));
}

TEST_F(CookedTerminalKeysTest, EndOfInputAsksForTheExitOnceThenEndsTheProgram) {
  Type("half a line");
  EndInput();
  EXPECT_EQ(LineKeys(), Chars("half a line"));
  EXPECT_THROW(keys_.Next(true), ExitSignal);
  EXPECT_THROW(keys_.Next(true), EndOfInputSignal);
}

TEST_F(CookedTerminalKeysTest, CtrlCBreaksTheLineAndAsksForTheExit) {
  raise(SIGINT);  // caught by the relay, handled at the wait
  EXPECT_THROW(keys_.Next(true), ExitSignal);
  EXPECT_EQ(interruptions_, 1);
}

}  // namespace
}  // namespace tambrell
