/*
 * Supplies keys by polling, reading and decoding in a loop. Next returns a key that is already
 * decoded before it polls, and after a wake it reads, notes the end or goes round again.
 * lastByte_, set by each successful read, gives the age of an unfinished sequence to both the
 * parser and the poll timeout.
 */
#include "terminal/terminal_keys.hpp"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "console/control_flow.hpp"
#include "terminal/terminal_wait.hpp"

namespace tambrell {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

}  // namespace

std::optional<Key> TerminalKeySource::Next(bool wait) {
  while (true) {
    if (parser_.AwaitingSequence()) {
      parser_.Idle(std::chrono::duration_cast<milliseconds>(Clock::now() - lastByte_));
    }
    if (auto key = parser_.Take()) return key;
    // Checked after Take, so that keys decoded before the end are still delivered.
    if (ended_) RaiseEndOfInput();

    switch (AwaitTerminal(fd_, signals_, PollTimeout(wait), [this](int signal) { HandleSignal(signal); })) {
      case TerminalWake::Input: ReadInput(); break;
      case TerminalWake::Closed: ended_ = true; break;
      case TerminalWake::TimedOut:
        if (!wait) return std::nullopt;
        break;
      case TerminalWake::Interrupted: break;
    }
  }
}

int TerminalKeySource::PollTimeout(bool wait) const {
  if (!wait) return 0;
  if (!parser_.AwaitingSequence()) return -1;
  const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - lastByte_);
  const auto left = KeyParser::kEscapeTimeout - waited;
  // The extra millisecond keeps poll from waking just short of the limit: with 5 ms left it sleeps
  // for up to 6.
  return left.count() > 0 ? static_cast<int>(left.count()) + 1 : 0;
}

void TerminalKeySource::ReadInput() {
  std::array<char, 256> buffer{};
  const auto n = read(fd_, buffer.data(), buffer.size());
  if (n > 0) {
    parser_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    lastByte_ = Clock::now();
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // Closed, or hung up (EIO): the keys already typed still count.
    parser_.Finish();
    ended_ = true;
  }
}

void TerminalKeySource::HandleSignal(int signal) {
  switch (signal) {
    case SIGINT: RequestExit();
    case SIGTERM:
    case SIGHUP: RaiseEndOfInput();
    case SIGWINCH: control_.Resized(); break;
    case SIGTSTP:
      control_.Suspend();
      // SIGSTOP cannot be caught, so the process stops here and reaches Resume only once it is
      // continued.
      raise(SIGSTOP);
      control_.Resume();
      break;
    default: break;
  }
}

}  // namespace tambrell
