/*
 * Drives a CursesPresenter on a pseudo-terminal and checks the bytes and terminal modes that come
 * out at the other end. A test fills a Screen, hands it to the presenter and collects the output
 * with TakeOutput, which also empties it, so that the next take shows just what later calls sent.
 * The restorer is built before the presenter that uses it, and so is destroyed after it.
 */
#include "terminal/curses_presenter.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "console/cp437.hpp"
#include "console/screen.hpp"
#include "support/pseudo_terminal.hpp"
#include "terminal/terminal_restorer.hpp"

namespace tambrell {
namespace {

using testing::PseudoTerminal;

// The sequences the tests look for, such as Esc [?1049l on leaving the alternate screen, are those
// of this type; another type may need other expectations.
constexpr const char* kTerminalType = "xterm-256color";

// What reaches the terminal once the escape sequences curses uses for cursor
// motion and colour are taken out. Anything that is not such a sequence is
// left in, including a stray Esc.
std::string WithoutSequences(const std::string& output) {
  // The first branch takes Esc [ with parameters, intermediate bytes and one final byte, the
  // second a character set choice such as Esc ( B, the third the two-byte forms. "\x1b[34mS" comes
  // out as "S".
  static const std::regex sequence(R"(\x1b(\[[0-?]*[ -/]*[@-~]|[()][0-9A-Za-z]|[=>78c]))");
  return std::regex_replace(output, sequence, "");
}

bool ContainsRawControl(const std::string& output) {
  // Read as unsigned, since a UTF-8 byte such as 0xE2 would be negative in a signed char and pass
  // for a value below 0x20.
  for (unsigned char c : output) {
    // Curses moves the cursor with BS, TAB, LF and CR; anything else below
    // 0x20, and DEL, would be a control the screen content smuggled in.
    if ((c < 0x20 && c != '\b' && c != '\t' && c != '\n' && c != '\r' && c != 0x1b) || c == 0x7f) return true;
  }
  return false;
}

class CursesPresenterTest : public ::testing::Test {
 protected:
  // Each test gets a fixture and so a terminal of its own, which outlives the presenter and
  // restorer in the test's body.
  PseudoTerminal terminal_;
};

TEST_F(CursesPresenterTest, ControlRangeCellsReachTheTerminalAsTheirGlyphs) {
  Screen screen;
  std::string controls;
  for (int c = 0; c < 32; ++c) controls.push_back(static_cast<char>(c));
  controls.push_back('\x7f');
  screen.PrintText(controls, Ending::LineEnd);
  {
    TerminalRestorer restorer(terminal_.Slave());
    CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
    presenter.Present(screen);
    const std::string output = terminal_.TakeOutput();
    EXPECT_FALSE(ContainsRawControl(output));
    EXPECT_EQ(WithoutSequences(output).find('\x1b'), std::string::npos);
    const std::string glyphs = WithoutSequences(output);
    // Character 0 has no glyph looked for here, but a raw zero byte would still fail
    // ContainsRawControl above.
    for (int c = 1; c < 32; ++c) {
      std::string glyph;
      AppendUtf8(glyph, kCp437ToUnicode[static_cast<std::size_t>(c)]);
      EXPECT_NE(glyphs.find(glyph), std::string::npos) << "glyph of " << c;
    }
    EXPECT_NE(glyphs.find("⌂"), std::string::npos);
  }
}

TEST_F(CursesPresenterTest, TypingOneCharacterSendsOnlyAFewBytes) {
  TerminalRestorer restorer(terminal_.Slave());
  CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
  Screen screen;
  screen.PrintText("CONVERT WHAT? ", Ending::Stay);
  presenter.Present(screen);
  // Drops the first full drawing, so that the size checked below measures the change alone.
  terminal_.TakeOutput();
  screen.PrintText("6", Ending::Stay);
  presenter.Present(screen);
  const std::string output = terminal_.TakeOutput();
  EXPECT_NE(output.find('6'), std::string::npos);
  EXPECT_LE(output.size(), 16u) << output;
  presenter.Present(screen);  // nothing changed: nothing to send
  EXPECT_EQ(terminal_.TakeOutput(), "");
}

TEST_F(CursesPresenterTest, ColoursFollowThePcPalette) {
  TerminalRestorer restorer(terminal_.Slave());
  CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
  Screen screen;
  // The PC numbers blue 1 and cyan 3, the terminal 4 and 6, so numbers passed on unchanged would
  // come out as 31 and 43.
  screen.SetColour(kStatusColour);  // blue on cyan
  screen.PrintText("S", Ending::Stay);
  presenter.Present(screen);
  const std::string output = terminal_.TakeOutput();
  // xterm-256color sets foreground blue as 34 and background cyan as 46.
  EXPECT_NE(output.find("\x1b[34m"), std::string::npos) << output;
  EXPECT_NE(output.find("\x1b[46m"), std::string::npos) << output;
}

TEST_F(CursesPresenterTest, SmallWindowShowsAMessageUntilItIsLargeEnough) {
  terminal_.Resize(20, 60);
  TerminalRestorer restorer(terminal_.Slave());
  CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
  Screen screen;
  screen.PrintText("CONVERT WHAT? ", Ending::Stay);
  presenter.Present(screen);
  std::string output = terminal_.TakeOutput();
  EXPECT_NE(output.find(CursesPresenter::kTooSmallMessage), std::string::npos);
  EXPECT_EQ(output.find("CONVERT"), std::string::npos);

  terminal_.Resize(25, 80);
  // No second Present follows: the text has to come from the screen handed over earlier.
  presenter.Resized();
  output = terminal_.TakeOutput();
  EXPECT_NE(output.find("CONVERT WHAT?"), std::string::npos);
}

TEST_F(CursesPresenterTest, CloseRestoresTheModesAndLeavesTheLastScreenVisible) {
  termios before{};
  ASSERT_EQ(tcgetattr(terminal_.Slave(), &before), 0);
  TerminalRestorer restorer(terminal_.Slave());
  CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
  termios during{};
  tcgetattr(terminal_.Slave(), &during);
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(during.c_lflag & ISIG, 0u);  // Ctrl-C and Ctrl-Z stay signals

  Screen screen;
  screen.PrintText("GOODBYE", Ending::Stay);
  presenter.Present(screen);
  terminal_.TakeOutput();
  presenter.Close(&screen);
  const std::string output = terminal_.TakeOutput();
  // Out of the alternate screen first, then the screen again in colour.
  const auto leave = output.find("\x1b[?1049l");
  // Reset, then bright yellow on blue, the colours this screen prints in without a SetColour.
  const auto text = output.find("\x1b[0;93;44mGOODBYE");
  ASSERT_NE(leave, std::string::npos) << output;
  ASSERT_NE(text, std::string::npos) << output;
  EXPECT_LT(leave, text);
  // The last row ends with a reset and a line end.
  EXPECT_GE(output.rfind("\x1b[0m\r"), output.size() - 7);
  EXPECT_EQ(output.back(), '\n');

  termios after{};
  tcgetattr(terminal_.Slave(), &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  presenter.Close(&screen);  // a second close writes nothing more
  EXPECT_EQ(terminal_.TakeOutput(), "");
}

TEST_F(CursesPresenterTest, CrashRestoresTheTerminalAndStillDies) {
  termios before{};
  ASSERT_EQ(tcgetattr(terminal_.Slave(), &before), 0);
  const pid_t child = terminal_.ForkWithoutReader([this] {
    TerminalRestorer restorer(terminal_.Slave());
    CursesPresenter presenter(terminal_.Slave(), terminal_.Slave(), restorer, kTerminalType);
    // abort unwinds nothing, so no destructor can put the modes back; it has to happen while the
    // signal is handled.
    std::abort();
  });
  ASSERT_GE(child, 0);
  const int status = testing::WaitForChild(child, std::chrono::seconds(20));
  ASSERT_NE(status, -1) << "the crashing child did not end";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  // Modes belong to the terminal and not to a process, so the parent sees here what the child
  // left.
  termios after{};
  tcgetattr(terminal_.Slave(), &after);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_NE(terminal_.TakeOutput().find("\x1b[?1049l"), std::string::npos);
}

}  // namespace
}  // namespace tambrell
