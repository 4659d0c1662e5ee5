/*
 * Polls the terminal and the signal pipe together once, hands over the signals waiting, and then
 * reduces the terminal's poll flags to one result for the caller's loop.
 */
#include "terminal/terminal_wait.hpp"

#include <poll.h>

#include <array>
#include <cerrno>

#include "console/control_flow.hpp"

namespace tambrell {

TerminalWake AwaitTerminal(int fd, SignalRelay& signals, int timeoutMs,
                           const std::function<void(int signal)>& handle) {
  std::array<pollfd, 2> watched{{{fd, POLLIN, 0}, {signals.ReadFd(), POLLIN, 0}}};
  const int ready = poll(watched.data(), watched.size(), timeoutMs);
  if (ready < 0) {
    // The signal's byte is in the pipe: the next wait handles it.
    if (errno == EINTR) return TerminalWake::Interrupted;
    RaiseEndOfInput();
  }
  if (ready == 0) return TerminalWake::TimedOut;
  // Should handle throw, later signals stay in the pipe and the terminal's bytes stay unread.
  if (watched[1].revents & POLLIN) {
    while (auto signal = signals.Take()) handle(*signal);
  }
  if (watched[0].revents & POLLNVAL) return TerminalWake::Closed;
  if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) return TerminalWake::Input;
  return TerminalWake::Interrupted;
}

}  // namespace tambrell
