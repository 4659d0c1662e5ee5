// The real program run on a pseudo-terminal of its own, typed into step by
// step, its home and state folder in a temporary folder: for tests of the
// history kept from one run to the next.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "support/pseudo_terminal.hpp"
#include "support/temporary_folder.hpp"
#include "support/test_files.hpp"

namespace tambrell::testing {

inline constexpr const char* kQuantityPrompt = "CONVERT WHAT?";
inline constexpr const char* kTargetPrompt = "CONVERT TO?";
inline constexpr const char* kResult = "RESULT:";
inline constexpr const char* kInputError = "I N P U T";
inline constexpr const char* kUp = "\x1b[A";

// What the two history files hold, the quantities' and the targets'.
using Kept = std::pair<std::string, std::string>;

struct Home {
  TemporaryFolder home;
  std::string folder = home.StateHome() + "/tambrell";
  std::string quantities = folder + "/quantity-history";
  std::string targets = folder + "/target-history";
  Kept KeptLines() const { return {ReadFile(quantities), ReadFile(targets)}; }
};

// One run of the program, typed into step by step. `program` is the
// program started, TAMBRELL_BINARY unless a test starts it through a shell.
class ProgramRun {
 public:
  explicit ProgramRun(const Home& home, const std::vector<std::string>& arguments = {},
                      const std::vector<std::string>& environment = {}, const char* program = TAMBRELL_BINARY)
      : child_(terminal_.Launch(program, "xterm-256color", arguments,
                                WithEntries(home.home.Environment(), environment))) {}
  ~ProgramRun() {
    if (child_ > 0) WaitForChild(child_, std::chrono::milliseconds(0));
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Waits for `text` in what the program wrote since the last step.
  bool Shows(std::string_view text) {
    const bool shown = terminal_.WaitForOutput(text);
    seen_ = terminal_.TakeOutput();
    return shown;
  }
  // Types `keys` and tells how long `text` took to show up (ten seconds or
  // more when it never did).
  std::chrono::milliseconds TimeToShow(std::string_view keys, std::string_view text) {
    const auto start = std::chrono::steady_clock::now();
    terminal_.Type(keys);
    terminal_.WaitForOutput(text);
    const auto took = std::chrono::steady_clock::now() - start;
    seen_ = terminal_.TakeOutput();
    return std::chrono::duration_cast<std::chrono::milliseconds>(took);
  }
  void Type(std::string_view keys) { terminal_.Type(keys); }
  // Leaves the dialogue with its exit character.
  bool Leaves() {
    Type("/\r");
    return ExitsCleanly();
  }
  bool ExitsCleanly() {
    const int status = WaitForChild(child_, std::chrono::seconds(10));
    child_ = -1;
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  void Kill() {
    kill(child_, SIGKILL);
    WaitForChild(child_, std::chrono::seconds(10));
    child_ = -1;
  }
  const std::string& Seen() const { return seen_; }
  // The modes of the run's terminal as they are now.
  termios TerminalModes() const {
    termios modes{};
    tcgetattr(terminal_.Slave(), &modes);
    return modes;
  }

 private:
  PseudoTerminal terminal_;
  pid_t child_;
  std::string seen_;
};

// Answers the exchange rate with Enter and waits for the first prompt.
inline bool ToFirstPrompt(ProgramRun& run) {
  if (!run.Shows(kRatePrompt)) return false;
  run.Type("\r");
  return run.Shows(kQuantityPrompt);
}

}  // namespace tambrell::testing
