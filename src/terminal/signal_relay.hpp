// Turns the asynchronous signals that concern the terminal into bytes on a
// pipe (the self-pipe pattern), so that the key wait, which polls that pipe
// next to the keyboard, handles them as ordinary events in program order.
#pragma once

#include <signal.h>

#include <array>
#include <optional>

namespace tambrell {

class SignalRelay {
 public:
  // Catches SIGINT, SIGTERM, SIGHUP, SIGWINCH and SIGTSTP. Install it before
  // curses starts, so curses leaves these signals to us. Only one relay can
  // be active at a time.
  SignalRelay();
  ~SignalRelay();  // puts the previous handlers back
  SignalRelay(const SignalRelay&) = delete;
  SignalRelay& operator=(const SignalRelay&) = delete;

  // The end of the pipe to poll for reading.
  int ReadFd() const { return readFd_; }
  // The next signal caught, if any (never blocks).
  std::optional<int> Take();

 private:
  static constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP};
  std::array<struct sigaction, kSignals.size()> previous_{};
  int readFd_ = -1;
  int writeFd_ = -1;
};

}  // namespace tambrell
