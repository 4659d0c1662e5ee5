// Nothing typed may come back out as a control sequence. The real program
// runs on a pseudo-terminal; every byte value, the keys without a character
// and a collection of foreign and broken sequences are typed at each of its
// three reading places, and everything it writes to the terminal is read
// back: the only controls in it must be the kinds curses itself writes.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/pseudo_terminal.hpp"

namespace tambrell::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLeaveAlternateScreen = "\x1b[?1049l";

// ---------------------------------------------------------------------------
// Reading the output.

// Finals of the plain control sequences (no private marker, no
// intermediate) that curses uses to move the cursor, edit, scroll and set
// colours. A plain sequence ending in any other final (a device status
// query "n", a device attributes query "c", a printer control "i", ...) is
// foreign unless the program's own session showed it.
constexpr std::string_view kCursesFinals = "@ABCDEFGHIJKLMPSTXZ`abdefhlmr";
// The short escapes curses may pick for the same purposes: save and restore
// the cursor around a change of scrolling region, index, reverse index and
// next line.
constexpr std::string_view kCursesShortEscapes[] = {"\x1b" "7", "\x1b" "8", "\x1b" "D", "\x1bM", "\x1b" "E"};

// Esc and one of these opens a string (OSC, DCS, SOS, PM, APC) that runs to
// BEL or to Esc backslash.
constexpr std::string_view kStringOpeners = "]PX^_";

std::string Hex(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// The bytes around `at`, spelled so that a failure message shows them.
std::string Context(std::string_view output, std::size_t at) {
  const std::size_t from = at > 24 ? at - 24 : 0;
  std::string shown;
  for (std::size_t i = from; i < output.size() && i < at + 24; ++i) {
    const auto c = static_cast<unsigned char>(output[i]);
    if (i == at) shown += "»";
    shown += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : "<" + Hex(c) + ">";
  }
  return shown;
}

// What the program wrote, taken apart.
struct Inspection {
  std::set<std::string> forms;  // the form of every escape sequence
  std::string problem;          // the first control that no escape form explains; "" if none
};

// The form of an escape sequence. Control sequences (Esc [) keep their
// shape with every number as "N", except those with a private marker
// ("?1049h"), whose numbers name the mode they set; strings keep their
// opener and leading number ("Esc ]104" resets the palette, "Esc ]0" sets a
// title); other escapes (Esc ( B, Esc 7) are their own form. Returns the
// sequence's length, 0 when it is malformed or unfinished.
std::size_t EscapeForm(std::string_view output, std::size_t at, std::string& form) {
  auto inRange = [&](std::size_t i, int low, int high) {
    return i < output.size() && static_cast<unsigned char>(output[i]) >= low &&
           static_cast<unsigned char>(output[i]) <= high;
  };
  std::size_t i = at + 1;
  if (i < output.size() && output[i] == '[') {
    ++i;
    const bool privateMarker = inRange(i, 0x3C, 0x3F);
    form = "\x1b[";
    for (; inRange(i, 0x30, 0x3F); ++i) {
      const bool digit = output[i] >= '0' && output[i] <= '9';
      if (privateMarker || !digit) {
        form += output[i];
      } else if (form.back() != 'N') {
        form += 'N';
      }
    }
    for (; inRange(i, 0x20, 0x2F); ++i) form += output[i];
    if (!inRange(i, 0x40, 0x7E)) return 0;
    form += output[i];
    return i + 1 - at;
  }
  if (i < output.size() && kStringOpeners.find(output[i]) != std::string_view::npos) {
    form = std::string(output.substr(at, 2));
    for (++i; inRange(i, '0', '9'); ++i) form += output[i];
    for (; i < output.size(); ++i) {
      if (output[i] == '\x07') return i + 1 - at;
      if (output[i] == '\x1b') return i + 1 < output.size() && output[i + 1] == '\\' ? i + 2 - at : 0;
    }
    return 0;
  }
  while (inRange(i, 0x20, 0x2F)) ++i;
  if (!inRange(i, 0x30, 0x7E)) return 0;
  form = std::string(output.substr(at, i + 1 - at));
  return i + 1 - at;
}

Inspection Inspect(std::string_view output) {
  Inspection result;
  auto fail = [&](std::size_t at, const std::string& what) {
    result.problem = what + " at byte " + std::to_string(at) + ": " + Context(output, at);
  };
  for (std::size_t i = 0; i < output.size() && result.problem.empty();) {
    const auto c = static_cast<unsigned char>(output[i]);
    if (c == 0x1B) {
      std::string form;
      const std::size_t length = EscapeForm(output, i, form);
      if (length == 0) {
        fail(i, "malformed escape sequence");
        break;
      }
      result.forms.insert(form);
      i += length;
    } else if (c < 0x20 || c == 0x7F) {
      // The cursor moves by CR, LF and BS; any other control is foreign.
      if (c != '\r' && c != '\n' && c != '\b') fail(i, "control byte " + Hex(c));
      ++i;
    } else if (c < 0x80) {
      ++i;
    } else {
      // Glyphs go out as UTF-8; a byte outside a UTF-8 character (a raw
      // 0x9B is an 8-bit CSI to many terminals), or a C1 control encoded as
      // UTF-8, would be a control.
      const int extra = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
      bool wellFormed = extra > 0 && i + static_cast<std::size_t>(extra) < output.size();
      for (int k = 1; wellFormed && k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(output[i + static_cast<std::size_t>(k)]);
        wellFormed = next >= 0x80 && next <= 0xBF;
      }
      if (!wellFormed) {
        fail(i, "byte " + Hex(c) + " outside any UTF-8 character");
      } else if (c == 0xC2 && static_cast<unsigned char>(output[i + 1]) < 0xA0) {
        fail(i, "C1 control U+00" + Hex(static_cast<unsigned char>(output[i + 1])).substr(2));
      }
      i += static_cast<std::size_t>(extra) + 1;
    }
  }
  return result;
}

bool IsCursesMotion(const std::string& form) {
  for (std::string_view escape : kCursesShortEscapes) {
    if (form == escape) return true;
  }
  if (form.size() < 3 || form.compare(0, 2, "\x1b[") != 0) return false;
  for (std::size_t i = 2; i + 1 < form.size(); ++i) {
    if (form[i] != 'N' && form[i] != ';') return false;  // a private marker or an intermediate
  }
  return kCursesFinals.find(form.back()) != std::string_view::npos;
}

// ---------------------------------------------------------------------------
// Running the program.

// One run of the program on its own terminal, with everything it wrote.
class ProgramRun {
 public:
  ProgramRun() : child_(terminal_.Launch(TAMBRELL_BINARY)) {}
  ~ProgramRun() {
    if (child_ > 0) WaitForChild(child_, 0ms);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Child() const { return child_; }
  void Type(std::string_view bytes) { terminal_.Type(bytes); }
  // Waits for `text` in what was written since the last wait.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout = 10s) {
    const bool shown = terminal_.WaitForOutput(text, timeout);
    output_ += terminal_.TakeOutput();
    return shown;
  }
  // Ctrl-Z: true when the program stopped after giving the terminal back
  // and, once continued, drew `screenText` again.
  bool StopsAndComesBack(std::string_view screenText) {
    Type("\x1a");
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (waitpid(child_, &status, WUNTRACED | WNOHANG) == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(10ms);
    }
    if (!WIFSTOPPED(status) || !WaitFor(kLeaveAlternateScreen)) return false;
    kill(child_, SIGCONT);
    return WaitFor(screenText);
  }
  // Waits for the program to end; true when it exited with status 0.
  bool ExitsCleanly(std::chrono::milliseconds timeout = 10s) {
    const int status = WaitForChild(child_, timeout);
    child_ = -1;
    output_ += terminal_.TakeOutput();
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  const std::string& Output() const { return output_; }

 private:
  PseudoTerminal terminal_;
  pid_t child_;
  std::string output_;
};

// The escape forms of an ordinary session: start-up, a long line typed,
// edited and erased, a conversion, a Ctrl-Z and back, the exit. Taken once
// for the whole test program. (Taking the terminal back after Ctrl-Z,
// curses resets the palette with Esc ]104: the one string it writes.)
struct OwnForms {
  std::set<std::string> forms;
  std::string problem;
};

OwnForms LearnOwnForms() {
  ProgramRun run;
  bool ok = run.WaitFor(kRatePrompt);
  run.Type("\r");
  ok = ok && run.WaitFor("┌CONVERT WHAT? ┐");
  run.Type(std::string(200, 'x') + "\x1b[H" + "y" + "\x1b[F" + "\x15" + "OK");
  ok = ok && run.WaitFor("OK");
  run.Type("\b\b5 METRES\r");
  ok = ok && run.WaitFor("CONVERT TO?");
  run.Type("KILO_METRES\r");
  ok = ok && run.WaitFor("RESULT:");
  ok = ok && run.StopsAndComesBack("RESULT:");
  run.Type("/\r");
  ok = run.ExitsCleanly() && ok;
  if (!ok) return {{}, "the plain session did not run through:\n" + run.Output()};
  Inspection inspection = Inspect(run.Output());
  return {std::move(inspection.forms), std::move(inspection.problem)};
}

const OwnForms& ProgramsOwnForms() {
  static const OwnForms own = LearnOwnForms();
  return own;
}

void ExpectOnlyOwnControls(const std::string& output) {
  const OwnForms& own = ProgramsOwnForms();
  ASSERT_EQ(own.problem, "") << "in the program's plain session";
  const Inspection inspection = Inspect(output);
  EXPECT_EQ(inspection.problem, "");
  for (const auto& form : inspection.forms) {
    EXPECT_TRUE(own.forms.count(form) || IsCursesMotion(form)) << "foreign sequence " << Context(form, 0);
  }
}

// Where the program reads, how to get there, and a reply that shows it was
// still reading there.
struct Place {
  const char* name;
  const char* reach;  // typed once the rate question shows
  const char* shown;  // written when the place is reached
  const char* reply;
  const char* answer;  // written in response to the reply
};

constexpr Place kPlaces[] = {
    {"the exchange-rate question", "", kRatePrompt, "1.5\r", "1.50000"},
    {"CONVERT WHAT?", "\r", "┌CONVERT WHAT? ┐", "5 METRES\r", "CONVERT TO?"},
    {"CONVERT TO?", "\r5 METRES\r", "CONVERT TO?", "KILO_METRES\r", "RESULT:"},
};

// Starts at the rate question and goes on to the place.
bool Reach(ProgramRun& run, const Place& place) {
  if (!run.WaitFor(kRatePrompt)) return false;
  if (*place.reach == '\0') return true;
  run.Type(place.reach);
  return run.WaitFor(place.shown);
}

// Each byte follows an "x", so that the line is never empty when an Esc
// arrives (a lone Esc on an empty line leaves the program) and a Backspace
// or a line kill has something of its own to erase.
std::string AfterX(const std::vector<std::string>& keys) {
  std::string typed;
  for (const auto& key : keys) typed += "x" + key;
  return typed;
}

std::vector<std::string> Bytes(int from, int to, std::string_view except = {}) {
  std::vector<std::string> bytes;
  for (int b = from; b <= to; ++b) {
    if (except.find(static_cast<char>(b)) == std::string_view::npos) bytes.emplace_back(1, static_cast<char>(b));
  }
  return bytes;
}

// Keys without a character, as xterm, the VT220, rxvt and the Linux console
// send them, modifiers included. (The keypad's Enter, Esc O M, is left out:
// it ends the line like Enter.)
const std::vector<std::string> kKeysWithoutCharacter = {
    "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD",
    "\x1b[H", "\x1b[F", "\x1bOH", "\x1bOF", "\x1b[1~", "\x1b[4~", "\x1b[7~", "\x1b[8~",
    "\x1b[2~", "\x1b[3~", "\x1b[5~", "\x1b[6~",
    "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~",
    "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[23~", "\x1b[24~",
    "\x1b[[A", "\x1b[[B", "\x1b[[C", "\x1b[[D", "\x1b[[E",
    "\x1b[1;5A", "\x1b[1;2D", "\x1b[1;3H", "\x1b[1;2P", "\x1b[3;5~", "\x1b[24;2~", "\x1b[5^", "\x1b[a",
    "\x1b\x1b[A", "\x1bOp", "\x1bOk", "\x1bOn",
};

// Sequences a terminal, a paste or a hostile text might deliver, that
// would do harm if they were passed on: title and clipboard changes, device
// controls, queries whose answers would come back as typing, resets; the
// same in 8-bit form, as raw bytes and as UTF-8; and broken ones.
const std::vector<std::string> kForeignSequences = {
    "\x1b]0;OSC title\x07", "\x1b]2;OSC title\x1b\\", "\x1b]52;c;SGVsbG8=\x07", "\x1b]11;?\x07",
    "\x1bPq#0;2;0;0;0\x1b\\", "\x1bP$q m\x1b\\", "\x1b_APC\x1b\\", "\x1b^PM\x1b\\", "\x1bXSOS\x1b\\",
    "\x9b" "2J", "\x9b" "6n", "\x9d" "0;C1 title\x07", "\x90" "q\x9c",
    "\xc2\x9b" "2J", "\xc2\x9d" "0;t\x07", "\xc2\x85", "\xc2\x90" "q\xc2\x9c",
    "\x1b[6n", "\x1b[c", "\x1b[>c", "\x1b[?1000h", "\x1b[?1049l", "\x1b[?25l", "\x1b[!p", "\x1b[2 q",
    "\x1b[5i", "\x1b[2J", "\x1b[3J",
    "\x1b" "c", "\x1b#8", "\x1b(0", "\x1b=", "\x1bN", "\x1bZ", "\x1b" "7", "\x1b" "8", "\x1b" "D",
    "\x1bM", "\x1b" "E",
    "\x1b[" + std::string(40, '9') + "A", "\x1b[99999999999999999999~",
    "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17m",
    "\x1b[24;80R", "\x1b[<0;10;5M", "\x1b[M !!",
    "\x1b[200~pasted\x07\x1b]0;t\x07\x1b[201~",
    "\x1b\x07", std::string("\x1b\0", 2), "\x1b\x9b", "\x1b[\x07", "\x1b[1;\x1b[B", "\x1b]unended\x1b[A",
    "é½─☺⌂", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
};

// The keys that leave the reading place are typed separately: Enter (CR,
// LF) ends the line, Ctrl-C asks for the exit, Ctrl-Z suspends.
constexpr std::string_view kLeavingBytes = "\x03\x0a\x0d\x1a";

TEST(ControlBytes, NothingTypedIsEchoedAsAControl) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    ProgramRun run;
    ASSERT_TRUE(Reach(run, place)) << run.Output();

    run.Type(AfterX(Bytes(0x00, 0x1F, kLeavingBytes)));
    run.Type(AfterX(Bytes(0x20, 0x7F)));
    run.Type(AfterX(Bytes(0x80, 0xFF)));
    run.Type(AfterX(kKeysWithoutCharacter));
    run.Type(AfterX(kForeignSequences));

    // Still reading in the same place: End and Ctrl-U empty the line, and
    // the reply is understood there.
    run.Type("\x1b[F\x15");
    run.Type(place.reply);
    ASSERT_TRUE(run.WaitFor(place.answer)) << "no longer responding";
    run.Type("/\r");
    ASSERT_TRUE(run.ExitsCleanly());
    ExpectOnlyOwnControls(run.Output());
  }
}

TEST(ControlBytes, CtrlCLeavesThroughTheClosingScreenFromEveryPlace) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    ProgramRun run;
    ASSERT_TRUE(Reach(run, place)) << run.Output();
    run.Type("\x03");
    ASSERT_TRUE(run.ExitsCleanly(2s));
    const std::string& output = run.Output();
    const auto left = output.rfind(kLeaveAlternateScreen);
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(output.find(kTitle, left), std::string::npos) << "no closing screen";
    ExpectOnlyOwnControls(output);
  }
}

TEST(ControlBytes, CtrlZStopsTheProgramAndItComesBackWhole) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    ProgramRun run;
    ASSERT_TRUE(Reach(run, place)) << run.Output();
    ASSERT_TRUE(run.StopsAndComesBack(place.shown));
    run.Type(place.reply);
    ASSERT_TRUE(run.WaitFor(place.answer));
    run.Type("/\r");
    ASSERT_TRUE(run.ExitsCleanly());
    ExpectOnlyOwnControls(run.Output());
  }
}

// The checker itself: it must see what it is there to see.
TEST(ControlBytes, TheCheckerFindsForeignControls) {
  struct Case {
    std::string output;
    bool clean;
  };
  const Case cases[] = {
      {"\x1b[12;5H\x1b[0;93;44mtext\r\n\b\x1b[K", true},
      {"\xe2\x94\x80 \xc2\xb1 \xc2\xa0", true},
      {"a\x07", false},
      {"a\x09", false},
      {"a\x7f", false},
      {"\x9b" "2J", false},
      {"\xc2\x9b" "2J", false},
      {"\xe2\x94", false},
      {"\x1b", false},
      {"\x1b[1;\x07", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Context(c.output, 0));
    EXPECT_EQ(Inspect(c.output).problem.empty(), c.clean);
  }
  // Strings are taken whole and known by their opener and number.
  EXPECT_EQ(Inspect("\x1b]0;t\x07").forms, std::set<std::string>{"\x1b]0"});
  EXPECT_EQ(Inspect("\x1bPq#0\x1b\\").forms, std::set<std::string>{"\x1bP"});
  EXPECT_NE(Inspect("\x1b]0;unended").problem, "");
  EXPECT_EQ(Inspect("\x1b[?1049h\x1b[12;5H\x1b(B").forms,
            (std::set<std::string>{"\x1b[?1049h", "\x1b[N;NH", "\x1b(B"}));
  EXPECT_TRUE(IsCursesMotion("\x1b" "7"));
  EXPECT_TRUE(IsCursesMotion("\x1b[N;NH"));
  EXPECT_FALSE(IsCursesMotion("\x1b[Nn"));
  EXPECT_FALSE(IsCursesMotion("\x1b[?1000h"));
  EXPECT_FALSE(IsCursesMotion("\x1b[N q"));
}

}  // namespace
}  // namespace tambrell::testing
