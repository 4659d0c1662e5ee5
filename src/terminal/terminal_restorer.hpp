// The undo record of every change made to the terminal, and the one way to
// take them all back.
//
// Every change (curses mode, cursor visibility, ...) pushes its undo step;
// Restore() runs them newest first and finally writes back the terminal modes
// saved at the start. It is idempotent and used on every way out: normal
// exit, exceptions, end of input and the terminating signals. A crash
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE) cannot run the undo steps safely, so it
// only writes the saved modes and a prepared reset sequence, then dies with
// the signal's default action.
#pragma once

#include <termios.h>

#include <functional>
#include <string_view>
#include <vector>

namespace tambrell {

class TerminalRestorer {
 public:
  // Saves the modes of the terminal on `ttyFd` and arms the crash handlers.
  // Only one restorer can be active at a time.
  explicit TerminalRestorer(int ttyFd);
  ~TerminalRestorer();  // Restore(), then disarms the crash handlers
  TerminalRestorer(const TerminalRestorer&) = delete;
  TerminalRestorer& operator=(const TerminalRestorer&) = delete;

  void PushUndo(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
  // The bytes a crash writes to the terminal to end colours, show the cursor
  // and leave the alternate screen, worked out while it is safe to do so.
  void SetCrashResetSequence(std::string_view sequence);

  void Restore();
  // The modes found at the start.
  const termios& SavedModes() const { return saved_; }

 private:
  int fd_;
  termios saved_{};
  bool haveSaved_ = false;
  std::vector<std::function<void()>> undo_;
};

}  // namespace tambrell
