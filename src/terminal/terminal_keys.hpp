// Keys from a real terminal: raw bytes read with poll(), decoded by the
// KeyParser. A key wait sleeps in poll() (no spinning), with a timeout only
// while an Esc waits to be told from the start of a sequence.
//
// Signals reach the wait (AwaitTerminal) through the SignalRelay's pipe and
// are handled in program order: Ctrl-C asks the program to exit through its
// closing screen (ExitSignal), SIGTERM and SIGHUP end it at once
// (EndOfInputSignal), a size change redraws, and Ctrl-Z gives the terminal
// back, stops, and takes it again on resume. The end of input ends the
// program at once.
#pragma once

#include <chrono>

#include "console/keys.hpp"
#include "terminal/key_parser.hpp"
#include "terminal/signal_relay.hpp"
#include "terminal/terminal_control.hpp"

namespace tambrell {

class TerminalKeySource final : public KeySource {
 public:
  TerminalKeySource(int fd, SignalRelay& signals, TerminalControl& control)
      : fd_(fd), signals_(signals), control_(control) {}

  std::optional<Key> Next(bool wait) override;

 private:
  int PollTimeout(bool wait) const;
  void ReadInput();
  void HandleSignal(int signal);

  int fd_;
  SignalRelay& signals_;
  TerminalControl& control_;
  KeyParser parser_;
  std::chrono::steady_clock::time_point lastByte_{};
  bool ended_ = false;
};

}  // namespace tambrell
